// The manual workshops are entered from the yard: a wooden door under a
// small canopy in the old wall, a paved path, a grassy bank, and a second
// brown door further along.
#declare Seed = 6;
#include "school.inc"

Cam(<-1.3, 1.6, -1.2>, <0.8, 1.1, 5.0>, 60)

sky_sphere {
  pigment { gradient y color_map { [0 srgb <0.85, 0.87, 0.9>] [0.4 srgb <0.6, 0.72, 0.88>] [1 srgb <0.45, 0.6, 0.85>] } }
  emission 0.9
}
light_source { <-40, 60, -30>, rgb <1.0, 0.95, 0.85> * 1.4 area_light x * 3, z * 3, 3, 3 adaptive 0 }

// weathered render: patchy, stained below, with fallen-off pieces
#declare Render = texture {
  pigment { granite color_map { [0 srgb <0.68, 0.64, 0.56>] [0.5 srgb <0.74, 0.7, 0.6>] [1 srgb <0.62, 0.58, 0.52>] } scale 0.6 }
  normal { granite 0.25 scale 0.04 }
  finish { F_Matte }
}
texture {
  pigment { bozo turbulence 0.9 octaves 6 color_map { [0 srgbt <0.3, 0.28, 0.24, 0.25>] [0.25 srgbt <0.36, 0.34, 0.3, 0.7>] [0.45 srgbt <0.4, 0.38, 0.34, 1>] [1 srgbt 1] } scale <0.5, 1.4, 0.5> }
  finish { F_Matte }
}
texture {
  // rain runs below the eaves and the canopy
  pigment { granite color_map { [0 srgbt <0.28, 0.27, 0.25, 0.55>] [0.3 srgbt <0.3, 0.3, 0.28, 1>] [1 srgbt 1] } scale <0.08, 3, 0.08> }
  finish { F_Matte }
}
texture {
  pigment { function { min(1, max(0, y / 1.2)) } turbulence 0.25 color_map { [0 srgbt <0.22, 0.24, 0.14, 0.15>] [0.5 srgbt <0.3, 0.3, 0.22, 0.6>] [1 srgbt 1] } }
  finish { F_Matte }
}
// the building along z at x = 1.0, its face towards -x
box { <1.0, -0.5, -5>, <4, 6, 26> texture { Render } }
// a plinth of darker rough plaster
box { <0.95, -0.5, -5>, <1.01, 0.5, 26> texture { pigment { granite color_map { [0 srgb <0.4, 0.38, 0.34>] [1 srgb <0.52, 0.5, 0.45>] } scale 0.2 } normal { granite 0.5 scale 0.02 } finish { F_Matte } } }

// the first door, planked, in a deep reveal
#declare PlankDoor = union {
  #declare I = 0;
  #while (I < 8)
    box { <I * 0.12 + 0.003, 0, -0.04>, <(I + 1) * 0.12 - 0.003, 2.0, 0> texture { T_Wood scale 1.5 translate <I, 0, 0> } }
    #declare I = I + 1;
  #end
  box { <0.05, 0.25, -0.065>, <0.91, 0.37, -0.04> texture { T_Wood } }
  box { <0.05, 1.6, -0.065>, <0.91, 1.72, -0.04> texture { T_Wood } }
  box { <0, 0, -0.002>, <0.96, 2.0, 0> texture { pigment { srgb 0.05 } } }
  Handle(0.85, 1.0, -1)
}
object { PlankDoor OnRightWall(3.5, 0, 1.0) }
// the canopy: a concrete slab on two brackets, dirty on its edge
box { <0.2, 2.25, 2.3>, <1.0, 2.35, 3.8> texture { pigment { granite color_map { [0 srgb <0.5, 0.5, 0.48>] [1 srgb <0.62, 0.6, 0.57>] } scale 0.1 } normal { granite 0.3 scale 0.02 } finish { F_Matte } } }
cylinder { <0.3, 2.2, 2.4>, <1.0, 1.7, 2.4>, 0.02 texture { T_Steel } }
cylinder { <0.3, 2.2, 3.7>, <1.0, 1.7, 3.7>, 0.02 texture { T_Steel } }
// a lamp over the door and a grubby sign
object { Plate(0.3, 0.2, srgb <0.85, 0.82, 0.75>, srgb 0.1, 3) OnRightWall(4.2, 1.5, 1.0) }
box { <0.88, 2.0, 2.95>, <1.0, 2.12, 3.15> texture { pigment { srgb 0.3 } finish { F_Paint } } }

// the second door further right, brown paint
object { Door(1.0, 2.05, srgb <0.38, 0.24, 0.14>, 4, 0) OnRightWall(9.5, 0, 1.0) }
box { <0.6, 0.0, 8.3>, <1.0, 0.15, 9.7> texture { pigment { srgb 0.5 } normal { granite 0.4 scale 0.05 } } }

// the paved path: square concrete slabs with weeds in the joints
box { <-1.6, -0.2, -5>, <1.0, 0, 40>
  texture {
    pigment { brick pigment { srgb <0.25, 0.27, 0.18> }, pigment { granite color_map { [0 srgb <0.45, 0.44, 0.42>] [1 srgb <0.62, 0.6, 0.57>] } scale 0.15 } brick_size <0.5, 0.5, 0.5> mortar 0.015 }
    normal { granite 0.4 scale 0.03 }
    finish { ambient 0 diffuse 0.75 }
  }
  texture { pigment { bozo turbulence 0.6 color_map { [0 srgbt <0.2, 0.2, 0.15, 0.5>] [0.4 srgbt 1] [1 srgbt 1] } scale 0.6 } }
}
// the grassy bank falling to the path from the left
#declare Grass = texture {
  pigment { granite turbulence 0.5 color_map { [0 srgb <0.18, 0.3, 0.08>] [0.4 srgb <0.3, 0.42, 0.12>] [0.7 srgb <0.42, 0.45, 0.2>] [1 srgb <0.22, 0.35, 0.1>] } scale 0.05 }
  normal { granite 0.9 scale 0.01 }
  finish { ambient 0 diffuse 0.75 }
}
height_field {
  function 128, 128 { 1 - x + 0.04 * f_noise3d(x * 12, 0, y * 12) }
  smooth
  scale <5, 2.2, 45> translate <-6.55, -0.08, -5>
  texture { Grass }
}
// a few tufts sticking up near the path
#declare I = 0;
#while (I < 300)
  #declare Px = RandRange(-2.4, -1.55);
  #declare Pz = RandRange(-1, 14);
  #declare Hy = -0.08 + 2.2 * (1 - (Px + 6.55) / 5);
  cone { <Px, Hy - 0.02, Pz>, 0.012, <Px + RandRange(-0.06, 0.06), Hy + RandRange(0.06, 0.2), Pz>, 0
    texture { pigment { srgb <RandRange(0.22, 0.4), RandRange(0.35, 0.45), 0.12> } } }
  #declare I = I + 1;
#end
// at the end of the path the yard turns: a low shed, trees behind it
box { <-3, -0.5, 26>, <6, 3.2, 30> texture { Render } }
box { <-3.2, 3.2, 25.8>, <6.2, 3.35, 30> texture { pigment { srgb <0.35, 0.3, 0.28> } finish { F_Matte } } }
#declare I = 0;
#while (I < 40)
  sphere { 0, 1 scale <RandRange(1.5, 3), RandRange(2, 4), RandRange(1.5, 3)>
    translate <RandRange(-12, 8), RandRange(3, 7), RandRange(32, 45)>
    texture { pigment { granite color_map { [0 srgb <0.12, 0.22, 0.06>] [1 srgb <0.3, 0.4, 0.15>] } scale 0.4 } normal { granite 1 scale 0.2 } finish { F_Matte } } }
  #declare I = I + 1;
#end
// a drainpipe and a bush at the corner
cylinder { <0.92, 0, 6.0>, <0.92, 6, 6.0>, 0.05 texture { pigment { srgb <0.5, 0.48, 0.45> } finish { F_Paint } } }
object { Plant(1.6, 0) translate <-2.2, 0.1, 11> }
