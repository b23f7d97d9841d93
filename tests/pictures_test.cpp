// The pictures carried in the program: all there, the right sizes and
// colours, decoded when shown and kept only while they may be shown again
// soon, and damaged data left empty rather than ending the game.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "game/engine/okno.h"
#include "game/world/places.h"
#include "session/draw/pictures.h"
#include "session/draw/renderer.h"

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

std::span<const std::uint8_t> bytesOf(El e) { return storedPicture(e).bytes; }

std::vector<std::uint8_t> sourceFile(const std::string& name) {
  std::ifstream f(std::string(KRAVALON_PICTURES_DIR) + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// One cache asked for everything in turn, so each large picture lands in a
// buffer a different one (larger or smaller) was decoded into before.
TEST(Pictures, EveryPictureDecodesAtItsSizeThroughTheCacheAsAlone) {
  EmbeddedPictures pictures;
  for (const Expected& e : expectations()) {
    SCOPED_TRACE(nameOf(e.element));
    const Bitmap* b = pictures.picture(e.element);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, e.width);
    EXPECT_EQ(b->height, e.height);
    if (e.bottomLeft) {
      EXPECT_EQ(b->at(0, b->height - 1) & 0xFFFFFF, e.bottomLeft);
    }
    Bitmap alone;
    const StoredPicture stored = storedPicture(e.element);
    if (stored.format == StoredFormat::Jpeg) {
      ASSERT_TRUE(decodeJpeg(stored.bytes, alone));
    } else {
      // The packed drawing is exactly the BMP file it was packed from.
      ASSERT_TRUE(decodeBmp(sourceFile(std::string(nameOf(e.element)) + ".bmp"), alone));
    }
    EXPECT_TRUE(b->pixels == alone.pixels);
  }
  // Elements that are not pictures have none.
  EXPECT_EQ(pictures.picture(El::Texty), nullptr);
  EXPECT_EQ(pictures.picture(El::Place9), nullptr);
  EXPECT_TRUE(decodeBmp(storedWindowIcon()).has_value());
}

// A 16x16 RGB picture as a JPEG file at full quality, without chroma
// subsampling.
std::vector<std::uint8_t> encodeJpeg16(std::vector<std::uint8_t>& rgb) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &jpeg, &size);
  cinfo.image_width = cinfo.image_height = 16;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 100, TRUE);
  for (int i = 0; i < cinfo.num_components; ++i)
    cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < 16) {
    JSAMPROW row = &rgb[cinfo.next_scanline * 48];
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<std::uint8_t> file(jpeg, jpeg + size);
  std::free(jpeg);
  return file;
}

// libjpeg-turbo writes the four bytes of a pixel in the order it is asked
// for; a wrong order or a wrong row length shows as swapped colours or
// quarters. A 16x16 picture in four colours, stored at full quality.
TEST(Pictures, PhotographPixelsAreRgbWithTheTopByteFilled) {
  const Rgb quarters[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {255, 255, 255}}};
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const Rgb c = quarters[y / 8][x / 8];
      rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
  const auto b = decodeJpeg(encodeJpeg16(rgb));
  ASSERT_TRUE(b.has_value());
  for (int qy = 0; qy < 2; ++qy)
    for (int qx = 0; qx < 2; ++qx) {
      const std::uint32_t p = b->at(qx * 8 + 4, qy * 8 + 4);
      const Rgb want = quarters[qy][qx], got = unpack(p);
      EXPECT_EQ(p >> 24, 0xFFu);
      EXPECT_NEAR(got.r, want.r, 3) << qx << "," << qy;
      EXPECT_NEAR(got.g, want.g, 3) << qx << "," << qy;
      EXPECT_NEAR(got.b, want.b, 3) << qx << "," << qy;
    }
}

// The game, its pictures and the renderer, walked through the places with
// the handlers a player's clicks run.
class PictureWalk : public ::testing::Test {
 protected:
  FixedAnswer no{false};
  TOkno game{no};
  EmbeddedPictures pictures;
  Renderer renderer{&pictures};
  Framebuffer fb;

  void SetUp() override {
    game.FormCreate();
    game.okno.hide(El::VAROVANI);
    game.okno.show(El::PlanB);
    game.stav.Misto = kPlanB;
    draw();
  }
  void draw() { renderer.draw(game.okno, {}, fb); }
  // From the plan, through the other plan if the place is in the other building.
  void enter(std::int32_t place) {
    const Place& p = *placeWithCode(place);
    if (game.stav.Misto != planCode(p.building)) {
      game.fire(p.building == Building::A ? Handler::NaPlanAClick : Handler::NaPlanBClick);
      draw();
    }
    game.fire(def(p.hotSpot).click);
    draw();
    ASSERT_EQ(game.stav.Misto, place);
  }
  // A right press on the photograph goes back to the plan.
  void leave() {
    game.fire(def(placeWithCode(game.stav.Misto)->picture).press, {.ssRight = true});
    draw();
    ASSERT_LT(game.stav.Misto, 0);
  }
};

TEST_F(PictureWalk, NothingIsDecodedBeforeItIsShown) {
  EXPECT_EQ(pictures.decodes(El::Image2), 1);
  EXPECT_EQ(pictures.decodes(El::Rucni), 0);
  EXPECT_EQ(pictures.decodes(El::Image1), 0);
}

// A large picture is held only while it is shown: in a place, its
// photograph; back on the plan, the plan. Each is decoded again when it
// comes back, and what is drawn is the photograph itself, without the top
// byte the decoder writes.
TEST_F(PictureWalk, OnlyTheShownLargePicturesAreHeld) {
  for (int visit = 0; visit < 3; ++visit) {
    enter(6);
    EXPECT_EQ(pictures.held(), 1);
    leave();
    EXPECT_EQ(pictures.held(), 1);
  }
  EXPECT_EQ(pictures.decodes(El::Rucni), 3);
  EXPECT_EQ(pictures.decodes(El::Image2), 4);
  EXPECT_EQ(pictures.decodes(El::Sklep), 0);
  enter(6);
  const Rect scene = windowRect(El::Rucni);
  EXPECT_EQ(fb.at(scene.x, scene.y), pictures.picture(El::Rucni)->at(0, 0) & 0xFFFFFF);
}

// The cabinet shows its open lid over the closed one: both photographs stay
// decoded, once each, for as long as the place is shown, however often it
// is drawn.
TEST_F(PictureWalk, TheCabinetsTwoPhotographsAreHeldTogether) {
  enter(18);
  game.stav[Flag::SmiTridnici] = true;
  game.KastlikAMouseDown({.ssLeft = true});
  draw();
  ASSERT_TRUE(game.okno.visible(El::KastlikB));
  while (game.okno.timerEnabled()) {  // let the exchange run out
    game.DesetinyTimer();
    draw();
  }
  for (El e : {El::KastlikA, El::KastlikB}) EXPECT_EQ(pictures.decodes(e), 1) << nameOf(e);
  EXPECT_EQ(pictures.held(), 2);
  leave();
  EXPECT_EQ(pictures.held(), 1) << "the plan of building A";
}

// A tour of every place never holds more than what one screen shows, and a
// picture decoded again gives the same pixels.
TEST_F(PictureWalk, ATourOfEveryPlaceHoldsOnlyWhatIsShown) {
  const Rect scene = windowRect(El::Kabinet);
  enter(2);
  const std::uint32_t corner = fb.at(scene.x, scene.y);
  leave();
  for (std::int32_t place = 3; place <= 18; ++place) {
    enter(place);
    EXPECT_EQ(pictures.held(), 1) << place;
    leave();
  }
  enter(2);
  EXPECT_EQ(pictures.decodes(El::Kabinet), 2);
  EXPECT_EQ(fb.at(scene.x, scene.y), corner);
}

// Stored pictures that cannot be decoded: Rucni's photograph cut off in its
// headers, and the plan of building B without the last byte of its checksum.
StoredPicture damagedRucniAndPlanB(El e) {
  StoredPicture s = storedPicture(e);
  if (e == El::Rucni) s.bytes = s.bytes.first(100);
  if (e == El::Image2) s.bytes = s.bytes.first(s.bytes.size() - 1);
  return s;
}

// A picture that fails is drawn empty, once tried is not tried again, and
// takes no place in the cache; the game and the other pictures go on.
TEST(Pictures, ARefusedPictureIsDrawnEmptyAndNotRetried) {
  FixedAnswer no{false};
  TOkno game{no};
  game.FormCreate();
  game.okno.hide(El::VAROVANI);
  EmbeddedPictures pictures(damagedRucniAndPlanB);
  Renderer renderer(&pictures);
  Framebuffer fb;
  game.okno.show(El::PlanB);
  game.stav.Misto = kPlanB;
  for (int visit = 0; visit < 3; ++visit) {
    renderer.draw(game.okno, {}, fb);
    game.Place6Click();
    renderer.draw(game.okno, {}, fb);
    game.RucniMouseDown({.ssRight = true});
  }
  EXPECT_EQ(pictures.decodes(El::Rucni), 1);
  EXPECT_EQ(pictures.decodes(El::Image2), 1);
  EXPECT_EQ(pictures.picture(El::Rucni), nullptr);
  EXPECT_EQ(pictures.held(), 0);
  game.Place6Click();
  renderer.draw(game.okno, {}, fb);
  const Rect scene = windowRect(El::Rucni);
  EXPECT_EQ(fb.rgb(scene.x + 10, scene.y + 10), def(El::Panel6).colour);
  game.NaPlanAClick();
  renderer.draw(game.okno, {}, fb);
  EXPECT_EQ(pictures.held(), 1) << "the plan of building A";
}

std::vector<std::uint8_t> garble(std::span<const std::uint8_t> from, std::size_t start) {
  std::vector<std::uint8_t> g(from.begin(), from.end());
  for (std::size_t i = start; i < g.size(); i += 7) g[i] ^= 0x5A;
  return g;
}

// A truncated or garbled photograph either decodes to something of its
// size (libjpeg pads what is missing) or is refused; it never ends us.
TEST(Pictures, DamagedPhotographsAreRefusedNotFatal) {
  auto jpeg = bytesOf(El::Kabinet);
  ASSERT_GT(jpeg.size(), 1000u);
  for (const auto& data : {std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 600),
                           garble(jpeg, 200)}) {
    auto b = decodeJpeg(data);
    if (b) {
      EXPECT_EQ(b->width * b->height, 320 * 240);
    }
  }
  EXPECT_FALSE(decodeJpeg(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0}));
  EXPECT_FALSE(decodeJpeg(std::span<const std::uint8_t>{}));
}

TEST(Pictures, DamagedBitmapsAreRefused) {
  auto bmp = sourceFile("Mic.bmp");
  std::vector<std::uint8_t> shortBmp(bmp.begin(), bmp.begin() + 100);
  std::vector<std::uint8_t> hugeBmp = bmp;
  hugeBmp[18 + 2] = 0x7F;  // width in the millions
  std::vector<std::uint8_t> paletted = bmp;
  paletted[28] = 8;
  for (const auto* data : {&shortBmp, &hugeBmp, &paletted})
    EXPECT_FALSE(decodeBmp(*data).has_value());
  EXPECT_TRUE(decodeBmp(bmp).has_value());
}

// A packed drawing is all there with its checksum right, or refused; a
// refusal also empties the buffer it was decoding into.
TEST(Pictures, DamagedPackedDrawingsAreRefusedAndLeaveNothing) {
  auto jpeg = bytesOf(El::Kabinet);
  auto bmp = sourceFile("Mic.bmp");
  auto packed = bytesOf(El::Ohen);
  ASSERT_EQ(storedPicture(El::Ohen).format, StoredFormat::PackedBmp);
  std::vector<std::uint8_t> badChecksum(packed.begin(), packed.end());
  badChecksum.back() ^= 1;
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } refused[] = {
      {"cut short", {packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)}},
      {"without its checksum", {packed.begin(), packed.end() - 4}},
      {"wrong checksum", badChecksum},
      {"garbled", garble(packed, 40)},
      {"not zlib at all", bmp},
      {"empty", {}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    Bitmap b = *decodeJpeg(jpeg);
    EXPECT_FALSE(decodePackedBmp(c.bytes, b));
    EXPECT_EQ(b.width, 0);
    EXPECT_TRUE(b.pixels.empty());
  }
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
