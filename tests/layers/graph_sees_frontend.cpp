// Must not compile: the state graph lies below the front-end pieces.
#include "frontend/session.h"
