/*
 * Settles the whole-number scale of the window and maps window positions back to game pixels.
 * chooseScale tries the hints in turn and shrinks the result to the screen; placeIn works from the
 * window's real size instead.
 */
#include "platform/scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "form/layout.h"

namespace kravalon {
namespace {

constexpr double kLayoutDpi = 96.0;
constexpr int kLargestScale = 16;

std::optional<double> parseFactor(std::string_view text) {
  // strtod, as not every standard library has from_chars for doubles yet.
  const std::string copy(text);
  char* end = nullptr;
  double v = std::strtod(copy.c_str(), &end);
  // Text left over after the number fails, and !(v > 0) turns away NaN too.
  if (copy.empty() || end != copy.c_str() + copy.size() || !(v > 0)) return std::nullopt;
  return v;
}

std::optional<int> whole(std::optional<double> factor) {
  if (!factor || !(*factor > 0)) return std::nullopt;
  // 144 dpi gives 1.5 and rounds to 2; 120 dpi gives 1.25 and rounds to 1.
  return std::clamp(static_cast<int>(std::lround(*factor)), 1, kLargestScale);
}

// Rounds down for negative a, with b positive: -1 over 2 gives -1, where plain division gives 0
// and would put a point left of the picture on its first column.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

std::optional<int> parseScale(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > kLargestScale)
    return std::nullopt;
  return v;
}

int chooseScale(const ScaleHints& h, int screenWidth, int screenHeight) {
  std::optional<int> scale;
  if (h.asked) scale = parseScale(*h.asked);
  if (!scale && h.xftDpi) scale = whole(*h.xftDpi / kLayoutDpi);
  if (!scale && h.gdkScale) scale = whole(parseFactor(*h.gdkScale));
  if (!scale && h.qtScale) scale = whole(parseFactor(*h.qtScale));
  if (!scale && h.displayDpi) scale = whole(*h.displayDpi / kLayoutDpi);
  int s = scale.value_or(1);
  // An unknown screen size skips the fitting. On 1280 x 800, scale 3 needs 1440 across and drops
  // to 2.
  if (screenWidth > 0 && screenHeight > 0)
    while (s > 1 && (kWindowWidth * s > screenWidth || kWindowHeight * s > screenHeight)) --s;
  return s;
}

Placement placeIn(int w, int h) {
  Placement p;
  // A 1000 x 700 window gets scale 2 at (20, 13); one smaller than the game keeps scale 1 at the
  // corner.
  p.scale = std::max(1, std::min(w / kWindowWidth, h / kWindowHeight));
  p.x = std::max(0, (w - kWindowWidth * p.scale) / 2);
  p.y = std::max(0, (h - kWindowHeight * p.scale) / 2);
  return p;
}

int Placement::gameX(int wx) const { return floorDiv(wx - x, scale); }
int Placement::gameY(int wy) const { return floorDiv(wy - y, scale); }

}  // namespace kravalon
