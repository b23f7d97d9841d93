// Must not compile: the front-end pieces lie below the tools and the platform.
#include "tools/driver.h"
