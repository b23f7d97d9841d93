// Every picture and item glyph of the window, built into the program: the
// photographs as their JPEG files, the drawn pictures as the build packed
// them (tools/pack_bitmap.py).
#include <span>

#include "session/draw/embed.h"
#include "session/draw/pictures.h"

// The element each stored file belongs to, by kind: photographs, drawings
// and item glyphs. The one list both the embedding and the lookup are made
// from.
// clang-format off
#define KRAVALON_PICTURES(PHOTO, DRAWING, GLYPH)                                      \
  PHOTO(Kabinet) PHOTO(Videoucebna) PHOTO(Myslivna) PHOTO(Elektro) PHOTO(Rucni)      \
  PHOTO(MalaTEV) PHOTO(Sklep) PHOTO(Reditelna) PHOTO(Cad) PHOTO(Laborky) PHOTO(A2)   \
  PHOTO(VYT16) PHOTO(Bufet) PHOTO(Posilovna) PHOTO(VelkaTEV) PHOTO(Skolnik)          \
  PHOTO(KastlikA) PHOTO(KastlikB)                                                     \
  DRAWING(Image1) DRAWING(Image2) DRAWING(Hrubomil) DRAWING(Ohen)                     \
  GLYPH(Naboje) GLYPH(Penize) GLYPH(Bulka) GLYPH(Zapalovac) GLYPH(Mic)                \
  GLYPH(Tridnice) GLYPH(Puska) GLYPH(Bysta) GLYPH(Olej)
// clang-format on

#define KRAVALON_EMBED_JPEG(name) \
  KRAVALON_EMBED(kravalon_picture_##name, KRAVALON_PICTURES_DIR #name ".jpg")
#define KRAVALON_EMBED_BMP(name) \
  KRAVALON_EMBED(kravalon_picture_##name, KRAVALON_PACKED_PICTURES_DIR #name ".bmp.z")
KRAVALON_PICTURES(KRAVALON_EMBED_JPEG, KRAVALON_EMBED_BMP, KRAVALON_EMBED_BMP)
#undef KRAVALON_EMBED_JPEG
#undef KRAVALON_EMBED_BMP
KRAVALON_EMBED(kravalon_window_icon, KRAVALON_PICTURES_DIR "icon32.bmp")

namespace kravalon {

StoredPicture storedPicture(El e) {
#define KRAVALON_CASE(name, format, glyph) \
  case El::name:                           \
    return {StoredFormat::format, glyph, {kravalon_picture_##name, kravalon_picture_##name##_end}};
#define KRAVALON_PHOTO(name) KRAVALON_CASE(name, Jpeg, false)
#define KRAVALON_DRAWING(name) KRAVALON_CASE(name, PackedBmp, false)
#define KRAVALON_GLYPH(name) KRAVALON_CASE(name, PackedBmp, true)
  switch (e) {
    KRAVALON_PICTURES(KRAVALON_PHOTO, KRAVALON_DRAWING, KRAVALON_GLYPH)
    default: return {};
  }
#undef KRAVALON_CASE
#undef KRAVALON_PHOTO
#undef KRAVALON_DRAWING
#undef KRAVALON_GLYPH
}

std::span<const std::uint8_t> storedWindowIcon() {
  return {kravalon_window_icon, kravalon_window_icon_end};
}

}  // namespace kravalon
