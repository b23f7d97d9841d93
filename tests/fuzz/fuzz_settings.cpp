// The settings file's reader on any bytes: it returns settings it knows or
// the defaults with a complaint, and reads back what it writes.
#include <cstdlib>
#include <string_view>

#include "session/aids/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size) {
  using namespace kravalon;
  const ReadSettings r = readSettings(std::string_view(reinterpret_cast<const char*>(data), size));
  if (static_cast<int>(r.settings.pace) > static_cast<int>(Pace::Click)) std::abort();
  if (r.complaint && !(r.settings == Settings{})) std::abort();
  const ReadSettings again = readSettings(writeSettings(r.settings));
  if (again.complaint || !(again.settings == r.settings)) std::abort();
  return 0;
}
