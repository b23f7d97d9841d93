// Every picture and item glyph of the window, built into the program.
#include <span>

#include "frontend/embed.h"
#include "frontend/pictures.h"

// The element each stored file belongs to: the one list both the embedding
// and the lookup are made from.
// clang-format off
#define KRAVALON_PICTURES(X)                                                        \
  X(Kabinet, "Kabinet.jpg") X(Videoucebna, "Videoucebna.jpg")                       \
  X(Myslivna, "Myslivna.jpg") X(Elektro, "Elektro.jpg") X(Rucni, "Rucni.jpg")       \
  X(MalaTEV, "MalaTEV.jpg") X(Sklep, "Sklep.jpg") X(Reditelna, "Reditelna.jpg")     \
  X(Cad, "Cad.jpg") X(Laborky, "Laborky.jpg") X(A2, "A2.jpg") X(VYT16, "VYT16.jpg") \
  X(Bufet, "Bufet.jpg") X(Posilovna, "Posilovna.jpg") X(VelkaTEV, "VelkaTEV.jpg")   \
  X(Skolnik, "Skolnik.jpg") X(KastlikA, "KastlikA.jpg") X(KastlikB, "KastlikB.jpg") \
  X(Image1, "Image1.bmp") X(Image2, "Image2.bmp") X(Hrubomil, "Hrubomil.bmp")       \
  X(Ohen, "Ohen.bmp") X(Naboje, "Naboje.bmp") X(Penize, "Penize.bmp")               \
  X(Bulka, "Bulka.bmp") X(Zapalovac, "Zapalovac.bmp") X(Mic, "Mic.bmp")             \
  X(Tridnice, "Tridnice.bmp") X(Puska, "Puska.bmp") X(Bysta, "Bysta.bmp")           \
  X(Olej, "Olej.bmp")
// clang-format on

#define KRAVALON_EMBED_PICTURE(name, file) \
  KRAVALON_EMBED(kravalon_picture_##name, KRAVALON_PICTURES_DIR file)
KRAVALON_PICTURES(KRAVALON_EMBED_PICTURE)
#undef KRAVALON_EMBED_PICTURE
KRAVALON_EMBED(kravalon_window_icon, KRAVALON_PICTURES_DIR "icon32.bmp")

namespace kravalon {

std::span<const std::uint8_t> storedPicture(El e) {
#define KRAVALON_PICTURE_CASE(name, file) \
  case El::name: return {kravalon_picture_##name, kravalon_picture_##name##_end};
  switch (e) {
    KRAVALON_PICTURES(KRAVALON_PICTURE_CASE)
    default: return {};
  }
#undef KRAVALON_PICTURE_CASE
}

std::span<const std::uint8_t> storedWindowIcon() {
  return {kravalon_window_icon, kravalon_window_icon_end};
}

}  // namespace kravalon
