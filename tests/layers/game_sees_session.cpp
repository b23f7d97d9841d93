// Must not compile: the game lies below the session.
#include "session/session.h"
