// A colour as the layout and the script give it.
#pragma once

#include <cstdint>

namespace kravalon {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kCream{255, 255, 215};
inline constexpr Rgb kWindowText = kBlack;

}  // namespace kravalon
