// Classroom 16: a dim corridor, the white double door of the classroom,
// the hydrant with its red H sign and a notice board.
#declare Seed = 13;
#include "school.inc"

Cam(<0.8, 1.6, -0.6>, <-0.9, 1.3, 4>, 62)

#declare Wall = T_WallDado(rgb <0.82, 0.8, 0.7>, srgb <0.52, 0.5, 0.42>, 1.5)
Corridor(-1.3, 1.3, -3, 6, 3.0, Wall, T_Terrazzo(srgb <0.45, 0.42, 0.38>), srgb <0.25, 0.23, 0.2>)

object { DoubleDoor(1.5, 2.05, C_White, 0) OnLeftWall(1.6, 0, -1.3) }
object { NamePlate(0.22, 0.11) OnLeftWall(2.3, 1.55, -1.26) }
object { Paper(0.21, 0.3, 3, -3) OnLeftWall(2.6, 1.25, -1.26) }
object { HydrantBox(0.65, 0.7) OnLeftWall(3.6, 0.9, -1.3) }
object { HydrantSign(0.2) OnLeftWall(3.8, 1.75, -1.3) }
object { NoticeBoard(1.3, 0.85, 0) OnRightWall(3.2, 1.05, 1.3) }
object { Door(0.9, 1.97, C_DoorCream, 0, 0) OnLeftWall(5.0, 0, -1.3) }
object { Radiator(0.9, 0.55) OnRightWall(1.2, 0.15, 1.3) }
object { ExitSign(-1) OnWallZ(-0.2, 2.3, 6.0) }
CeilLamp(<0, 3.0, 0.6>, 1.2, 0.35)
CeilLamp(<0, 3.0, 4.4>, 1.2, 0.3)
