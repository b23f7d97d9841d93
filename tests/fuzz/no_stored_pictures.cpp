// The harnesses take frontend/pictures.cpp alone; its cache refers to the
// embedded pictures, which the fuzzers never need, so they stay empty here.
#include "frontend/pictures.h"

namespace kravalon {
StoredPicture storedPicture(El) { return {}; }
std::span<const std::uint8_t> storedWindowIcon() { return {}; }
}  // namespace kravalon
