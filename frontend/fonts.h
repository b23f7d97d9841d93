// The layout's faces, carried inside the program and rasterised without
// smoothing, the way screens of the time showed small text. Texts are UTF-8;
// each is laid out once and kept, as the window shows the same few hundred
// lines again and again.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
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
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  const TextMask& text(FontId font, std::string_view utf8);
  int width(FontId font, std::string_view utf8) { return text(font, utf8).width; }
  int lineHeight(FontId font) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kravalon
