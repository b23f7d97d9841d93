// How big the window draws the 480x337 game: a whole-number scale, as the
// desktop asks for it, and where the picture stands in a window of any size.
// No SDL in here, so the rules are tested on their own.
#pragma once

#include <optional>
#include <string_view>

namespace kravalon {

// What the desktop and the player say about the scale, each if known.
struct ScaleHints {
  std::optional<std::string_view> asked;     // --scale N or KRAVALON_SCALE
  std::optional<double> xftDpi;              // Xft.dpi of the X resources
  std::optional<std::string_view> gdkScale;  // GDK_SCALE
  std::optional<std::string_view> qtScale;   // QT_SCALE_FACTOR
  std::optional<double> displayDpi;          // what the display reports
};

// A scale the player wrote: a whole number from 1 to 16.
std::optional<int> parseScale(std::string_view text);

// The first source that says something, in the order desktops use: the
// player, Xft.dpi, GDK_SCALE, QT_SCALE_FACTOR, the display's dpi. A dpi of
// 96 or a factor of 1 is a scale of 1; values in between round to the
// nearest whole number. Then made small enough that the window fits.
int chooseScale(const ScaleHints& hints, int screenWidth, int screenHeight);

// The game's picture in a window of w x h: the largest whole scale that
// fits, centred; the rest of the window is black.
struct Placement {
  int scale = 1;
  int x = 0, y = 0;  // top-left corner of the picture in the window
  // A window position back in the game's 480x337 pixels.
  int gameX(int wx) const;
  int gameY(int wy) const;
};
Placement placeIn(int windowWidth, int windowHeight);

}  // namespace kravalon
