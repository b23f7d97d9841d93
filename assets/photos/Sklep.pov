// The way down to the cellar: a narrow passage with brown tiles, a handrail
// slanting down along the wall, a doorway at the far end.
#declare Seed = 8;
#include "school.inc"

Cam(<-0.3, 1.65, -1.2>, <0.1, 0.2, 5>, 62)

#declare Tiles = T_Tiles(srgb <0.42, 0.25, 0.13>, 0.15)
#declare Upper = T_Wall(rgb <0.7, 0.66, 0.56>)
#declare Steps = 10;
#declare Rise = 0.16;
#declare Run = 0.3;
// the landing where the camera stands, then the flight going down to z = 3
box { <-0.7, -0.1, -2>, <0.7, 0, 0> T_Terrazzo(srgb <0.5, 0.47, 0.44>) }
#declare I = 0;
#while (I < Steps)
  box { <-0.7, -(I + 1) * Rise, I * Run>, <0.7, -I * Rise, (I + 1) * Run> T_Terrazzo(srgb <0.5, 0.47, 0.44>) }
  box { <-0.7, -I * Rise - 0.015, I * Run>, <0.7, -I * Rise, I * Run + 0.035> texture { T_Steel } }
  #declare I = I + 1;
#end
#declare Bottom = -Steps * Rise;
box { <-0.7, Bottom - 0.1, Steps * Run>, <0.7, Bottom, 8> T_Terrazzo(srgb <0.42, 0.4, 0.37>) }
// walls: tiles up to a line that follows the stairs, plaster above
#macro SideWall(X)
  union {
    box { <X - 0.05, Bottom, -2>, <X + 0.05, 2.6, 8> texture { Upper } }
    intersection {
      box { <X - 0.06, Bottom, -2>, <X + 0.06, 1.5, 8> }
      union {
        plane { y, 0 rotate x * degrees(atan2(Rise, Run)) translate y * 1.5 }
        plane { y, Bottom + 1.5 }
      }
      texture { Tiles }
    }
  }
#end
SideWall(-0.75)
SideWall(0.75)
box { <-0.75, 2.6, -2>, <0.75, 2.7, 8> texture { T_Ceiling } }
box { <-0.75, Bottom, 7.0>, <-0.1, 2.6, 7.1> texture { Upper } }
box { <0.9, Bottom, 7.0>, <0.75, 2.6, 7.1> texture { Upper } }
box { <-0.1, Bottom + 2.0, 7.0>, <0.75, 2.6, 7.1> texture { Upper } }
box { <-0.75, Bottom, 7.0>, <0.75, Bottom + 1.2, 7.06> texture { Tiles } }
difference {
  box { <-0.75, Bottom, 6.99>, <0.75, Bottom + 1.2, 7.06> }
  box { <-0.1, Bottom - 1, 6>, <0.75, Bottom + 2.0, 8> }
  texture { Tiles }
}
// the dark room through the doorway, one bulb somewhere inside
box { <-2, Bottom - 0.1, 7.1>, <3, Bottom, 10> texture { pigment { srgb 0.25 } } }
box { <-2, Bottom, 9.5>, <3, Bottom + 3, 9.6> T_Wall(rgb <0.5, 0.48, 0.42>) }
Bulb(<0.5, Bottom + 2.2, 8.5>, 0.5)
// the handrail on the right, slanting down with the stairs
object { WallRail(<0.75, 0.9, -0.3>, <0.75, 0.9 + Bottom - 0.15, Steps * Run + 0.3>, <-0.07, 0, 0>, T_Wood) }
// old pipes along the left wall
Pipe(<-0.68, 2.45, -2>, <-0.68, 2.45, 7>, 0.035, 0)
Pipe(<-0.6, 2.48, -2>, <-0.6, 2.48, 7>, 0.025, 0)
Bulb(<0, 2.45, 0.6>, 1.1)
Bulb(<0, Bottom + 2.4, 5.0>, 1.0)
