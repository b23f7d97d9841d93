// PNG files of the window's picture, for the driver's screenshots and the
// golden images of the tests.
#pragma once

#include <optional>
#include <string>

#include "session/draw/framebuffer.h"

namespace kravalon {

// Writes the pixels as an 8-bit RGB PNG. On failure says why in `error`.
// On failure *error says why (without the path).
bool writePng(const std::string& path, const Framebuffer& fb, std::string* error = nullptr);

// Reads any PNG libpng understands, flattened to opaque RGB.
std::optional<Framebuffer> readPng(const std::string& path, std::string* error = nullptr);

}  // namespace kravalon
