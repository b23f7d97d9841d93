/*
 * Converts between a Framebuffer's packed pixels and PNG files through libpng's simplified API.
 * Both directions use a temporary buffer of r, g, b bytes with no padding between rows. Failure
 * shows in the return value, and libpng's message is passed on if the caller gave an error string.
 */
#include "tools/png.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace kravalon {
namespace {

void fail(std::string* error, const std::string& why) {
  if (error) *error = why;
}

}  // namespace

bool writePng(const std::string& path, const Framebuffer& fb, std::string* error) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(fb.pixels.size() * 3);
  for (std::uint32_t p : fb.pixels) {
    Rgb c = unpack(p);
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(fb.width);
  image.height = static_cast<png_uint_32>(fb.height);
  image.format = PNG_FORMAT_RGB;
  // libpng reads width times height triples from rgb, so fb.pixels must hold that many entries.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    fail(error, image.message);
    return false;
  }
  return true;
}

std::optional<Framebuffer> readPng(const std::string& path, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    fail(error, "cannot read " + path + ": " + image.message);
    return std::nullopt;
  }
  // Must come before PNG_IMAGE_SIZE, which derives the buffer size from the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // The format has no alpha channel, so transparent pixels are composited onto this colour.
  png_color black{0, 0, 0};
  if (!png_image_finish_read(&image, &black, rgb.data(), 0, nullptr)) {
    fail(error, "cannot decode " + path + ": " + image.message);
    return std::nullopt;
  }
  Framebuffer fb;
  fb.width = static_cast<int>(image.width);
  fb.height = static_cast<int>(image.height);
  fb.pixels.resize(static_cast<std::size_t>(fb.width) * static_cast<std::size_t>(fb.height));
  for (std::size_t i = 0; i < fb.pixels.size(); ++i)
    fb.pixels[i] = pack({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
  return fb;
}

}  // namespace kravalon
