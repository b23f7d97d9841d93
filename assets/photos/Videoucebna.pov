// The video classroom: at the end of a dim corridor, its cream double door;
// the exit sign hangs on a pillar on the right.
#declare Seed = 3;
#include "school.inc"

Cam(<-0.45, 1.6, -0.8>, <0.15, 1.35, 8>, 58)

#declare Wall = T_WallDado(rgb <0.80, 0.76, 0.62>, srgb <0.55, 0.52, 0.42>, 1.5)
Corridor(-1.2, 1.2, -2, 8, 3.0, Wall, T_Lino(srgb <0.42, 0.36, 0.3>), srgb <0.25, 0.22, 0.2>)

// the pillar and its sign
box { <0.7, 0, 4.0>, <1.25, 3, 4.6> texture { Wall } }
object { ExitSign(1) OnWallZ(0.75, 2.2, 3.999) }
object { Paper(0.21, 0.3, 2, -2) OnWallZ(0.82, 1.3, 3.999) }

object { DoubleDoor(1.5, 2.0, C_DoorCream, 0) OnWallZ(-0.75, 0, 8) }
object { NamePlate(0.2, 0.1) OnWallZ(-0.45, 1.6, 7.95) }
object { Paper(0.21, 0.3, 0, 1) OnWallZ(0.15, 1.35, 7.95) }
object { Switch() OnWallZ(0.9, 1.2, 8) }

object { Radiator(1.2, 0.55) OnLeftWall(1.0, 0.15, -1.2) }
object { NoticeBoard(0.9, 0.65, 0) OnLeftWall(3.0, 1.2, -1.2) }
object { Door(0.9, 1.97, C_DoorCream, 0, 0) OnRightWall(6.2, 0, 1.2) }
object { Bin() translate <-0.95, 0, 6.8> }

CeilLamp(<0, 3.0, 1.0>, 1.2, 0.35)
CeilLamp(<0, 3.0, 5.5>, 1.2, 0.45)
// a faint glow from a window behind the camera
Daylight(<0, 2.2, -1.9>, rgb <0.8, 0.85, 0.95> * 0.4, x * 1.5, y * 1)
