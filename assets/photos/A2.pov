// Classroom A2: a bright corridor along a row of windows, a white door,
// plants on the sills and framed wooden panels on the wall.
#declare Seed = 12;
#declare RadCount = 200;
#declare RadError = 0.6;
#include "school.inc"

Cam(<-0.6, 1.6, -1.0>, <0.4, 1.3, 5>, 64)

#declare Wall = T_Wall(rgb <0.9, 0.88, 0.82>)
Floor(-1.4, 1.4, -3, 10, T_Terrazzo(srgb <0.62, 0.58, 0.52>))
Ceiling(-1.4, 1.4, -3, 10, 3.0)
WallX(1.45, -3, 10, 3.0, Wall)
WallZ(10.05, -1.4, 1.4, 3.0, Wall)
SkirtX(1.4, -3, 10, srgb <0.35, 0.33, 0.3>)
// the window wall on the left: a parapet, piers and bright panes
box { <-1.5, 0, -3>, <-1.4, 0.9, 10> T_Wall(rgb <0.9, 0.88, 0.82>) }
box { <-1.55, 0.9, -3>, <-1.32, 0.93, 10> T_Paint(C_White) }
#declare I = 0;
#while (I < 5)
  #declare Z = -3 + I * 2.6;
  box { <-1.5, 0.9, Z>, <-1.4, 3.0, Z + 0.5> texture { Wall } }
  box { <-1.5, 2.7, Z>, <-1.4, 3.0, Z + 2.6> texture { Wall } }
  box { <-1.47, 0.93, Z + 0.5>, <-1.43, 2.7, Z + 0.56> T_Paint(C_White) }
  box { <-1.47, 0.93, Z + 2.54>, <-1.43, 2.7, Z + 2.6> T_Paint(C_White) }
  box { <-1.47, 0.93, Z + 1.52>, <-1.43, 2.7, Z + 1.58> T_Paint(C_White) }
  box { <-1.47, 1.9, Z + 0.5>, <-1.43, 1.95, Z + 2.6> T_Paint(C_White) }
  object { Plant(RandRange(0.4, 0.7), int(RandRange(0, 2.99))) translate <-1.44, 0.93, Z + RandRange(0.9, 1.4)> }
  #declare I = I + 1;
#end
Glow(<-1.6, 0.93, -3>, <-1.59, 2.7, 10>, srgb <0.92, 0.95, 1.0>, 1.8)
light_source { <-8, 9, 2>, rgb <1, 0.96, 0.88> * 1.2 area_light z * 3, y * 2, 3, 3 adaptive 0 }
Daylight(<-2.5, 1.8, 2>, rgb <0.85, 0.9, 1.0> * 1.1, z * 8, y * 1.5)

object { Door(0.9, 1.97, C_White, 0, 0) OnRightWall(4.4, 0, 1.4) }
object { NamePlate(0.2, 0.1) OnRightWall(4.05, 1.55, 1.36) }
#declare I = 0;
#while (I < 3)
  object { FramedPanel(0.7, 0.9, T_Pine) OnRightWall(2.9 - I * 1.0, 1.1, 1.4) }
  #declare I = I + 1;
#end
object { FramedPanel(0.7, 0.9, T_Pine) OnRightWall(6.6, 1.1, 1.4) }
object { Plant(1.2, 0) translate <1.05, 0, 3.2> }
object { Bin() translate <1.2, 0, 5.0> }
CeilLamp(<0.2, 3.0, 1.0>, 1.2, 0.3)
CeilLamp(<0.2, 3.0, 5.0>, 1.2, 0.3)
