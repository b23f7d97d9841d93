// Must not compile: the session lie below the tools and the platform.
#include "tools/driver.h"
