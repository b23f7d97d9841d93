// Brumlavý's office: a corner of the corridor, his cream door with its
// little signs on the left, an open doorway to the next room on the right.
#declare Seed = 4;
#include "school.inc"

Cam(<0.1, 1.6, -0.8>, <0.05, 1.35, 3.5>, 64)

#declare Wall = T_WallDado(rgb <0.84, 0.80, 0.66>, srgb <0.60, 0.55, 0.44>, 1.45)
Floor(-1.1, 1.4, -2, 3.6, T_Terrazzo(srgb <0.6, 0.55, 0.48>))
Ceiling(-1.1, 1.4, -2, 3.6, 3.0)
WallX(-1.15, -2, 3.6, 3.0, Wall)
WallX(1.45, -2, 1.0, 3.0, Wall)
difference {
  WallZ(3.55, -1.2, 4.1, 3.0, Wall)
  box { <0.25, 0.0, 3.0>, <1.15, 2.05, 4.0> }
}
SkirtX(-1.1, -2, 3.5, srgb <0.3, 0.26, 0.22>)
SkirtZ(3.5, -1.1, 0.25, srgb <0.3, 0.26, 0.22>)
// the corridor turns right here
Floor(1.4, 4, 0.9, 3.6, T_Terrazzo(srgb <0.6, 0.55, 0.48>))
Ceiling(1.4, 4, 0.9, 3.6, 3.0)
WallZ(0.95, 1.4, 4, 3.0, Wall)
WallX(4.0, 0.9, 3.6, 3.0, Wall)
Glow(<3.94, 1.0, 1.4>, <3.95, 2.5, 3.1>, srgb <0.9, 0.93, 1>, 1.2)
Daylight(<3.5, 2.0, 2.2>, rgb <0.9, 0.95, 1.05> * 0.8, z * 1.5, y * 1)

// the door and its signs
object { Door(0.9, 1.97, C_DoorCream, 0, 0) OnLeftWall(1.4, 0, -1.1) }
object { NamePlate(0.2, 0.1) OnLeftWall(1.75, 1.55, -1.06) }
object { Plate(0.12, 0.12, srgb <0.9, 0.85, 0.2>, srgb 0.1, 3) OnLeftWall(1.8, 1.35, -1.06) }
object { Paper(0.15, 0.1, 3, 4) OnLeftWall(1.6, 1.25, -1.06) }
object { Plate(0.1, 0.04, srgb <0.85, 0.85, 0.8>, srgb 0.1, 1) OnLeftWall(2.62, 1.45, -1.1) }

// the room beyond the doorway: brighter, a window, a cabinet
Floor(0.2, 3, 3.6, 7, T_Lino(srgb <0.5, 0.42, 0.32>))
Ceiling(0.2, 3, 3.6, 7, 3.0)
WallX(0.15, 3.6, 7, 3.0, T_Wall(rgb <0.82, 0.82, 0.76>))
WallZ(6.5, 0.1, 3, 3.0, T_Wall(rgb <0.82, 0.82, 0.76>))
box { <0.2, 0.2, 4.6>, <0.75, 2.1, 5.6> texture { T_WoodLight } }
object { Desk(1.2, 0.6) translate <1.3, 0, 5.5> }
Glow(<1.4, 0.9, 6.44>, <2.6, 2.6, 6.45>, srgb <0.9, 0.93, 1>, 1.2)
Daylight(<1.9, 2, 6.0>, rgb <0.9, 0.95, 1.05> * 1.0, x * 1.2, y * 1)
// a door frame lining the opening
box { <0.2, 0, 3.45>, <0.25, 2.1, 3.62> T_Paint(C_DoorCream) }
box { <1.15, 0, 3.45>, <1.2, 2.1, 3.62> T_Paint(C_DoorCream) }
box { <0.2, 2.05, 3.45>, <1.2, 2.1, 3.62> T_Paint(C_DoorCream) }

object { Extinguisher() translate <-0.95, 0.4, 0.5> }
object { Bin() translate <-0.85, 0, 3.2> }
object { Plant(0.9, 1) translate <-0.5, 0, 3.25> }
CeilLamp(<0, 3.0, 0.6>, 1.2, 0.6)
CeilLamp(<2.6, 3.0, 2.2>, 1.2, 0.4)
