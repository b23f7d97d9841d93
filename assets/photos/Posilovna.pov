// The fitness room: far along a long corridor, a white door with a yellow
// sign, notice boards on both walls.
#declare Seed = 15;
#include "school.inc"

Cam(<-0.1, 1.6, -1.0>, <0.25, 1.4, 14>, 56)

#declare Wall = T_WallDado(rgb <0.86, 0.84, 0.76>, srgb <0.6, 0.58, 0.48>, 1.5)
Corridor(-1.3, 1.3, -3, 20, 3.0, Wall, T_Terrazzo(srgb <0.55, 0.5, 0.45>), srgb <0.28, 0.26, 0.24>)

object { Door(0.9, 1.97, C_White, 0, 0) OnRightWall(3.4, 0, 1.3) }
object { Plate(0.21, 0.3, srgb <0.96, 0.85, 0.1>, srgb 0.08, 7) OnRightWall(3.1, 1.35, 1.26) }
object { NoticeBoard(1.2, 0.8, 0) OnLeftWall(1.8, 1.1, -1.3) }
object { NoticeBoard(1.0, 0.7, 0) OnRightWall(6.0, 1.15, 1.3) }
object { NoticeBoard(1.2, 0.8, 0) OnLeftWall(7.5, 1.1, -1.3) }
object { Door(0.9, 1.97, C_White, 0, 0) OnLeftWall(11.0, 0, -1.3) }
object { Door(0.9, 1.97, C_White, 0, 0) OnRightWall(14.0, 0, 1.3) }
object { Radiator(1.0, 0.55) OnLeftWall(4.8, 0.15, -1.3) }
object { Extinguisher() translate <1.15, 0.45, 9.5> }
Glow(<-0.9, 0.9, 19.94>, <0.9, 2.6, 19.95>, srgb <0.9, 0.93, 1>, 1.5)
#declare I = 0;
#while (I < 5)
  CeilLamp(<0, 3.0, 0.5 + I * 4.0>, 1.2, 0.75)
  #declare I = I + 1;
#end
