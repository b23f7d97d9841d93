// The pictures carried in the program: all there, the right sizes, decoded
// once, and damaged data left empty rather than ending the game.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "frontend/pictures.h"
#include "frontend/renderer.h"
#include "game/engine/okno.h"

// Allocations still alive, so a test sees a leak without the leak checker of
// a sanitizer build. Kept out of line: inlined, the compiler pairs the
// malloc and free inside them with the callers' new and delete and warns.
namespace {
std::atomic<long> gLiveAllocations{0};
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) {
    ++gLiveAllocations;
    return p;
  }
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
  if (p) --gLiveAllocations;
  std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}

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
    std::optional<bool> ask(std::string_view, std::string_view) override { return false; }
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
  game.stav.Misto = -1;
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

// A grey 8x8 photograph of headers only: quantisation and Huffman tables,
// the frame (0xC0 sequential, 0xC2 progressive), the given number of empty
// scans and then `tail`. libjpeg fills what the scans lack with grey.
std::vector<std::uint8_t> headerOnlyJpeg(std::uint8_t frame, int scans,
                                         std::vector<std::uint8_t> tail = {0xFF, 0xD9}) {
  std::vector<std::uint8_t> j = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
  j.insert(j.end(), 64, 1);
  j.insert(j.end(), {0xFF, frame, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0});
  // One DC code of one bit; the empty scans never use it.
  j.insert(j.end(), {0xFF, 0xC4, 0, 20, 0x00, 1});
  j.insert(j.end(), 15, 0);
  j.push_back(0);
  const std::uint8_t last = frame == 0xC0 ? 63 : 0;  // progressive: DC only
  for (int i = 0; i < scans; ++i) j.insert(j.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, last, 0});
  j.insert(j.end(), tail.begin(), tail.end());
  return j;
}

// Inputs the decoder once mishandled; each must come back as expected and
// leave no allocation behind.
TEST(Pictures, HostileJpegsAreRefusedCleanly) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool decodes;
  };
  const Case cases[] = {
      {"the fixture itself decodes", headerOnlyJpeg(0xC0, 1), true},
      // An error while the rows are read jumped past the row buffer's
      // destructor and leaked it.
      {"bad table after the rows", headerOnlyJpeg(0xC0, 1, {0xFF, 0xC4, 0, 3, 0, 0xFF, 0xD9}),
       false},
      {"second frame after the rows", headerOnlyJpeg(0xC0, 1, {0xFF, 0xC0, 0, 2, 0xFF, 0xD9}),
       false},
      // Every scan walks the whole frame, so their number is what bounds
      // the time a small file can cost.
      {"progressive, scans at the limit", headerOnlyJpeg(0xC2, 100), true},
      {"progressive, one scan too many", headerOnlyJpeg(0xC2, 101), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long before = gLiveAllocations;
    const bool decoded = decodeJpeg(c.bytes).has_value();
    const long leaked = gLiveAllocations - before;
    EXPECT_EQ(decoded, c.decodes);
    EXPECT_EQ(leaked, 0);
  }
}

}  // namespace
}  // namespace kravalon
