// The refreshment stand in the basement: stairs going down to the landing,
// lagged heating pipes under the ceiling, the wooden counter and an open
// door beyond.
#declare Seed = 14;
#include "school.inc"

Cam(<0.2, 1.65, -0.9>, <-0.45, 0.25, 4.5>, 70)

#declare Wall = T_WallDado(rgb <0.84, 0.8, 0.68>, srgb <0.5, 0.46, 0.36>, 1.4)
#declare Steps = 9; #declare Rise = 0.17; #declare Run = 0.29;
#declare Bottom = -Steps * Rise;
#declare Stone = T_Terrazzo(srgb <0.5, 0.47, 0.43>)
// the upper floor, the flight, the landing
box { <-1, -0.1, -3>, <1, 0, 0> texture { Stone } }
#declare I = 0;
#while (I < Steps)
  box { <-1, -(I + 1) * Rise, I * Run>, <1, -I * Rise, (I + 1) * Run> texture { Stone } }
  box { <-1, -I * Rise - 0.015, I * Run>, <1, -I * Rise, I * Run + 0.035> texture { T_Steel } }
  #declare I = I + 1;
#end
box { <-3, Bottom - 0.1, Steps * Run>, <3, Bottom, 9> T_Lino(srgb <0.45, 0.38, 0.3>) }
// side walls of the stairwell, then the basement hall under the floor slab
#declare Slab = Bottom + 2.6;
box { <-1.1, Bottom, -3>, <-1.0, 3.0, Steps * Run> texture { Wall } }
box { <1.0, Bottom, -3>, <1.1, 3.0, Steps * Run> texture { Wall } }
box { <-3.1, Bottom, Steps * Run>, <-3.0, Slab, 9> texture { Wall } }
box { <3.0, Bottom, Steps * Run>, <3.1, Slab, 9> texture { Wall } }
difference {
  box { <-3, Bottom, 6.9>, <3, Slab, 7.0> }
  box { <0.6, Bottom - 1, 6>, <1.5, Bottom + 2.0, 8> }
  texture { Wall }
}
box { <-3, 3.0, -3>, <3, 3.1, 2.0> texture { T_Ceiling } }
box { <-3, Slab, 2.0>, <3, 3.0, 9> texture { T_Ceiling } }
// pipes under the ceiling, wrapped, with a valve
Pipe(<-0.8, Slab - 0.12, 2.0>, <-0.8, Slab - 0.12, 6.8>, 0.07, 1)
Pipe(<-0.55, Slab - 0.1, 2.0>, <-0.55, Slab - 0.1, 6.8>, 0.06, 1)
Pipe(<0.7, Slab - 0.08, 2.0>, <0.7, Slab - 0.08, 6.8>, 0.045, 0)
Pipe(<-3, Slab - 0.25, 5.5>, <3, Slab - 0.25, 5.5>, 0.08, 1)
// and the same pipes run along the stairwell before they dive under the slab
Pipe(<-0.8, 2.82, -3>, <-0.8, 2.82, 2.0>, 0.07, 1)
Pipe(<-0.55, 2.85, -3>, <-0.55, 2.85, 2.0>, 0.06, 1)
Pipe(<-0.8, Slab - 0.12, 2.0>, <-0.8, 2.82, 2.0>, 0.07, 1)
Pipe(<-0.55, Slab - 0.1, 2.0>, <-0.55, 2.85, 2.0>, 0.06, 1)
sphere { <-0.8, 2.82, 2.0>, 0.07 texture { pigment { srgb <0.75, 0.73, 0.68> } finish { F_Matte } } }
sphere { <-0.8, Slab - 0.12, 2.0>, 0.07 texture { pigment { srgb <0.75, 0.73, 0.68> } finish { F_Matte } } }
sphere { <-0.55, 2.85, 2.0>, 0.06 texture { pigment { srgb <0.75, 0.73, 0.68> } finish { F_Matte } } }
sphere { <-0.55, Slab - 0.1, 2.0>, 0.06 texture { pigment { srgb <0.75, 0.73, 0.68> } finish { F_Matte } } }
cylinder { <-0.55, Slab - 0.1, 3.0>, <-0.55, Slab - 0.25, 3.0>, 0.02 texture { T_Steel } }
torus { 0.06, 0.01 translate <-0.55, Slab - 0.25, 3.0> texture { pigment { srgb <0.7, 0.1, 0.05> } } }
// the counter along the left, with a glass display and a till
#declare CounterZ = Steps * Run + 0.8;
box { <-3, Bottom, CounterZ>, <-1.5, Bottom + 1.05, CounterZ + 3.2> texture { T_Wood } }
box { <-3, Bottom + 1.05, CounterZ - 0.05>, <-1.45, Bottom + 1.1, CounterZ + 3.25> texture { T_WoodLight } }
box { <-2.7, Bottom + 1.1, CounterZ + 0.4>, <-1.6, Bottom + 1.45, CounterZ + 1.6> texture { T_Glass } }
box { <-2.9, Bottom + 1.1, CounterZ + 2.0>, <-2.5, Bottom + 1.3, CounterZ + 2.4> texture { pigment { srgb 0.2 } finish { F_Paint } } }
#declare I = 0;
#while (I < 8)
  box { <-2.6 + RandRange(0, 0.8), Bottom + 1.1, CounterZ + 0.5 + I * 0.13>, <-2.5 + RandRange(0, 0.8), Bottom + 1.16, CounterZ + 0.6 + I * 0.13>
    texture { pigment { srgb <RandRange(0.5, 1), RandRange(0.2, 0.9), RandRange(0.1, 0.5)> } finish { F_Gloss } } }
  #declare I = I + 1;
#end
object { Paper(0.3, 0.21, 1, 0) OnLeftWall(CounterZ + 1.0, Bottom + 1.7, -3.0) }
object { Paper(0.21, 0.3, 4, 3) OnLeftWall(CounterZ + 1.6, Bottom + 1.6, -3.0) }
// the open door at the back
object { Leaf(0.9, 2.0, T_Paint(C_DoorCream), 0, 1) rotate y * -100 translate <0.6, Bottom, 6.9> }
box { <0.6, Bottom, 7.0>, <3, Bottom + 3, 9> texture { pigment { srgb 0.3 } } hollow }
Glow(<0.5, Bottom, 8.9>, <1.6, Bottom + 2.2, 8.95>, srgb <0.8, 0.82, 0.85>, 0.5)
object { Bin() translate <1.8, Bottom, 5.5> }
// the handrail along the right of the flight
object { Handrail(<0.85, 0, 0>, <0.85, Bottom, Steps * Run>, 0.9, 3, T_Steel) }
CeilLampX(<0, 3.0, -1.0>, 1.2, 0.6)
CeilLampX(<0.1, 3.0, 1.2>, 1.2, 0.8)
CeilLampX(<-0.8, Slab, 4.2>, 1.2, 0.8)
CeilLampX(<1.5, Slab, 5.5>, 1.2, 0.5)
