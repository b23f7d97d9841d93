// What every decoded picture must satisfy, whatever bytes it came from: the
// renderer indexes the pixels by width and height without looking again.
#pragma once

#include <cstdlib>
#include <optional>

#include "frontend/framebuffer.h"

namespace kravalon::fuzz {

inline void checkDecoded(const std::optional<Bitmap>& b) {
  if (!b) return;
  if (b->width <= 0 || b->height <= 0 || b->width > 4096 || b->height > 4096) std::abort();
  if (b->pixels.size() != static_cast<std::size_t>(b->width) * static_cast<std::size_t>(b->height))
    std::abort();
  // Only 0x00RRGGBB; a stray high byte would mean a pixel was read from
  // outside its row.
  for (std::uint32_t p : b->pixels)
    if (p >> 24) std::abort();
}

}  // namespace kravalon::fuzz
