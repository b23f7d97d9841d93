// Must not compile: the game lies below the front-end pieces.
#include "frontend/session.h"
