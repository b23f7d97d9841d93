// The electro laboratories: two white doors along the corridor, a board of
// photographs on the right and a spare desk with its chair in front.
#declare Seed = 11;
#include "school.inc"

Cam(<-0.3, 1.6, -1.5>, <0.15, 1.2, 5>, 64)

#declare Wall = T_WallDado(rgb <0.88, 0.86, 0.78>, srgb <0.6, 0.64, 0.6>, 1.5)
Corridor(-1.4, 1.4, -3, 9, 3.0, Wall, T_Lino(srgb <0.5, 0.45, 0.4>), srgb <0.25, 0.25, 0.25>)

object { Door(0.9, 1.97, C_White, 0, 0) OnLeftWall(2.0, 0, -1.4) }
object { Door(0.9, 1.97, C_White, 0, 0) OnLeftWall(5.2, 0, -1.4) }
object { NamePlate(0.2, 0.1) OnLeftWall(2.35, 1.55, -1.36) }
object { NamePlate(0.2, 0.1) OnLeftWall(5.55, 1.55, -1.36) }
object { Paper(0.21, 0.3, 1, 2) OnLeftWall(3.2, 1.3, -1.4) }
object { NoticeBoard(1.6, 0.9, 1) OnRightWall(4.4, 1.0, 1.4) }
object { Desk(1.2, 0.5) rotate y * 90 translate <0.72, 0, 1.2> }
object { Chair() rotate y * -80 translate <0.25, 0, 1.0> }
object { Bin() translate <1.15, 0, 4.9> }
object { Extinguisher() translate <-1.25, 0.45, 4.5> }
object { Radiator(1.0, 0.55) OnRightWall(7.5, 0.15, 1.4) }
Glow(<-0.8, 0.9, 8.94>, <0.8, 2.6, 8.95>, srgb <0.9, 0.93, 1>, 1.4)
box { <-0.03, 0.9, 8.9>, <0.03, 2.6, 8.94> T_Paint(C_White) }
CeilLamp(<0, 3.0, 1.0>, 1.2, 0.75)
CeilLamp(<0, 3.0, 4.5>, 1.2, 0.75)
CeilLamp(<0, 3.0, 7.8>, 1.2, 0.6)
