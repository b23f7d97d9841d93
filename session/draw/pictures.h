// The pictures of the picture elements and the glyphs of the item buttons,
// carried inside the program. A picture stays compressed until it is drawn;
// only the few that can be on screen together are kept decoded.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

#include "session/draw/framebuffer.h"

namespace kravalon {

// Decoders for the stored formats. Each writes the picture into `out`,
// reusing its buffer, and answers whether it could; on refusal (corrupt,
// truncated, absurdly large) `out` is left empty. Nothing ends the program.
// Every pixel they write is 0xFFRRGGBB: the top byte is what libjpeg-turbo
// fills in, and the renderer leaves it out of the frame.
bool decodeJpeg(std::span<const std::uint8_t> data, Bitmap& out);
// An uncompressed 24-bit BMP file.
bool decodeBmp(std::span<const std::uint8_t> data, Bitmap& out);
// A BMP file as tools/pack_bitmap.py stores it: one zlib stream of the
// headers as they are and then each row of pixel data as its difference,
// byte by byte, from the row stored before it.
bool decodePackedBmp(std::span<const std::uint8_t> data, Bitmap& out);

std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> data);
std::optional<Bitmap> decodeBmp(std::span<const std::uint8_t> data);

enum class StoredFormat : std::uint8_t { Jpeg, PackedBmp };
struct StoredPicture {
  StoredFormat format = StoredFormat::Jpeg;
  bool glyph = false;                   // of an item button
  std::span<const std::uint8_t> bytes;  // empty if the element has no picture
};

// The stored bytes of an element's picture or glyph.
StoredPicture storedPicture(El e);
// The window's 32x32 icon, a plain 24-bit BMP.
std::span<const std::uint8_t> storedWindowIcon();

// Decodes a picture when it is drawn and keeps it only while it is shown.
// The nine item glyphs are small and on screen most of the game, so they
// stay once decoded. A large picture (photograph, plan, portrait, fire) is
// 300 KB decoded and less than a millisecond to decode again, so it goes as
// soon as the window stops showing it. At most two are on screen together
// (the class-book cabinet with its open lid over it).
class EmbeddedPictures : public PictureSource {
 public:
  using Lookup = StoredPicture (*)(El);
  static constexpr int kLargeKept = 2;

  explicit EmbeddedPictures(Lookup stored = storedPicture) : stored_(stored) {}

  // Valid until the next call.
  const Bitmap* picture(El e) override;
  // Frees the large pictures the window no longer shows. Done before a
  // drawing decodes anything, so the picture going and the one coming are
  // never held at once.
  void keepOnlyShowing(const WindowModel& w) override;

  // How many times the element's picture has been decoded so far.
  int decodes(El e) const { return decodes_[index(e)]; }
  // The large pictures held decoded now.
  int held() const;

 private:
  struct Large {
    std::optional<El> owner;
    std::uint64_t lastDrawn = 0;
    Bitmap bitmap;
  };

  bool decode(El e, const StoredPicture& stored, Bitmap& out);

  Lookup stored_;
  std::array<Large, kLargeKept> large_{};
  std::array<std::optional<Bitmap>, kElementCount> glyphs_{};
  std::array<std::uint16_t, kElementCount> decodes_{};
  std::bitset<kElementCount> refused_;  // a picture that failed is not tried again
  std::uint64_t draws_ = 0;
};

}  // namespace kravalon
