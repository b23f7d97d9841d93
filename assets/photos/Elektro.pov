// The electro workshops: the corridor closed by a white glazed partition
// with a door, boards of varnished wood along the left wall.
#declare Seed = 5;
#include "school.inc"

Cam(<0.3, 1.6, -0.5>, <-0.1, 1.4, 6>, 62)

#declare Wall = T_Wall(rgb <0.86, 0.83, 0.72>)
Corridor(-1.3, 1.3, -2, 9, 2.9, Wall, T_Lino(srgb <0.45, 0.42, 0.36>), srgb <0.25, 0.25, 0.25>)
object { WoodPanelling(7.2, 2.0, T_Pine) OnLeftWall(-1.5, 0, -1.3) }

// the partition: a white frame of glazed panes, the door in the middle
#declare ZP = 5.5;
union {
  #declare I = 0;
  #while (I < 4)
    #if (I != 2)
      object { GlazedLeaf(0.6, 2.0, C_White, 1, 2, 0, T_Frosted) translate <-1.3 + I * 0.65, 0, ZP> }
    #end
    object { GlazedLeaf(0.6, 0.86, C_White, 1, 1, 0, T_Frosted) translate <-1.3 + I * 0.65, 2.04, ZP> }
    #declare I = I + 1;
  #end
  object { GlazedLeaf(0.62, 2.0, C_White, 1, 2, 1, T_WiredGlass) translate <-0.01, 0, ZP - 0.01> }
  box { <-1.3, 2.0, ZP - 0.04>, <1.3, 2.05, ZP + 0.02> T_Paint(C_White) }
  box { <1.3 - 0.05, 0, ZP - 0.04>, <1.3, 2.9, ZP + 0.02> T_Paint(C_White) }
}
object { Plate(0.2, 0.28, srgb <0.95, 0.85, 0.15>, srgb 0.1, 6) OnWallZ(0.2, 1.35, ZP - 0.045) }
object { Paper(0.21, 0.3, 0, -3) OnWallZ(-0.9, 1.2, ZP - 0.03) }
// behind it the workshop corridor, lit
Daylight(<0, 2.2, 7.5>, rgb <0.95, 0.95, 1> * 1.2, x * 2, y * 1)

object { Radiator(1.0, 0.5) OnRightWall(3.0, 0.15, 1.3) }
object { Extinguisher() translate <1.17, 0.45, 4.5> }
object { NoticeBoard(0.8, 0.6, 0) OnRightWall(2.0, 1.25, 1.3) }
box { <0.7, 0, 4.3>, <1.25, 0.8, 5.0> texture { T_Steel } }
CeilLamp(<0, 2.9, 0.8>, 1.2, 0.6)
CeilLamp(<0, 2.9, 4.0>, 1.2, 0.7)
