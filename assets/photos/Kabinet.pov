// The corridor outside the player's office: the stairwell's glazed double
// door on the left, the office door with its plate on the right.
#declare Seed = 2;
#include "school.inc"

Cam(<-0.45, 1.58, -0.6>, <0.35, 1.42, 4>, 64)

#declare Wall = T_WallDado(C_Cream, rgb <0.62, 0.66, 0.52>, 1.5)
Floor(-1.3, 1.3, -2, 12, T_Terrazzo(rgb <0.55, 0.5, 0.45>))
Ceiling(-1.3, 1.3, -2, 12, 3.0)
difference {
  WallX(-1.3, -2, 12, 3.0, Wall)
  box { <-1.5, 0, 2.0>, <-1.1, 2.05, 3.6> }
}
WallX(1.3, -2, 12, 3.0, Wall)
WallZ(11, -1.3, 1.3, 3.0, Wall)
SkirtX(-1.3, -2, 12, rgb <0.3, 0.3, 0.28>)
SkirtX(1.3, -2, 12, rgb <0.3, 0.3, 0.28>)

// the stairwell behind the glazed door, bright with daylight
box { <-4, 0, 1.5>, <-1.35, 0.02, 4> T_Terrazzo(rgb <0.6, 0.55, 0.5>) }
box { <-4.1, 0, 1.4>, <-4, 3, 4.2> T_Wall(rgb <0.9, 0.88, 0.8>) }
box { <-4.1, 0, 4.1>, <-1.3, 3, 4.2> T_Wall(rgb <0.9, 0.88, 0.8>) }
Glow(<-3.99, 0.9, 2.0>, <-3.98, 2.6, 3.4>, rgb <0.95, 0.97, 1.0>, 1.2)
Daylight(<-3.6, 2.0, 2.7>, rgb <0.9, 0.95, 1.05> * 1.4, z * 1.2, y * 1.0)
object { GlazedDoubleDoor(1.6, 2.05, rgb <0.55, 0.35, 0.2>, 0) OnLeftWall(2.0, 0, -1.25) }

// the office door, its exit sign and plate
object { Door(0.9, 1.97, C_DoorCream, 0, 0) OnRightWall(3.2, 0, 1.25) }
object { ExitSign(1) OnRightWall(2.95, 2.15, 1.25) }
object { NamePlate(0.22, 0.12) OnRightWall(2.86, 1.55, 1.21) }
object { Switch() OnRightWall(3.45, 1.2, 1.25) }
object { Paper(0.21, 0.3, 4, 3) OnRightWall(2.1, 1.3, 1.245) }

// further along: a radiator, a bin, an extinguisher
object { Radiator(1.0, 0.55) OnRightWall(5.6, 0.15, 1.25) }
object { Extinguisher() translate <-1.15, 0.5, 5.5> }
object { Bin() translate <1.05, 0, 4.0> }
object { NoticeBoard(1.0, 0.7, 0) OnLeftWall(6.5, 1.1, -1.25) }
object { Door(0.9, 1.97, C_DoorCream, 0, 0) OnRightWall(8.4, 0, 1.25) }

CeilLamp(<0, 3.0, 1.2>, 1.2, 0.8)
CeilLamp(<0, 3.0, 5.0>, 1.2, 0.8)
CeilLamp(<0, 3.0, 8.8>, 1.2, 0.8)
Glow(<-0.8, 1.0, 10.94>, <0.8, 2.6, 10.95>, rgb <0.9, 0.93, 1>, 1.5)
