// What the window learns from the X server that SDL does not tell: the
// connection to wait on, and the dpi the desktop asks for. Each answers
// nothing where the window is not on X11 (x11.cpp is built only where SDL
// has X11; elsewhere, as on Windows, SDL tells the window all it needs).
#pragma once

#include <SDL.h>

#include <optional>

namespace kravalon {

#if defined(SDL_VIDEO_DRIVER_X11)
// The file descriptor of the window's X connection.
std::optional<int> x11Connection(SDL_Window* window);
// Xft.dpi from the X resources (what xrdb loads, what desktops set).
std::optional<double> x11ResourceDpi(SDL_Window* window);
// The screen's dpi from its size in millimetres (Xvfb -dpi sets it).
std::optional<double> x11ScreenDpi(SDL_Window* window);
#else
inline std::optional<int> x11Connection(SDL_Window*) { return std::nullopt; }
inline std::optional<double> x11ResourceDpi(SDL_Window*) { return std::nullopt; }
inline std::optional<double> x11ScreenDpi(SDL_Window*) { return std::nullopt; }
#endif

}  // namespace kravalon
