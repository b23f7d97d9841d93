// The pictures of the picture elements and the glyphs of the item buttons,
// carried inside the program. A photograph stays compressed until it is
// first drawn, then is decoded once and kept.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "frontend/framebuffer.h"

namespace kravalon {

// Decoders for the two stored formats. Both reject what they cannot read
// (corrupt, truncated, absurdly large) with nothing, never by ending the
// program.
std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> data);
std::optional<Bitmap> decodeBmp(std::span<const std::uint8_t> data);

// The stored bytes of an element's picture or glyph; empty if it has none.
std::span<const std::uint8_t> storedPicture(El e);
// The window's 32x32 icon, a 24-bit BMP.
std::span<const std::uint8_t> storedWindowIcon();

class EmbeddedPictures : public PictureSource {
 public:
  const Bitmap* picture(El e) override;

  // How many times the element's picture has been decoded (0 or 1).
  int decodes(El e) const { return slots_[index(e)].decodes; }

 private:
  struct Slot {
    std::unique_ptr<Bitmap> bitmap;
    bool tried = false;
    int decodes = 0;
  };
  std::array<Slot, kElementCount> slots_;
};

}  // namespace kravalon
