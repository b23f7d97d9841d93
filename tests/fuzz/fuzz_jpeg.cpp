// Any bytes handed to the photograph decoder: it answers with a picture or
// with nothing, and never crashes, leaks, hangs or asks for the moon.
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/pictures.h"
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kravalon::fuzz::checkDecoded(kravalon::decodeJpeg(std::span(data, size)));
  return 0;
}
