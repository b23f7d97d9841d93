// The layout's faces as 1-bit glyphs, without smoothing, the way screens of
// the time showed small text. The glyphs are rasterised from the font files
// at build time (tools/fontgen) and carried inside the program, so the game
// opens no font file and runs no font engine. Texts are UTF-8; each line is
// laid out once and kept, as the window shows the same few hundred lines
// again and again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/layout.h"

namespace kravalon {

// One line of text as ink: 1 where the text colours the pixel.
struct TextMask {
  int width = 0;   // the pen's advance over the whole line
  int height = 0;  // the face's line height
  std::vector<std::uint8_t> ink;
  bool at(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)] != 0; }
};

class Fonts {
 public:
  const TextMask& text(FontId font, std::string_view utf8);
  int width(FontId font, std::string_view utf8) const;
  int lineHeight(FontId font) const;

  // The code points of a text that the face carries no glyph for, each once;
  // they are drawn as the face's box for a missing letter.
  std::u32string missingGlyphs(FontId font, std::string_view utf8) const;

 private:
  TextMask compose(FontId font, std::string_view utf8) const;

  // Looked up by the text itself, without making a key of it: a frame drawn
  // again asks for the same lines and allocates nothing.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Lines = std::unordered_map<std::string, TextMask, Hash, std::equal_to<>>;
  std::array<Lines, static_cast<std::size_t>(FontId::Count)> lines_;
};

}  // namespace kravalon
