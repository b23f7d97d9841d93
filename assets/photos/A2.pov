// Classroom A2: a bright corridor along a row of windows, a white door,
// plants on the sills and framed wooden panels on the wall.
#declare Seed = 12;
#declare RadCount = 200;
#declare RadError = 0.6;
#declare RadNearest = 12;
#declare RadReuse = 0.008;
#include "school.inc"

Cam(<-0.6, 1.6, -1.0>, <0.4, 1.3, 5>, 64)

#declare Wall = T_Wall(rgb <0.9, 0.88, 0.82>)
Floor(-1.4, 1.4, -3, 10, T_Terrazzo(srgb <0.62, 0.58, 0.52>))
Ceiling(-1.4, 1.4, -3, 10, 3.0)
WallX(1.45, -3, 10, 3.0, Wall)
WallZ(10.05, -1.4, 1.4, 3.0, Wall)
SkirtX(1.4, -3, 10, srgb <0.35, 0.33, 0.3>)
// The window wall on the left: a parapet with radiators under the sills,
// piers, and steel-framed windows split into a tall lower sash and a small
// top light. The panes are glazed, so the view out and the room both show.
box { <-1.5, 0, -3>, <-1.4, 0.9, 10> texture { Wall } }
box { <-1.55, 0.88, -3>, <-1.22, 0.92, 10> T_Paint(C_White) }
#declare Frame = texture { pigment { srgb <0.78, 0.79, 0.76> } finish { F_Paint } }
#declare I = 0;
#while (I < 5)
  #declare Z = -3 + I * 2.6;
  box { <-1.5, 0.9, Z>, <-1.38, 3.0, Z + 0.45> texture { Wall } }
  box { <-1.5, 2.72, Z>, <-1.38, 3.0, Z + 2.6> texture { Wall } }
  union {
    // outer frame, a transom and a middle mullion; the sashes sit deep in
    // the opening, so the reveal shows
    box { <-1.49, 0.92, Z + 0.45>, <-1.44, 0.97, Z + 2.6> }
    box { <-1.49, 2.66, Z + 0.45>, <-1.44, 2.72, Z + 2.6> }
    box { <-1.49, 0.92, Z + 0.45>, <-1.44, 2.72, Z + 0.5> }
    box { <-1.49, 0.92, Z + 2.55>, <-1.44, 2.72, Z + 2.6> }
    box { <-1.49, 0.92, Z + 1.5>, <-1.44, 2.72, Z + 1.55> }
    box { <-1.49, 2.1, Z + 0.45>, <-1.44, 2.15, Z + 2.6> }
    // a handle on each lower sash
    box { <-1.44, 1.45, Z + 1.42>, <-1.42, 1.6, Z + 1.45> }
    box { <-1.44, 1.45, Z + 1.6>, <-1.42, 1.6, Z + 1.63> }
    texture { Frame }
  }
  box { <-1.475, 0.97, Z + 0.5>, <-1.465, 2.66, Z + 2.55> texture { T_Glass } }
  object { Radiator(1.6, 0.55) OnLeftWall(Z + 0.7, 0.15, -1.4) }
  object { Plant(RandRange(0.4, 0.7), int(RandRange(0, 2.99))) translate <-1.34, 0.92, Z + RandRange(0.9, 1.4)> }
  #declare I = I + 1;
#end
// Outside: a pale sky over the trees of the park and the next building,
// all brighter than the corridor so that the camera blows it out a little.
// It takes no part in the indirect light: the sun and the sky light below
// do that job without the noise of a huge bright surface.
box { <-12, -2, -20>, <-11.9, 14, 200>
  texture {
    pigment {
      gradient y
      color_map { [0 srgb <0.62, 0.66, 0.58>] [0.28 srgb <0.75, 0.8, 0.82>] [0.5 srgb <0.88, 0.92, 0.98>] [1 srgb <0.8, 0.88, 1.0>] }
      scale 16 translate y * -2
    }
    finish { ambient 0 diffuse 0 emission 1.25 }
  }
  no_shadow no_radiosity
}
union {
  #declare I = 0;
  #while (I < 60)
    sphere { <-9 + RandRange(-1.5, 1.5), RandRange(2.5, 5.5), -12 + I * 2.2 + RandRange(-0.5, 0.5)>, RandRange(1.2, 2.2) }
    #declare I = I + 1;
  #end
  texture {
    pigment { bozo turbulence 0.6 color_map { [0 srgb <0.22, 0.34, 0.16>] [0.6 srgb <0.4, 0.5, 0.26>] [1 srgb <0.55, 0.6, 0.38>] } scale 0.4 }
    finish { ambient 0 diffuse 0 emission 1.0 }
  }
  no_shadow no_radiosity
}
box { <-11, -2, 5>, <-10.5, 7, 22>
  texture { pigment { gradient y color_map { [0 srgb <0.8, 0.76, 0.68>] [0.5 srgb <0.8, 0.76, 0.68>] [0.5 srgb <0.5, 0.55, 0.6>] [0.6 srgb <0.5, 0.55, 0.6>] [0.6 srgb <0.8, 0.76, 0.68>] } scale 1.5 }
    finish { ambient 0 diffuse 0 emission 1.1 } }
  no_shadow no_radiosity
}
light_source { <-8, 9, 2>, rgb <1, 0.96, 0.88> * 1.2 area_light z * 3, y * 2, 3, 3 adaptive 0 }
// The sky light through the windows. A long source needs many samples along
// it, or the piers throw a fan of hard-edged shadows onto the ceiling.
light_source {
  <-2.3, 1.9, 3.0>, rgb <0.85, 0.9, 1.0> * 1.5
  area_light z * 12, y * 1.4, 24, 3 adaptive 1 jitter
  fade_distance 2.5 fade_power 2
}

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
CeilLamp(<0.2, 3.0, 1.0>, 1.2, 0.45)
CeilLamp(<0.2, 3.0, 5.0>, 1.2, 0.45)
