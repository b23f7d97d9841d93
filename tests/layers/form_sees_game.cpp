// Must not compile: the window's form lies below the game.
#include "game/engine/okno.h"
