// Any bytes handed to the glyph and plan decoders: a picture or nothing,
// never a read outside the buffer. Whatever the plain decoder accepts is
// also packed the way the build packs it (tools/pack_bitmap.py) and must
// come out of the packed decoder pixel for pixel the same.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "session/draw/pictures.h"
#include "tests/fuzz/check.h"

namespace {

std::vector<std::uint8_t> packed(const std::uint8_t* data, const kravalon::Bitmap& b) {
  const std::size_t offset = data[10] | data[11] << 8 | data[12] << 16 | std::size_t{data[13]} << 24;
  const std::size_t stride = (static_cast<std::size_t>(b.width) * 3 + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> plain(data, data + offset);
  for (int n = 0; n < b.height; ++n) {
    const std::uint8_t* row = data + offset + stride * static_cast<std::size_t>(n);
    const std::uint8_t* above = n ? row - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i)
      plain.push_back(static_cast<std::uint8_t>(row[i] - (above ? above[i] : 0)));
  }
  uLongf size = compressBound(plain.size());
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, plain.data(), plain.size(), 1) != Z_OK) std::abort();
  out.resize(size);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kravalon;
  const auto plain = decodeBmp(std::span(data, size));
  fuzz::checkDecoded(plain);
  Bitmap b;
  fuzz::checkDecoded(decodePackedBmp(std::span(data, size), b) ? std::optional(b) : std::nullopt);
  if (plain) {
    if (!decodePackedBmp(packed(data, *plain), b) || b.width != plain->width ||
        b.height != plain->height || b.pixels != plain->pixels)
      std::abort();
  }
  return 0;
}
