// The janitor's room: a hall with his white door and its brass sign, a
// second door on the right.
#declare Seed = 17;
#include "school.inc"

Cam(<-0.6, 1.6, -1.2>, <0.4, 1.35, 3.5>, 64)

#declare Wall = T_WallDado(rgb <0.86, 0.82, 0.7>, srgb <0.6, 0.55, 0.45>, 1.5)
Corridor(-2.5, 2.2, -3, 3.5, 3.0, Wall, T_Terrazzo(srgb <0.5, 0.48, 0.45>), srgb <0.28, 0.26, 0.24>)

object { Door(0.95, 2.0, C_White, 0, 0) OnWallZ(-0.9, 0, 3.5) }
object { BrassPlate(0.22, 0.09) OnWallZ(-0.53, 1.55, 3.455) }
object { Paper(0.21, 0.3, 0, -2) OnWallZ(-0.1, 1.35, 3.5) }
object { Door(0.9, 1.97, C_DoorCream, 0, 0) OnRightWall(2.9, 0, 2.2) }
object { Plate(0.15, 0.08, srgb <0.85, 0.85, 0.8>, srgb 0.1, 2) OnRightWall(1.8, 1.55, 2.2) }
// brooms, a bucket and a stack of crates left out
cylinder { <0.3, 0, 3.3>, <0.35, 1.4, 3.45>, 0.012 texture { T_WoodLight } }
box { <0.2, 0, 3.25>, <0.45, 0.08, 3.35> texture { pigment { srgb <0.7, 0.2, 0.1> } finish { F_Paint } } }
difference { cylinder { <0.8, 0, 3.2>, <0.8, 0.3, 3.2>, 0.15 } cylinder { <0.8, 0.02, 3.2>, <0.8, 0.4, 3.2>, 0.14 } texture { pigment { srgb <0.2, 0.45, 0.7> } finish { F_Gloss } } }
box { <1.2, 0, 2.7>, <1.7, 0.3, 3.4> texture { pigment { srgb <0.15, 0.35, 0.15> } finish { F_Paint } } }
box { <1.25, 0.3, 2.75>, <1.75, 0.6, 3.45> texture { pigment { srgb <0.15, 0.35, 0.15> } finish { F_Paint } } rotate y * 4 }
object { NoticeBoard(0.9, 0.6, 0) OnLeftWall(0.5, 1.2, -2.5) }
object { Switch() OnWallZ(-1.2, 1.2, 3.5) }
CeilLamp(<0, 3.0, 1.5>, 1.2, 0.8)
Daylight(<-2.0, 2.0, -2.6>, rgb <0.9, 0.95, 1.05> * 0.6, x * 2, y * 1)
