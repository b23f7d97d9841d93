// The harnesses take session/draw/pictures.cpp alone; its cache refers to the
// embedded pictures and to the window's model, which the fuzzers never
// need, so they stay empty here.
#include "form/window_model.h"
#include "session/draw/pictures.h"

namespace kravalon {
StoredPicture storedPicture(El) { return {}; }
std::span<const std::uint8_t> storedWindowIcon() { return {}; }
bool WindowModel::showing(El) const { return true; }
}  // namespace kravalon
