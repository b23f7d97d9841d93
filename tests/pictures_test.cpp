// The pictures carried in the program: all there, the right sizes, decoded
// once, and damaged data left empty rather than ending the game.
#include <gtest/gtest.h>

#include <vector>

#include "app/pictures.h"
#include "app/renderer.h"
#include "engine/okno.h"

namespace kravalon {
namespace {

struct Expected {
  El element;
  int width, height;
  std::uint32_t bottomLeft;  // for glyphs: the colour that lets the strip through
};

const std::vector<Expected>& expectations() {
  static const std::vector<Expected> kAll = [] {
    std::vector<Expected> v;
    for (El e : {El::Kabinet, El::Videoucebna, El::Myslivna, El::Elektro, El::Rucni, El::MalaTEV,
                 El::Sklep, El::Reditelna, El::Cad, El::Laborky, El::A2, El::VYT16, El::Bufet,
                 El::Posilovna, El::VelkaTEV, El::Skolnik, El::KastlikA, El::KastlikB,
                 El::Image1, El::Image2, El::Ohen})
      v.push_back({e, 320, 240, 0});
    v.push_back({El::Hrubomil, 102, 107, 0});
    v.push_back({El::Naboje, 48, 48, 0xFFFFFF});
    v.push_back({El::Penize, 48, 48, 0xFFFFFF});
    v.push_back({El::Bulka, 74, 48, 0xFFFFFF});
    v.push_back({El::Zapalovac, 19, 48, 0xEEEEED});
    v.push_back({El::Mic, 47, 48, 0xFFFFFF});
    v.push_back({El::Tridnice, 43, 48, 0xFBFDFB});
    v.push_back({El::Puska, 111, 48, 0xFFFFFF});
    v.push_back({El::Bysta, 24, 48, 0xFFFFFF});
    v.push_back({El::Olej, 30, 49, 0xFFFFFF});
    return v;
  }();
  return kAll;
}

TEST(Pictures, EveryPictureDecodesAtItsSize) {
  EmbeddedPictures pictures;
  for (const Expected& e : expectations()) {
    SCOPED_TRACE(nameOf(e.element));
    const Bitmap* b = pictures.picture(e.element);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, e.width);
    EXPECT_EQ(b->height, e.height);
    if (e.bottomLeft) {
      EXPECT_EQ(b->at(0, b->height - 1), e.bottomLeft);
    }
  }
  // Elements that are not pictures have none.
  EXPECT_EQ(pictures.picture(El::Texty), nullptr);
  EXPECT_EQ(pictures.picture(El::Place9), nullptr);
  EXPECT_TRUE(decodeBmp(storedWindowIcon()).has_value());
}

TEST(Pictures, APhotographIsDecodedOnceHoweverOftenItIsShown) {
  class NoQuestions : public YesNo {
    bool ask(std::string_view, std::string_view) override { return false; }
  } no;
  TOkno game(no);
  game.FormCreate();
  game.okno.hide(El::VAROVANI);
  EmbeddedPictures pictures;
  Renderer renderer(&pictures);
  Framebuffer fb;
  renderer.draw(game.okno, {}, fb);
  EXPECT_EQ(pictures.decodes(El::Rucni), 0) << "nothing is decoded before it is shown";
  game.okno.show(El::PlanB);
  game.Misto = -1;
  for (int visit = 0; visit < 5; ++visit) {
    game.Place6Click();
    renderer.draw(game.okno, {}, fb);
    game.RucniMouseDown({.ssRight = true});
    renderer.draw(game.okno, {}, fb);
  }
  EXPECT_EQ(pictures.decodes(El::Rucni), 1);
  EXPECT_EQ(pictures.decodes(El::Sklep), 0);
  // And what is drawn is the photograph's own top-left corner.
  game.Place6Click();
  renderer.draw(game.okno, {}, fb);
  const Rect scene = windowRect(El::Rucni);
  EXPECT_EQ(fb.at(scene.x, scene.y), pictures.picture(El::Rucni)->at(0, 0));
}

TEST(Pictures, DamagedDataIsRefusedNotFatal) {
  auto jpeg = storedPicture(El::Kabinet);
  auto bmp = storedPicture(El::Mic);
  ASSERT_GT(jpeg.size(), 1000u);
  std::vector<std::uint8_t> truncated(jpeg.begin(), jpeg.begin() + 600);
  std::vector<std::uint8_t> garbled(jpeg.begin(), jpeg.end());
  for (std::size_t i = 200; i < garbled.size(); i += 7) garbled[i] ^= 0x5A;
  std::vector<std::uint8_t> notJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0};
  // A truncated or garbled photograph either decodes to something of its
  // size (libjpeg pads what is missing) or is refused; it never ends us.
  for (const auto* data : {&truncated, &garbled}) {
    auto b = decodeJpeg(*data);
    if (b) {
      EXPECT_EQ(b->width * b->height, 320 * 240);
    }
  }
  EXPECT_FALSE(decodeJpeg(notJpeg).has_value());
  EXPECT_FALSE(decodeJpeg({}).has_value());

  std::vector<std::uint8_t> shortBmp(bmp.begin(), bmp.begin() + 100);
  std::vector<std::uint8_t> hugeBmp(bmp.begin(), bmp.end());
  hugeBmp[18 + 2] = 0x7F;  // width in the millions
  std::vector<std::uint8_t> paletted(bmp.begin(), bmp.end());
  paletted[28] = 8;
  for (const auto* data : {&shortBmp, &hugeBmp, &paletted})
    EXPECT_FALSE(decodeBmp(*data).has_value());
  EXPECT_TRUE(decodeBmp(bmp).has_value());
}

}  // namespace
}  // namespace kravalon
