/*
 * Gets the window's X display from SDL, then reads the connection, the resource string or the
 * screen size through Xlib; without an X11 display each query returns nullopt.
 */
#include "platform/x11.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

namespace kravalon {
namespace {

Display* displayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version to know the struct's layout, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

}  // namespace

std::optional<int> x11Connection(SDL_Window* window) {
  Display* d = displayOf(window);
  if (!d) return std::nullopt;
  return ConnectionNumber(d);
}

std::optional<double> x11ResourceDpi(SDL_Window* window) {
  Display* d = displayOf(window);
  const char* resources = d ? XResourceManagerString(d) : nullptr;
  if (!resources) return std::nullopt;
  // One resource a line, "name:\tvalue".
  for (const char* line = resources; *line;) {
    const char* end = std::strchr(line, '\n');
    if (std::strncmp(line, "Xft.dpi:", 8) == 0) {
      char* parsed = nullptr;
      // strtod skips the tab, so "Xft.dpi:\t96" gives 96; parsed equals line + 8 when it converts
      // nothing.
      double dpi = std::strtod(line + 8, &parsed);
      if (parsed != line + 8 && dpi > 0) return dpi;
    }
    if (!end) break;
    line = end + 1;
  }
  return std::nullopt;
}

std::optional<double> x11ScreenDpi(SDL_Window* window) {
  Display* d = displayOf(window);
  if (!d) return std::nullopt;
  int screen = DefaultScreen(d);
  int mm = DisplayWidthMM(d, screen);
  if (mm <= 0) return std::nullopt;
  // With 25.4 mm to the inch, 1920 pixels across 508 mm give 96.
  return DisplayWidth(d, screen) * 25.4 / mm;
}

}  // namespace kravalon
