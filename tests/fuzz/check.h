// What every decoded picture must satisfy, whatever bytes it came from: the
// renderer indexes the pixels by width and height without looking again.
#pragma once

#include <cstdlib>
#include <optional>

#include "session/draw/framebuffer.h"

namespace kravalon::fuzz {

inline void checkDecoded(const std::optional<Bitmap>& b) {
  if (!b) return;
  if (b->width <= 0 || b->height <= 0 || b->width > 4096 || b->height > 4096) std::abort();
  if (b->pixels.size() != static_cast<std::size_t>(b->width) * static_cast<std::size_t>(b->height))
    std::abort();
  // The decoders reuse buffers without clearing them and write 0xFF above
  // every colour: any other top byte is a pixel they never wrote.
  for (std::uint32_t p : b->pixels)
    if (p >> 24 != 0xFF) std::abort();
}

}  // namespace kravalon::fuzz
