// The class-book cabinet in the staff corner: a white wall cabinet with a
// slanting front, its lid propped open over two stepped rows of class books,
// the old sofa beside it. KastlikB.pov renders the same view after the
// dark book of TL2 has been taken from the upper row.
#declare Seed = 18;
#include "school.inc"
#ifndef (Taken) #declare Taken = 0; #end

Cam(<-0.8, 1.65, -0.75>, <-0.2, 1.25, 2.0>, 62)

#declare Wall = T_Wall(rgb <0.84, 0.82, 0.72>)
Corridor(-3.0, 1.6, -3, 2.0, 3.0, Wall, T_Lino(srgb <0.5, 0.4, 0.3>), srgb <0.3, 0.25, 0.2>)

// ---- the cabinet, built facing -z with its back on the wall
#declare W = 1.0;
#declare D = 0.45;
#declare HFront = 0.15;
#declare HTop = 0.8;
#declare ZTop = -0.1;
#declare White = T_Paint(srgb <0.9, 0.9, 0.87>)
#declare Side = prism { linear_sweep linear_spline 0, 0.018, 6,
  <0, 0>, <-D, 0>, <-D, HFront>, <ZTop, HTop>, <0, HTop>, <0, 0>
  rotate x * -90 rotate y * -90 }
#declare LidLen = vlength(<0, HTop - HFront, D + ZTop>);
#declare BookCabinet = union {
  object { Side scale <1, 1, 1> }
  object { Side translate x * (W - 0.018) }
  box { <0, 0, -0.015>, <W, HTop, 0> }
  box { <0, 0, -D>, <W, 0.018, 0> }
  box { <0, 0, -D>, <W, HFront, -D + 0.018> }
  box { <0, HTop - 0.018, ZTop>, <W, HTop, 0> }
  // the step for the upper row
  box { <0.018, 0.3, -0.24>, <W - 0.018, 0.318, 0> }
  box { <0.018, 0.018, -0.24>, <W - 0.018, 0.318, -0.225> }
  texture { White }
}
// The lid, hinged along the top edge and propped open, leaning out towards
// the room on two stays so that its inner face, with the timetable, looks
// down at whoever takes a book. Built standing up from the hinge, the inner
// face towards -z, then tilted forward.
#declare LidTilt = 56;
#declare Lid = union {
  box { <0, 0, 0>, <W, LidLen, 0.02> texture { White } }
  // a lipped front edge, which is what the fingers grip
  box { <0, LidLen - 0.03, -0.012>, <W, LidLen, 0.02> texture { White } }
  // a curling timetable taped inside the lid, and a class list below it
  object { Paper(0.3, 0.21, 0, 1) translate <0.55, 0.38, 0> }
  object { Paper(0.21, 0.28, 2, -4) translate <0.12, 0.3, 0> }
  // the lock plate on the front edge
  box { <W / 2 - 0.05, LidLen - 0.02, -0.016>, <W / 2 + 0.05, LidLen - 0.005, -0.012> texture { T_Alu } }
  rotate x * -LidTilt
}
#declare LidOpen = union {
  object { Lid }
  // a piano hinge, and a folding steel stay on either side
  cylinder { <0, 0, 0.01>, <W, 0, 0.01>, 0.008 texture { T_Alu } }
  #local Tip = vrotate(y * LidLen * 0.42, x * -LidTilt);
  cylinder { <0.03, -0.3, -0.14>, <0.03, Tip.y, Tip.z>, 0.005 texture { T_Steel } }
  cylinder { <W - 0.03, -0.3, -0.14>, <W - 0.03, Tip.y, Tip.z>, 0.005 texture { T_Steel } }
  translate <0, HTop, ZTop>
}

// ---- the books: class books in their coloured covers
#declare Covers = array[8] {
  srgb <0.25, 0.5, 0.8>, srgb <0.85, 0.3, 0.2>, srgb <0.3, 0.65, 0.35>, srgb <0.95, 0.75, 0.2>,
  srgb <0.9, 0.55, 0.2>, srgb <0.55, 0.7, 0.85>, srgb <0.75, 0.25, 0.4>, srgb <0.6, 0.75, 0.4>
}
// Every book draws its random numbers whether or not it is shown, so that
// taking one leaves all the others exactly where they were.
#macro BookRow(N, Y, ZFront, DarkAt, Skip)
  #local X = 0.03;
  #local I = 0;
  #while (I < N)
    #local T = RandRange(0.022, 0.034);
    #local Hh = RandRange(0.265, 0.29);
    #local Lean = RandRange(-1.5, 1.5);
    #local C = Covers[int(RandRange(0, 7.99))];
    #if (I = DarkAt) #local C = srgb <0.06, 0.16, 0.1>; #end
    #if (I = DarkAt + 1) #local C = srgb <0.05, 0.12, 0.09>; #end
    #if (I != Skip)
      object { Book(T, Hh, 0.2, C) rotate z * Lean translate <X, Y, ZFront> }
    #end
    #local X = X + T + 0.003;
    #local I = I + 1;
  #end
#end

union {
  object { BookCabinet }
  object { LidOpen }
  BookRow(28, 0.018, -0.425, -10, -10)
  BookRow(26, 0.318, -0.215, 11, (Taken ? 12 : -10))
  translate <-0.35, 0.95, 2.0>
}
// a sheet of the duty rota beside it, a hook with a bunch of keys
object { Paper(0.21, 0.3, 0, 2) OnWallZ(0.8, 1.4, 2.0) }
torus { 0.02, 0.003 rotate x * 90 translate <0.95, 1.2, 1.98> texture { T_Steel } }
object { Switch() OnWallZ(1.2, 1.15, 2.0) }

// ---- the sofa on the left, a cushion and a newspaper on it
object { Sofa(1.8, srgb <0.45, 0.3, 0.18>) translate <-2.35, 0, 1.2> }
superellipsoid { <0.4, 0.4> scale <0.2, 0.18, 0.06> rotate <-20, 10, 0> translate <-0.85, 0.6, 1.6> texture { pigment { srgb <0.6, 0.15, 0.12> } normal { bumps 0.3 scale 0.01 } finish { F_Matte } } }
box { <0, 0, 0>, <0.4, 0.006, 0.3> rotate y * 20 translate <-1.6, 0.42, 1.4> texture { P_Text(srgb <0.85, 0.84, 0.8>, srgb 0.2, 40) finish { F_Matte } scale 0.4 } }
object { Poster(0.5, 0.7, srgb <0.3, 0.5, 0.7>) OnWallZ(-1.9, 1.3, 1.995) }
object { Plant(0.9, 0) translate <1.2, 0, 1.6> }
CeilLamp(<-0.3, 3.0, 1.0>, 1.2, 0.8)
Daylight(<-2.8, 2.0, -1.0>, rgb <0.9, 0.95, 1.05> * 0.5, z * 2, y * 1)
