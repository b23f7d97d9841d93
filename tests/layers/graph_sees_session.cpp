// Must not compile: the state graph lies below the session.
#include "session/session.h"
