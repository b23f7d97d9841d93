// The CAD classroom: two tall old white panelled doors side by side, each
// with its small signs.
#declare Seed = 10;
#include "school.inc"

Cam(<0.3, 1.6, -1.2>, <0.0, 1.55, 2.0>, 62)

#declare Wall = T_WallDado(rgb <0.86, 0.84, 0.74>, srgb <0.72, 0.68, 0.56>, 1.4)
Corridor(-2.5, 2.5, -3, 2.0, 3.6, Wall, T_Terrazzo(srgb <0.5, 0.46, 0.42>), srgb <0.3, 0.28, 0.26>)

object { Door(1.0, 2.55, C_White, 2, 0) OnWallZ(-1.3, 0, 2.0) }
object { Door(1.0, 2.55, C_White, 2, 0) OnWallZ(0.25, 0, 2.0) }
object { NamePlate(0.22, 0.11) OnWallZ(-0.9, 1.6, 1.95) }
object { Plate(0.12, 0.08, srgb <0.2, 0.3, 0.6>, srgb 0.95, 2) OnWallZ(-0.85, 1.45, 1.95) }
object { NamePlate(0.22, 0.11) OnWallZ(0.65, 1.6, 1.95) }
object { Paper(0.15, 0.21, 2, 3) OnWallZ(0.7, 1.3, 1.95) }
object { Plate(0.14, 0.14, srgb <0.95, 0.8, 0.1>, srgb 0.05, 2) OnWallZ(-1.75, 1.5, 2.0) }
object { Switch() OnWallZ(1.5, 1.2, 2.0) }
object { Bin() translate <1.6, 0, 1.7> }
// a transom window over each door lets the classroom light through
Glow(<-1.25, 2.68, 1.98>, <-0.35, 2.98, 1.99>, srgb <0.9, 0.92, 0.95>, 0.9)
Glow(<0.3, 2.68, 1.98>, <1.2, 2.98, 1.99>, srgb <0.9, 0.92, 0.95>, 0.9)
box { <-1.3, 2.6, 1.96>, <1.3, 2.68, 2.0> T_Paint(C_White) }
box { <-1.3, 2.98, 1.96>, <1.3, 3.04, 2.0> T_Paint(C_White) }
CeilLamp(<0, 3.6, 0.3>, 1.2, 1.1)
