// Any bytes handed to the glyph and plan decoder: a picture or nothing,
// never a read outside the buffer.
#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/pictures.h"
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kravalon::fuzz::checkDecoded(kravalon::decodeBmp(std::span(data, size)));
  return 0;
}
