// The small gym: a corner of the corridor with a cream single door and a
// cream double door with a paper sign taped on, a doormat in front.
#declare Seed = 7;
#include "school.inc"

Cam(<-0.6, 1.6, -1.0>, <0.6, 1.2, 3.0>, 62)

#declare Wall = T_WallDado(rgb <0.86, 0.82, 0.68>, srgb <0.56, 0.6, 0.5>, 1.5)
Corridor(-1.5, 1.5, -3, 3.0, 3.0, Wall, T_Terrazzo(srgb <0.52, 0.48, 0.44>), srgb <0.28, 0.26, 0.24>)

object { DoubleDoor(1.4, 2.0, C_DoorCream, 0) OnWallZ(-0.4, 0, 3.0) }
object { Paper(0.3, 0.21, 0, 2) OnWallZ(0.1, 1.45, 2.955) }
object { Paper(0.21, 0.3, 3, -2) OnWallZ(-0.25, 1.25, 2.955) }
object { Doormat(0.9, 0.6) rotate y * 180 translate <0.3, 0, 2.95> }
object { Door(0.9, 1.97, C_DoorCream, 0, 0) OnRightWall(2.6, 0, 1.5) }
object { NamePlate(0.2, 0.1) OnRightWall(2.25, 1.55, 1.46) }
object { Switch() OnWallZ(1.05, 1.2, 3.0) }
object { Radiator(0.8, 0.5) OnLeftWall(0.5, 0.15, -1.5) }
object { NoticeBoard(0.7, 0.5, 0) OnLeftWall(1.6, 1.3, -1.5) }
// a bench and a forgotten sports bag
box { <-1.45, 0.42, -0.2>, <-1.1, 0.46, 1.2> texture { T_WoodLight } }
box { <-1.4, 0, -0.1>, <-1.15, 0.42, -0.06> texture { T_Tube } }
box { <-1.4, 0, 1.06>, <-1.15, 0.42, 1.1> texture { T_Tube } }
superellipsoid { <0.5, 0.5> scale <0.15, 0.12, 0.3> translate <-1.25, 0.58, 0.6> texture { pigment { srgb <0.1, 0.15, 0.4> } finish { F_Matte } } }
CeilLamp(<0, 3.0, 1.5>, 1.2, 0.7)
CeilLamp(<0, 3.0, -1.8>, 1.2, 0.5)
