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
// The club's display cabinet on the right wall: a veneered carcass with a
// cupboard below and a glazed case above, lit by its own small tube so the
// cups, pennants and medals inside catch the eye from the door.
#declare CabW = 1.6; #declare CabH = 2.0; #declare CabD = 0.42;
#declare Veneer = texture { T_Wood scale 1.2 }
// clear float glass: the shop-window kind, not the green wired panes
#declare Clear = texture {
  pigment { color srgbf <0.97, 0.99, 0.98, 0.94> }
  finish { ambient 0 diffuse 0.02 specular 0.6 roughness 0.003 reflection { 0.04 } }
}
#declare Cup = union {
  cylinder { <0, 0, 0>, <0, 0.04, 0>, 0.045 texture { T_Wood } }
  cone { <0, 0.04, 0>, 0.012, <0, 0.1, 0>, 0.008 }
  cone { <0, 0.1, 0>, 0.02, <0, 0.2, 0>, 0.06 }
  torus { 0.025, 0.006 rotate x * 90 translate <0.07, 0.16, 0> }
  torus { 0.025, 0.006 rotate x * 90 translate <-0.07, 0.16, 0> }
}
union {
  // carcass: back, sides, top, plinth, the cupboard and its doors
  box { <0, 0, CabD - 0.02>, <CabW, CabH, CabD> texture { pigment { srgb <0.42, 0.52, 0.68> } finish { F_Matte } } }
  box { <0, 0, 0>, <0.03, CabH, CabD> texture { Veneer } }
  box { <CabW - 0.03, 0, 0>, <CabW, CabH, CabD> texture { Veneer } }
  box { <0, CabH - 0.06, 0>, <CabW, CabH, CabD> texture { Veneer } }
  box { <0, 0, 0.02>, <CabW, 0.08, CabD> texture { T_Black } }
  box { <0, 0.08, 0>, <CabW, 0.85, CabD> texture { Veneer } }
  box { <0.035, 0.1, -0.015>, <CabW / 2 - 0.005, 0.83, 0> texture { Veneer } }
  box { <CabW / 2 + 0.005, 0.1, -0.015>, <CabW - 0.035, 0.83, 0> texture { Veneer } }
  box { <CabW / 2 - 0.06, 0.7, -0.03>, <CabW / 2 - 0.04, 0.78, -0.015> texture { T_Brass } }
  box { <CabW / 2 + 0.04, 0.7, -0.03>, <CabW / 2 + 0.06, 0.78, -0.015> texture { T_Brass } }
  // two sliding glass panes in a thin frame, one a little ahead of the other
  box { <0.03, 0.85, -0.02>, <CabW / 2 + 0.03, CabH - 0.06, -0.014> texture { Clear } }
  box { <CabW / 2 - 0.03, 0.85, -0.01>, <CabW - 0.03, CabH - 0.06, -0.004> texture { Clear } }
  box { <0.03, 0.85, -0.025>, <CabW - 0.03, 0.88, 0> texture { T_Alu } }
  box { <0.03, CabH - 0.09, -0.025>, <CabW - 0.03, CabH - 0.06, 0> texture { T_Alu } }
  // glass shelves
  box { <0.03, 1.23, 0.02>, <CabW - 0.03, 1.24, CabD - 0.02> texture { Clear } }
  box { <0.03, 1.58, 0.02>, <CabW - 0.03, 1.59, CabD - 0.02> texture { Clear } }
  // cups of all sizes
  #declare I = 0;
  #while (I < 14)
    #declare Row = mod(I, 3);
    #declare Sz = RandRange(0.7, 1.5) * (Row = 0 ? 1.3 : 1);
    object { Cup scale Sz
      texture { #if (rand(R) < 0.65) T_Brass #else pigment { srgb 0.75 } finish { F_Metal } #end }
      translate <0.15 + (I / 14) * (CabW - 0.3) + RandRange(-0.04, 0.04), (Row = 0 ? 0.88 : (Row = 1 ? 1.24 : 1.59)), RandRange(0.12, 0.28)> }
    #declare I = I + 1;
  #end
  // pennants and a certificate pinned to the back
  #declare I = 0;
  #while (I < 6)
    prism { linear_sweep linear_spline 0, 0.003, 4, <0, 0>, <0.11, 0>, <0.055, -0.24>, <0, 0>
      rotate x * -90
      texture { pigment { srgb <RandRange(0.3, 0.9), RandRange(0.05, 0.5), RandRange(0.05, 0.5)> } finish { F_Matte } }
      translate <0.12 + I * 0.24, 1.55 - 0.35 * mod(I, 2), CabD - 0.025> }
    #declare I = I + 1;
  #end
  box { <CabW - 0.45, 1.65, CabD - 0.026>, <CabW - 0.15, 1.88, CabD - 0.021>
    texture { P_Text(srgb <0.95, 0.92, 0.8>, srgb <0.3, 0.2, 0.1>, 12) finish { F_Matte } scale 0.3 } }
  // the cabinet light
  box { <0.1, CabH - 0.1, 0.15>, <CabW - 0.1, CabH - 0.08, 0.2>
    texture { pigment { srgb <1, 0.97, 0.9> } finish { F_Lamp } } no_shadow }
  light_source { <CabW / 2, CabH - 0.14, 0.15>, rgb <1, 0.95, 0.85> * 1.3
    area_light x * 1.2, z * 0.05, 4, 1 adaptive 0 fade_distance 0.6 fade_power 2 }
  rotate y * 90 translate <3.0 - CabD, 0, 3.5>
}
// a bench and the results board by the door, a ball left under the bench
box { <-2.1, 0.42, 3.55>, <-0.95, 0.46, 3.9> texture { T_WoodLight } }
box { <-2.0, 0, 3.6>, <-1.96, 0.42, 3.85> texture { T_Tube } }
box { <-1.09, 0, 3.6>, <-1.05, 0.42, 3.85> texture { T_Tube } }
sphere { <-1.5, 0.12, 3.7>, 0.12 texture { pigment { srgb <0.75, 0.3, 0.08> } normal { bumps 0.2 scale 0.01 } finish { F_Matte } } }
object { NoticeBoard(1.0, 0.7, 1) OnWallZ(-2.05, 1.35, 4.0) }
// a wall clock over the door
union {
  cylinder { <0, 0, 0>, <0, 0, -0.05>, 0.16 texture { T_Black } }
  cylinder { <0, 0, -0.05>, <0, 0, -0.052>, 0.145 texture { pigment { srgb 0.92 } finish { F_Paint } } }
  box { <-0.006, 0, -0.056>, <0.006, 0.1, -0.054> rotate z * 40 texture { T_Black } }
  box { <-0.005, 0, -0.058>, <0.005, 0.13, -0.056> rotate z * -110 texture { T_Black } }
  translate <0.15, 2.75, 4.0>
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
