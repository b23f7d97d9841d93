// The big gym: a wide hall before its white double door with a brass plate,
// a wall cabinet of cups on the right.
#declare Seed = 16;
#include "school.inc"

Cam(<-0.9, 1.6, -1.2>, <0.9, 1.35, 4>, 66)

#declare Wall = T_WallDado(rgb <0.88, 0.86, 0.78>, srgb <0.55, 0.6, 0.62>, 1.6)
Corridor(-3.0, 3.0, -4, 4.0, 3.4, Wall, T_Terrazzo(srgb <0.58, 0.55, 0.5>), srgb <0.28, 0.26, 0.24>)

object { DoubleDoor(1.7, 2.3, C_White, 2) OnWallZ(-0.7, 0, 4.0) }
object { BrassPlate(0.3, 0.12) OnWallZ(-0.5, 1.6, 3.95) }
object { Paper(0.21, 0.3, 2, 2) OnWallZ(0.35, 1.3, 3.95) }
// the cabinet of cups: wood with a glazed front
union {
  box { <0, 0, 0>, <1.4, 1.9, 0.4> texture { T_Wood } }
  box { <0.05, 0.75, -0.01>, <1.35, 1.85, 0.02> texture { T_Glass } }
  #declare I = 0;
  #while (I < 6)
    union {
      cone { <0, 0, 0>, 0.04, <0, 0.05, 0>, 0.015 }
      cone { <0, 0.05, 0>, 0.015, <0, 0.18, 0>, 0.06 }
      texture { T_Brass }
      translate <0.15 + I * 0.22, 1.32 - 0.42 * mod(I, 2), 0.2>
    }
    #declare I = I + 1;
  #end
  box { <0.05, 1.3, 0.02>, <1.35, 1.32, 0.38> texture { T_Glass } }
  box { <0.05, 0.88, 0.02>, <1.35, 0.9, 0.38> texture { T_Glass } }
  rotate y * 90 translate <2.6, 0, 2.6>
}
object { Radiator(1.4, 0.55) OnLeftWall(0.0, 0.15, -3.0) }
box { <-2.95, 0.42, 1.2>, <-2.6, 0.46, 3.2> texture { T_WoodLight } }
box { <-2.9, 0, 1.3>, <-2.65, 0.42, 1.34> texture { T_Tube } }
box { <-2.9, 0, 3.06>, <-2.65, 0.42, 3.1> texture { T_Tube } }
object { Doormat(1.0, 0.6) rotate y * 180 translate <0.15, 0, 3.95> }
object { ExitSign(0) OnWallZ(1.5, 2.4, 4.0) }
CeilLamp(<-1.2, 3.4, 1.5>, 1.2, 0.9)
CeilLamp(<1.2, 3.4, 1.5>, 1.2, 0.9)
CeilLamp(<0, 3.4, -2.5>, 1.2, 0.7)
