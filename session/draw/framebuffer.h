// What the window shows: kWindowWidth x kWindowHeight pixels, 0x00RRGGBB each, row after row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "form/layout.h"

namespace kravalon {

constexpr std::uint32_t pack(Rgb c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}
constexpr Rgb unpack(std::uint32_t p) {
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
          static_cast<std::uint8_t>(p)};
}

// Pixels to draw into, 0x00RRGGBB each, held by someone else: the session's
// own frame, or the window's when it shows that memory as it is.
struct FrameView {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from the start of one row to the next

  std::uint32_t& at(int x, int y) const {
    return pixels[static_cast<std::ptrdiff_t>(y) * stride + x];
  }
};

struct Framebuffer {
  int width = kWindowWidth;
  int height = kWindowHeight;
  std::vector<std::uint32_t> pixels =
      std::vector<std::uint32_t>(static_cast<std::size_t>(kWindowWidth * kWindowHeight));

  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
  Rgb rgb(int x, int y) const { return unpack(at(x, y)); }
  FrameView view() { return {pixels.data(), width, height, width}; }
};

// A decoded picture or item glyph, top row first. Its pixels are 0xXXRRGGBB:
// the top byte is not part of the colour (the decoders write 0xFF there, as
// libjpeg-turbo does), and the renderer leaves it out of the frame.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
};

class WindowModel;

// Where the renderer gets the pictures of the picture elements and the
// glyphs of the item buttons. Nothing means the element is drawn empty.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  virtual const Bitmap* picture(El e) = 0;
  // Told before each drawing what the window shows, so a source may let go
  // of what can no longer be drawn.
  virtual void keepOnlyShowing(const WindowModel&) {}
};

}  // namespace kravalon
