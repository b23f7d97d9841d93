// Prints where the driver's `click NAME` lands for every element, one
// "NAME X Y" a line, so that the Windows test clicks the real window there.
#include <cstdio>
#include <string>

#include "form/layout.h"

int main() {
  using namespace kravalon;
  for (int i = 0; i < kElementCount; ++i) {
    El e = static_cast<El>(i);
    Rect r = windowRect(e);
    std::printf("%s %d %d\n", std::string(nameOf(e)).c_str(), r.x + r.w / 2, r.y + r.h / 2);
  }
  return 0;
}
