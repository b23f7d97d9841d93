// The refreshment stand in the basement: stairs going down to the landing,
// lagged heating pipes under the ceiling, the wooden counter and an open
// door beyond.
#declare Seed = 14;
#include "school.inc"

Cam(<0.2, 1.65, -1.0>, <-0.3, -0.75, 4.5>, 70)

#declare Steps = 9; #declare Rise = 0.17; #declare Run = 0.29;
#declare Bottom = -Steps * Rise;
#declare Stone = T_Terrazzo(srgb <0.5, 0.47, 0.43>)
#declare DadoTop = rgb <0.84, 0.8, 0.68>;
#declare DadoLow = srgb <0.5, 0.46, 0.36>;
// The oil-paint dado follows the pitch of the flight, 1.3 m above the
// nosings, as the painter would have drawn it; in the basement it runs level.
// The grime layers are shifted with it, so they gather at the floor that is
// really there.
#macro StairWall(Shift)
  texture {
    pigment {
      function { select(y + min(max(z, 0), Steps * Run) * Rise / Run - Shift - 1.3, 0, 1) }
      color_map { [0 DadoLow] [0.5 DadoLow] [0.5 DadoTop] [1 DadoTop] }
    }
    normal { granite 0.04 scale 0.05 }
    finish { F_Matte }
  }
  texture { T_Streaks }
  texture { T_Scuffs translate y * (min(0, Shift)) }
  texture { T_Grime translate y * (min(0, Shift)) }
#end
// the upper floor, the flight, the landing; every step has a dark rubber
// nosing, worn pale in the middle, so that the edges read from above
box { <-1, -0.1, -3>, <1, 0, 0> texture { Stone } }
#declare Nosing = texture {
  pigment { gradient x color_map { [0 srgb 0.06] [0.3 srgb 0.1] [0.5 srgb 0.22] [0.7 srgb 0.1] [1 srgb 0.06] } scale 2 translate x * -1 }
  normal { gradient z 0.4 scale 0.01 }
  finish { ambient 0 diffuse 0.7 specular 0.3 roughness 0.02 }
}
#declare I = 0;
#while (I < Steps)
  box { <-1, -(I + 1) * Rise, I * Run>, <1, -I * Rise, (I + 1) * Run> texture { Stone } }
  box { <-0.99, -I * Rise - 0.012, (I + 1) * Run - 0.045>, <0.99, -I * Rise + 0.004, (I + 1) * Run + 0.012> texture { Nosing } }
  // the stepped skirting along both walls
  box { <-1.0, -(I + 1) * Rise, I * Run - 0.01>, <-0.985, -(I + 1) * Rise + 0.11, (I + 1) * Run> T_Paint(srgb <0.3, 0.27, 0.22>) }
  box { <0.985, -(I + 1) * Rise, I * Run - 0.01>, <1.0, -(I + 1) * Rise + 0.11, (I + 1) * Run> T_Paint(srgb <0.3, 0.27, 0.22>) }
  #declare I = I + 1;
#end
box { <-3, Bottom - 0.1, Steps * Run>, <3, Bottom, 9> T_Lino(srgb <0.45, 0.38, 0.3>) }
// The basement is an old one, high enough that the ceiling with its pipes
// stays above the eyes of someone at the top of the stairs.
#declare Slab = Bottom + 3.25;
box { <-1.1, Bottom, -3>, <-1.0, 3.0, Steps * Run> StairWall(0) }
box { <1.0, Bottom, -3>, <1.1, 3.0, Steps * Run> StairWall(0) }
box { <-3.1, Bottom, Steps * Run>, <-3.0, Slab, 9> StairWall(Bottom) }
box { <3.0, Bottom, Steps * Run>, <3.1, Slab, 9> StairWall(Bottom) }
#declare DoorX = -0.15;
difference {
  box { <-3, Bottom, 6.9>, <3, Slab, 7.0> }
  box { <DoorX, Bottom - 1, 6>, <DoorX + 1.0, Bottom + 2.05, 8> }
  StairWall(Bottom)
}
object { DoorFrame(1.0, 2.05, srgb <0.35, 0.3, 0.25>) translate <DoorX, Bottom, 6.9> }
box { <-3, 3.0, -3>, <3, 3.1, 2.0> texture { T_Ceiling } }
box { <-3, Slab, 2.0>, <3, 3.0, 9> texture { T_Ceiling } }
// The heating mains: two lagged pipes come in through the bulkhead and run
// the length of the basement under the ceiling on hangers, a third crosses
// them, a bare one follows the wall.
#declare PipeA = Slab - 0.22;
#declare PipeB = Slab - 0.4;
Pipe(<-0.75, PipeA, 1.9>, <-0.75, PipeA, 6.75>, 0.09, 1)
Pipe(<-0.4, PipeB, 1.9>, <-0.4, PipeB, 6.75>, 0.075, 1)
Pipe(<-3, Slab - 0.62, 5.2>, <3, Slab - 0.62, 5.2>, 0.09, 1)
Pipe(<-2.9, Slab - 0.15, 2.0>, <-2.9, Slab - 0.15, 6.9>, 0.03, 0)
Pipe(<2.2, Slab - 0.2, 2.0>, <2.2, Slab - 0.2, 6.9>, 0.04, 0)
// elbows down into the back wall
Pipe(<-0.75, PipeA, 6.75>, <-0.75, PipeA, 6.9>, 0.09, 1)
Pipe(<-0.4, PipeB, 6.75>, <-0.4, PipeB, 6.9>, 0.075, 1)
#declare I = 0;
#while (I < 4)
  #declare Z = 2.8 + I * 1.2;
  cylinder { <-0.75, PipeA, Z>, <-0.75, Slab, Z>, 0.008 texture { T_Steel } }
  cylinder { <-0.4, PipeB, Z>, <-0.4, Slab, Z>, 0.008 texture { T_Steel } }
  torus { 0.095, 0.008 rotate x * 90 translate <-0.75, PipeA, Z> texture { T_Steel } }
  torus { 0.08, 0.008 rotate x * 90 translate <-0.4, PipeB, Z> texture { T_Steel } }
  #declare I = I + 1;
#end
// a valve with its red wheel on the lower main
cylinder { <-0.4, PipeB, 3.6>, <-0.4, PipeB - 0.2, 3.6>, 0.02 texture { T_Steel } }
torus { 0.07, 0.012 translate <-0.4, PipeB - 0.2, 3.6> texture { pigment { srgb <0.7, 0.1, 0.05> } finish { F_Paint } } }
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
// The open door at the back, swung towards the landing, and the lit
// passage behind it.
object { Leaf(1.0, 2.05, T_Paint(C_DoorCream), 0, -1) translate x * -1.0 rotate y * -105 translate <DoorX + 1.0, Bottom, 6.88> }
#declare Passage = T_Wall(rgb <0.85, 0.82, 0.72>)
box { <DoorX - 1.1, Bottom, 7.0>, <DoorX - 1.0, Bottom + 2.6, 11> texture { Passage } }
box { <DoorX + 2.5, Bottom, 7.0>, <DoorX + 2.6, Bottom + 2.6, 11> texture { Passage } }
box { <DoorX - 1.1, Bottom, 11>, <DoorX + 2.6, Bottom + 2.6, 11.1> texture { Passage } }
box { <DoorX - 1.1, Bottom + 2.6, 7.0>, <DoorX + 2.6, Bottom + 2.7, 11.1> texture { T_Ceiling } }
box { <DoorX - 1, Bottom - 0.1, 7.0>, <DoorX + 2.5, Bottom, 11> T_Lino(srgb <0.5, 0.44, 0.35>) }
object { NoticeBoard(1.0, 0.7, 0) translate <DoorX + 0.2, Bottom + 1.1, 11> }
CeilLampX(<DoorX + 0.75, Bottom + 2.6, 8.8>, 1.2, 0.9)
object { Bin() translate <1.8, Bottom, 5.5> }
// the handrail along the right of the flight
object { Handrail(<0.85, 0, 0>, <0.85, Bottom, Steps * Run>, 0.9, 3, T_Steel) }
CeilLampX(<0, 3.0, -1.0>, 1.2, 0.6)
CeilLampX(<0.1, 3.0, 1.2>, 1.2, 0.8)
CeilLampX(<-1.6, Slab, 4.0>, 1.2, 0.9)
CeilLampX(<1.4, Slab, 5.8>, 1.2, 0.6)
