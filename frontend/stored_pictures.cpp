// Every picture and item glyph of the window, built into the program.
#include <span>

#include "frontend/embed.h"
#include "frontend/pictures.h"

#define PICTURE(name, file) KRAVALON_EMBED(kravalon_picture_##name, KRAVALON_PICTURES_DIR file)

PICTURE(Kabinet, "Kabinet.jpg")
PICTURE(Videoucebna, "Videoucebna.jpg")
PICTURE(Myslivna, "Myslivna.jpg")
PICTURE(Elektro, "Elektro.jpg")
PICTURE(Rucni, "Rucni.jpg")
PICTURE(MalaTEV, "MalaTEV.jpg")
PICTURE(Sklep, "Sklep.jpg")
PICTURE(Reditelna, "Reditelna.jpg")
PICTURE(Cad, "Cad.jpg")
PICTURE(Laborky, "Laborky.jpg")
PICTURE(A2, "A2.jpg")
PICTURE(VYT16, "VYT16.jpg")
PICTURE(Bufet, "Bufet.jpg")
PICTURE(Posilovna, "Posilovna.jpg")
PICTURE(VelkaTEV, "VelkaTEV.jpg")
PICTURE(Skolnik, "Skolnik.jpg")
PICTURE(KastlikA, "KastlikA.jpg")
PICTURE(KastlikB, "KastlikB.jpg")
PICTURE(Image1, "Image1.bmp")
PICTURE(Image2, "Image2.bmp")
PICTURE(Hrubomil, "Hrubomil.bmp")
PICTURE(Ohen, "Ohen.bmp")
PICTURE(Naboje, "Naboje.bmp")
PICTURE(Penize, "Penize.bmp")
PICTURE(Bulka, "Bulka.bmp")
PICTURE(Zapalovac, "Zapalovac.bmp")
PICTURE(Mic, "Mic.bmp")
PICTURE(Tridnice, "Tridnice.bmp")
PICTURE(Puska, "Puska.bmp")
PICTURE(Bysta, "Bysta.bmp")
PICTURE(Olej, "Olej.bmp")
KRAVALON_EMBED(kravalon_window_icon, KRAVALON_PICTURES_DIR "icon32.bmp")

namespace kravalon {

std::span<const std::uint8_t> storedPicture(El e) {
#define CASE(name) \
  case El::name: \
    return {kravalon_picture_##name, kravalon_picture_##name##_end};
  switch (e) {
    CASE(Kabinet)
    CASE(Videoucebna)
    CASE(Myslivna)
    CASE(Elektro)
    CASE(Rucni)
    CASE(MalaTEV)
    CASE(Sklep)
    CASE(Reditelna)
    CASE(Cad)
    CASE(Laborky)
    CASE(A2)
    CASE(VYT16)
    CASE(Bufet)
    CASE(Posilovna)
    CASE(VelkaTEV)
    CASE(Skolnik)
    CASE(KastlikA)
    CASE(KastlikB)
    CASE(Image1)
    CASE(Image2)
    CASE(Hrubomil)
    CASE(Ohen)
    CASE(Naboje)
    CASE(Penize)
    CASE(Bulka)
    CASE(Zapalovac)
    CASE(Mic)
    CASE(Tridnice)
    CASE(Puska)
    CASE(Bysta)
    CASE(Olej)
    default:
      return {};
  }
#undef CASE
}

std::span<const std::uint8_t> storedWindowIcon() {
  return {kravalon_window_icon, kravalon_window_icon_end};
}

}  // namespace kravalon
