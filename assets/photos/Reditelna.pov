// The deputy head's office: a white panelled door beside the big notice
// board that nobody reads any more.
#declare Seed = 9;
#include "school.inc"

Cam(<-0.2, 1.6, -1.0>, <0.45, 1.4, 2.0>, 64)

#declare Wall = T_Wall(rgb <0.85, 0.84, 0.76>)
Corridor(-2.2, 2.6, -3, 2.0, 3.2, Wall, T_Terrazzo(srgb <0.55, 0.52, 0.48>), srgb <0.3, 0.28, 0.26>)

object { Door(0.95, 2.2, C_White, 2, 0) OnWallZ(-1.35, 0, 2.0) }
object { NamePlate(0.24, 0.12) OnWallZ(-0.95, 1.55, 1.96) }
object { NoticeBoard(2.0, 1.2, 0) OnWallZ(0.05, 0.85, 2.0) }
// a list pinned next to the door, a coat hook and a chair waiting outside
object { Paper(0.21, 0.3, 0, 0) OnWallZ(-0.3, 1.3, 2.0) }
object { Chair() rotate y * 180 translate <-0.2, 0, 1.55> }
object { Switch() OnWallZ(-1.65, 1.2, 2.0) }
object { Plant(0.7, 0) translate <2.3, 0, 1.6> }
object { Radiator(1.0, 0.55) OnLeftWall(-1.5, 0.15, -2.2) }
CeilLampX(<0.2, 3.2, 0.6>, 1.2, 0.9)
Daylight(<-1.5, 2.0, -2.8>, rgb <0.9, 0.95, 1.05> * 0.6, x * 2, y * 1)
