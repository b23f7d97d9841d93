// Must not compile: the game lies below its state graph.
#include "graph/moves.h"
