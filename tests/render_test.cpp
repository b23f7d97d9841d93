// What the window shows: pixel probes of the screens a player meets and
// golden images of whole screens, in Czech and in English (whether every
// text fits its element is tests/texts_test.cpp).
//
// The golden images live in tests/golden/. After a deliberate change of the
// look, rewrite them with KRAVALON_REWRITE_GOLDEN=1 and look at each before
// committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/engine/okno.h"
#include "game/script/catalogue.h"
#include "game/script/texts.h"
#include "session/aids/texts.h"
#include "session/draw/renderer.h"
#include "session/session.h"
#include "tools/png.h"

namespace kravalon {
namespace {

// The face colour of the window itself, seen where a container that would cover it is hidden.
constexpr Rgb kFace{212, 208, 200};
// Marks the top and left edges of sunken bevels, and the bottom and right edges of a raised
// button.
constexpr Rgb kShadow{128, 128, 128};

// Pictures made up on the spot, so that tests see where and how they land.
class FakePictures : public PictureSource {
 public:
  // Looked up at each call, so a test may add or replace a picture after the renderer has been
  // built and see it in its next render().
  std::map<El, Bitmap> bitmaps;
  const Bitmap* picture(El e) override {
    auto it = bitmaps.find(e);
    // The pointer goes straight into the map. Adding other elements leaves it valid, while
    // assigning to the same element replaces what it points at. An element without an entry yields
    // null, which stands for no picture.
    return it == bitmaps.end() ? nullptr : &it->second;
  }
};

// A bitmap of one colour, stored as w * h packed pixels in a single run. Pixel (x, y) is therefore
// at index y * w + x, which the glyph test relies on when it paints over some of them.
Bitmap solid(int w, int h, Rgb c) {
  return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), pack(c))};
}

// The smallest rectangle holding every pixel inside `within` that differs
// from `background`; empty when there is none.
Rect inkBounds(const Framebuffer& fb, Rect within, Rgb background) {
  // The bounds start inside out, so the first differing pixel sets all four. For a 10 by 5 area at
  // 0,0 they begin as x0 = 10, y0 = 5, x1 = -1, y1 = -1; a lone pixel at 3,2 turns them into 3, 2,
  // 3, 2.
  int x0 = within.x + within.w, y0 = within.y + within.h, x1 = within.x - 1, y1 = within.y - 1;
  for (int y = within.y; y < within.y + within.h; ++y)
    for (int x = within.x; x < within.x + within.w; ++x)
      if (fb.rgb(x, y) != background) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // Still inside out means that no pixel differed. An area without width or height ends here as
  // well, since the loops never run.
  if (x1 < x0) return {};
  // x1 and y1 are the last differing column and row, hence the + 1: columns 3 to 7 make a width of
  // 5.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Holds when inkBounds finds nothing of another colour. It holds for an empty rectangle too, so a
// probe with a wrong size of zero would pass without testing anything.
bool allOf(const Framebuffer& fb, Rect r, Rgb c) { return inkBounds(fb, r, c).w == 0; }

// Holds a game, its window model and a renderer with made-up pictures, built anew for each test,
// so nothing a test shows, hides or hovers reaches the next one. The order of the members matters:
// noAnswer must exist before the game that is built with it, and the pictures stand before the
// renderer that gets their address.
class RenderTest : public ::testing::Test {
 protected:
  FixedAnswer noAnswer{false};
  TOkno game{noAnswer};
  // Another name for the game's own model, not a copy: what a test changes here is what the game's
  // handlers see, and the other way round.
  WindowModel& okno = game.okno;
  FakePictures pictures;
  Renderer renderer{&pictures};
  UiState ui;
  Framebuffer fb;

  // Leaves the game as it stands at the start, with the notice over the whole window. Tests of
  // anything behind it must hide El::VAROVANI first.
  void SetUp() override { game.FormCreate(); }
  // Changes to okno or ui reach fb only through this call, so a test that probes after a change
  // has to render again.
  void render() { renderer.draw(okno, ui, fb); }
  Rgb at(int x, int y) const { return fb.rgb(x, y); }
};

// [SECTION] The first sight ------------------------------------------------

TEST_F(RenderTest, NoticeCoversTheWholeWindowAtStart) {
  // The window is 480 by 337, so 479,336 below is its last pixel.
  render();
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(479, 336), kWhite);
  EXPECT_EQ(at(160, 140), kWhite) << "nothing of the scene area shows through";

  // The heading and the first line are there.
  EXPECT_GT(inkBounds(fb, windowRect(El::UPO), kWhite).h, 20);
  // Lower bounds on the size of the ink are enough to tell written text from a blank area, and
  // they don't tie the test to exact glyph widths.
  EXPECT_GT(inkBounds(fb, windowRect(El::Label41), kWhite).w, 250);

  // Each check box: a sunken white box, nothing ticked, the continue button
  // not yet there.
  for (El box : {El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4}) {
    Rect r = windowRect(box);
    // The box is 13 by 13 and starts two rows below the top of its element. Counted from its
    // corner, the outer ring lies at 0 and 12, the inner ring at 1 and 11, and the 9 by 9 inside
    // at 2 to 10.
    int top = r.y + 2;
    SCOPED_TRACE(std::string(nameOf(box)));
    EXPECT_EQ(at(r.x, top), kShadow);
    EXPECT_EQ(at(r.x + 12, top + 12), kWhite);
    EXPECT_EQ(at(r.x + 1, top + 1), (Rgb{64, 64, 64}));
    EXPECT_TRUE(allOf(fb, {r.x + 2, top + 2, 9, 9}, kWhite));
  }
  // The button lies on the white notice, so a single pixel of frame or caption would show up here.
  EXPECT_TRUE(allOf(fb, windowRect(El::Button1), kWhite));
}

TEST_F(RenderTest, CheckMarkAndFocusRectangleOnTheNotice) {
  okno.setChecked(El::CheckBox2, true);
  ui.focused = El::CheckBox3;
  render();
  Rect two = windowRect(El::CheckBox2), three = windowRect(El::CheckBox3);
  // The inside of the box: two rows down to the box and two more past its rings give two.y + 4.
  // The tick is expected one pixel further in, 7 by 7.
  Rect tick = inkBounds(fb, {two.x + 2, two.y + 4, 9, 9}, kWhite);
  EXPECT_EQ(tick, (Rect{two.x + 3, two.y + 5, 7, 7}));
  // The dotted rectangle hugs the caption: its top row alternates.
  Rect dotted = inkBounds(fb, {three.x + 14, three.y, three.w - 14, three.h}, kWhite);
  // Makes sure that there is a row to walk along. With nothing drawn the loop below would have no
  // steps and pass.
  ASSERT_GT(dotted.w, 100);
  // Each pixel is compared with its right neighbour, so the loop stops one short of the end to
  // stay on the rectangle.
  for (int x = dotted.x; x + 1 < dotted.x + dotted.w; ++x)
    EXPECT_NE(at(x, dotted.y), at(x + 1, dotted.y)) << x;
  // The top row of an unfocused caption holds no ink of its own, so a focus rectangle drawn there
  // would be the only thing to colour it.
  EXPECT_TRUE(allOf(fb, {two.x + 14, two.y, two.w - 14, 1}, kWhite)) << "only the focused one";
}

// For tests that only look at the plain window: the notice is already hidden and the frame drawn,
// so they can probe fb at once.
class BehindTheNotice : public RenderTest {
 protected:
  // This replaces the base SetUp, so it has to call it; otherwise FormCreate would not run.
  void SetUp() override {
    RenderTest::SetUp();
    okno.hide(El::VAROVANI);
    render();
  }
};

TEST_F(BehindTheNotice, RegionsHaveTheirColoursAndBevels) {
  struct Probe {
    const char* what;
    int x, y;
    Rgb colour;
  };
  // clang-format off
  const Probe probes[] = {
    {"top bar between its buttons",        240,  12, kWhite},
    {"scene area inside",                  160, 145, kBlack},
    {"scene bevel, top-left corner",         0,  25, kShadow},
    {"scene bevel, top edge",              200,  25, kShadow},
    {"scene bevel, left edge",               0, 200, kShadow},
    {"scene bevel, right edge",            319, 100, kWhite},
    {"scene bevel, bottom edge",           100, 264, kWhite},
    {"scene bevel, top-right corner",      319,  25, kWhite},
    {"scene area just inside the bevel",     1,  26, kBlack},
    {"question panel",                     400, 145, kBlack},
    {"question panel's left column",       320,  26, kBlack},
    {"message line, left end",               1, 266, kYellow},
    {"message line, right end",            479, 284, kYellow},
    {"strip bevel, top-left",                0, 285, kShadow},
    {"strip bevel, top edge",              240, 285, kShadow},
    {"strip bevel, bottom edge",           240, 336, kWhite},
    {"strip bevel, right edge",            479, 300, kWhite},
    {"strip inside",                         1, 286, kWhite},
  };
  // clang-format on
  for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), p.colour) << p.what;
  // The inside of the strip without its bevel: columns 1 to 478 and rows 286 to 335, one pixel in
  // from the edges at 0, 479, 285 and 336.
  EXPECT_TRUE(allOf(fb, {1, 286, 478, 50}, kWhite)) << "no item is carried yet";
  // Columns 321 to 479 and rows 25 to 264, searched in full, so that even a single pixel of a
  // question would be found.
  EXPECT_TRUE(allOf(fb, {321, 25, 159, 240}, kBlack)) << "no question yet";
}

TEST_F(BehindTheNotice, WelcomeLineIsCentredOnTheYellowBand) {
  Rect band = windowRect(El::Texty);
  Rect ink = inkBounds(fb, band, kYellow);
  ASSERT_GT(ink.w, 100);
  // Compares the left margin with the right one. On a band 480 wide, ink at 100 with a width of
  // 276 leaves 100 and 104, a difference of 4, which is within the 8 allowed. The next line does
  // the same for top and bottom.
  EXPECT_LE(std::abs((ink.x - band.x) - (band.x + band.w - ink.x - ink.w)), 8);
  EXPECT_LE(std::abs((ink.y - band.y) - (band.y + band.h - ink.y - ink.h)), 4);
  // Every coloured pixel is the narrator's grey: no smoothing.
  for (int y = ink.y; y < ink.y + ink.h; ++y)
    for (int x = ink.x; x < ink.x + ink.w; ++x)
      ASSERT_TRUE(at(x, y) == kYellow || at(x, y) == kNarrator) << x << "," << y;
}

TEST_F(BehindTheNotice, TopBarButtonsShowTheirCaptionsOnly) {
  for (El b : {El::NewGame, El::HowTo}) {
    Rect r = windowRect(b);
    Rect ink = inkBounds(fb, r, kWhite);
    SCOPED_TRACE(std::string(nameOf(b)));
    // Ensures a caption was found at all; the two margin checks say nothing about an empty
    // rectangle.
    EXPECT_GT(ink.w, 60);
    // Together with the next check this keeps two columns blank at either side, where the frame of
    // a hovered button would be.
    EXPECT_GT(ink.x, r.x + 1) << "no frame at rest";
    EXPECT_LT(ink.x + ink.w, r.x + r.w - 1);
  }
}

// [SECTION] Flat buttons, containers, captions, pictures -------------------

TEST_F(RenderTest, HotSpotFrameFollowsHoverAndPress) {
  okno.hide(El::VAROVANI);
  okno.show(El::PlanA);
  // Place12 lies on the plan, so it can be seen only once the plan itself is shown.
  Rect r = windowRect(El::Place12);
  struct Case {
    const char* state;
    bool hovered, pressed;
    Rgb topLeft, bottomRight;
  };
  // Hovering raises the button, light at the top left and dark at the bottom right; pressing swaps
  // the two. At rest both take the white of the plan, which means no frame.
  const Case cases[] = {
      {"at rest", false, false, kWhite, kWhite},
      {"hovered", true, false, kWhite, kShadow},
      {"pressed", true, true, kShadow, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Both fields are set in every round, to nothing where the case says so, because ui keeps its
    // values from one round to the next.
    ui.hovered = c.hovered ? std::optional(El::Place12) : std::nullopt;
    ui.pressed = c.pressed ? std::optional(El::Place12) : std::nullopt;
    render();
    EXPECT_EQ(at(r.x, r.y), c.topLeft);
    // The side edges are probed one pixel away from the bottom-left and top-right corners. Those
    // corners, where the light and dark edges meet, are left out.
    EXPECT_EQ(at(r.x, r.y + r.h - 2), c.topLeft);
    EXPECT_EQ(at(r.x + r.w - 1, r.y + r.h - 1), c.bottomRight);
    EXPECT_EQ(at(r.x + r.w - 1, r.y + 1), c.bottomRight);
    EXPECT_TRUE(allOf(fb, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kWhite)) << "no face of its own";
    EXPECT_TRUE(allOf(fb, {r.x - 1, r.y - 1, r.w + 2, 1}, kWhite)) << "nothing outside it";
  }
}

TEST_F(RenderTest, PressedQuestionMovesItsCaptionDownRight) {
  okno.hide(El::VAROVANI);
  okno.show(El::SpeedButton12);
  Rect r = windowRect(El::SpeedButton12);
  // Leaves out the outermost pixels. The frame that appears with the press would otherwise count
  // as ink and hide the shift of the caption.
  Rect inside{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
  render();
  Rect rest = inkBounds(fb, inside, kBlack);
  ui.hovered = ui.pressed = El::SpeedButton12;
  render();
  Rect held = inkBounds(fb, inside, kBlack);
  ASSERT_GT(rest.w, 100);
  // The size has to stay the same as well, so a caption that is cut off by moving fails just like
  // one that does not move.
  EXPECT_EQ(held, (Rect{rest.x + 1, rest.y + 1, rest.w, rest.h}));
}

TEST_F(RenderTest, HiddenContainerHidesWhatItHolds) {
  okno.hide(El::VAROVANI);
  okno.show(El::SpeedButton1);
  // The button stays shown and hovered in its own right; only its hidden container can keep it
  // from being drawn.
  okno.hide(El::Nabidka);
  ui.hovered = El::SpeedButton1;
  render();
  EXPECT_TRUE(allOf(fb, windowRect(El::Nabidka), kFace))
      << "the window's own face, and no caption or frame of the shown button";
}

TEST_F(RenderTest, MessageLineWiderThanTheWindowLosesBothEnds) {
  okno.hide(El::VAROVANI);
  Rect band = windowRect(El::Texty);
  // At 7 px a letter the text is 80 px too wide for the window, so 40 px go at each end: five
  // whole letters and five columns of a sixth.
  okno.setCaption(std::string(80, 'M'));  // 560 px in the fixed-pitch face
  render();
  Rect ink = inkBounds(fb, band, kYellow);
  EXPECT_EQ(ink.x, 0);
  EXPECT_EQ(ink.x + ink.w, 480);
  // The cut is even: the left end shows the same columns of its M as the
  // right end shows of its own, mirrored (an M is symmetric).
  for (int y = band.y; y < band.y + band.h; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(at(x, y), at(479 - x, y)) << x << "," << y;
}

TEST_F(RenderTest, PictureStandsAtNaturalSizeCutAtItsElement) {
  okno.hide(El::VAROVANI);
  okno.show(El::Panel2);
  constexpr Rgb kPhoto{10, 120, 30};
  // As large as the scene area with its bevel. Starting at 1,26, inside the bevel, it would reach
  // column 320 and row 265, so two columns and two rows have to be cut off.
  pictures.bitmaps[El::Kabinet] = solid(320, 240, kPhoto);
  render();
  EXPECT_EQ(at(1, 26), kPhoto);
  EXPECT_EQ(at(318, 263), kPhoto);
  EXPECT_EQ(at(319, 100), kWhite) << "the last two columns fall under the bevel";
  EXPECT_EQ(at(100, 264), kWhite);
  EXPECT_EQ(at(320, 100), kBlack) << "nothing spills into the question panel";
}

TEST_F(RenderTest, SmallerPictureLetsItsPanelShowAround) {
  okno.hide(El::VAROVANI);
  okno.show(El::Panel1);
  // White on a black panel, so the edge of the picture can be found to the pixel: 102 by 107 puts
  // its last one at +101,+106.
  pictures.bitmaps[El::Hrubomil] = solid(102, 107, kWhite);
  render();
  Rect r = windowRect(El::Hrubomil);
  EXPECT_EQ(at(r.x, r.y), kWhite);
  EXPECT_EQ(at(r.x + 101, r.y + 106), kWhite);
  // The first column to the right of the picture, and below it the first row beneath. A picture
  // stretched to its element would cover them.
  EXPECT_EQ(at(r.x + 102, r.y + 50), kBlack);
  EXPECT_EQ(at(r.x + 50, r.y + 107), kBlack);
  EXPECT_TRUE(allOf(fb, {r.x, r.y + 107, 102, 6}, kBlack));
}

TEST_F(RenderTest, GlyphKeyColourIsTransparent) {
  okno.hide(El::VAROVANI);
  struct Case {
    const char* what;
    Rgb key;             // the glyph's background, bottom-left pixel included
    Rgb bottomLeft;
    bool backgroundShows;  // does the glyph's background cover the strip?
  };
  // The key is whatever colour the bottom-left pixel has. In the first case that is the whole
  // background, which vanishes; in the second only the corner pixel has it, so the background of
  // 250s stays visible.
  const Case cases[] = {
      {"background is the key", {1, 2, 3}, {1, 2, 3}, false},
      {"only the corner is the key", {250, 250, 250}, {238, 238, 237}, true},
  };
  constexpr Rgb kInk{200, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The glyph is 20 by 30 with a 10 by 10 block of ink at 5,10, off the middle, so that its
    // position shows where the glyph was put.
    Bitmap g = solid(20, 30, c.key);
    for (int y = 10; y < 20; ++y)
      for (int x = 5; x < 15; ++x) g.pixels[static_cast<std::size_t>(y * 20 + x)] = pack(kInk);
    // Row 29, column 0, which is the bottom-left pixel of a bitmap whose rows run from the top.
    g.pixels[static_cast<std::size_t>(29 * 20)] = pack(c.bottomLeft);
    pictures.bitmaps[El::Mic] = g;
    okno.show(El::Mic);
    render();
    Rect slot = windowRect(El::Mic);
    // The glyph is centred in its element, and the division rounds down when the space left over
    // is odd.
    Rect glyph{slot.x + (slot.w - 20) / 2, slot.y + (slot.h - 30) / 2, 20, 30};
    Rect inkOnly{glyph.x + 5, glyph.y + 10, 10, 10};
    // With only the corner transparent, the bounds are still the full 20 by 30, since the other
    // pixels of the left column and bottom row hold them out. The corner is therefore probed on
    // its own below.
    EXPECT_EQ(inkBounds(fb, slot, kWhite), c.backgroundShows ? glyph : inkOnly);
    EXPECT_EQ(at(glyph.x, glyph.y + 29), kWhite) << "the bottom-left pixel itself";
    EXPECT_EQ(at(glyph.x + 10, glyph.y + 15), kInk);
  }
}

// [SECTION] Tooltip and message box ----------------------------------------

TEST_F(RenderTest, TooltipStaysInsideTheWindow) {
  okno.hide(El::VAROVANI);
  constexpr Rgb kTip{255, 255, 225};
  struct Case {
    int x, y;
  };
  // A spot near each corner of the window, so that a tooltip simply hung below and right of the
  // mouse would run over the edge in some of them.
  for (Case c : {Case{10, 10}, Case{470, 10}, Case{10, 330}, Case{475, 335}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ui.tooltip = Tooltip{std::string(def(El::Texty).hint), c.x, c.y};
    render();
    // The pale box, found by its fill, lies whole inside the window with its
    // black border around it.
    Rect fill{480, 337, 0, 0};
    // Looks for the pixels that have one colour, where inkBounds looks for those that don't. The
    // bounds start inside out in the same way, so x1 is still -1 if no tooltip was drawn.
    int x0 = 480, y0 = 337, x1 = -1, y1 = -1;
    for (int y = 0; y < 337; ++y)
      for (int x = 0; x < 480; ++x)
        if (at(x, y) == kTip) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    ASSERT_GE(x1, 0);
    fill = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    EXPECT_GE(fill.x, 1);
    EXPECT_GE(fill.y, 1);
    // The fill ends before column 479, which leaves that column free for the border; the next line
    // keeps row 336 free likewise. The border probes below thus stay within the frame.
    EXPECT_LE(fill.x + fill.w, 479);
    EXPECT_LE(fill.y + fill.h, 336);
    EXPECT_EQ(at(fill.x - 1, fill.y - 1), kBlack);
    EXPECT_EQ(at(fill.x + fill.w, fill.y + fill.h), kBlack);
    if (c.y < 100) {
      EXPECT_GE(fill.y, c.y + 15) << "below the mouse when there is room";
    } else {
      EXPECT_LT(fill.y + fill.h, c.y) << "above the mouse near the bottom";
    }
  }
}

TEST_F(RenderTest, MessageBoxIsCentredWithItsButtonsInside) {
  MessageBoxState box{.up = true,
                      .text = "Opravdu chceš začít novou hru? Zruší se tím předchozí postup!",
                      .caption = "Jsi si jistý?"};
  // The probes take their places from the renderer's own geometry, so they follow the box if its
  // text or font changes its size.
  BoxGeometry g = renderer.boxGeometry(box);
  // The two margins may differ by one, because an odd remainder can't be split evenly: a box 301
  // wide leaves 179, that is 89 and 90.
  EXPECT_LE(std::abs((g.box.x) - (480 - g.box.x - g.box.w)), 1);
  EXPECT_LE(std::abs((g.box.y) - (337 - g.box.y - g.box.h)), 1);
  for (Rect b : {g.yes, g.no}) {
    EXPECT_EQ(b.w, 75);
    EXPECT_EQ(b.h, 23);
    EXPECT_TRUE(g.box.contains(b.x, b.y) && g.box.contains(b.x + b.w - 1, b.y + b.h - 1));
  }
  EXPECT_LT(g.yes.x + g.yes.w, g.no.x) << "Ano stands left of Ne";
  EXPECT_EQ(g.yes.y, g.no.y);

  ui.box = box;
  render();
  EXPECT_EQ(at(g.box.x + g.box.w - 30, g.box.y + 5), (Rgb{0, 0, 128})) << "title bar";
  // The box is drawn here with the focus it has by default, which is on the left button.
  EXPECT_EQ(at(g.yes.x, g.yes.y), kBlack) << "the focused button is outlined";
  EXPECT_EQ(at(g.no.x, g.no.y), kWhite) << "the other is not";

  box.focus = BoxButton::No;
  box.pressed = BoxButton::No;
  // ui.box holds its own copy, so the changed focus and press have to be assigned before they can
  // be drawn. The geometry measured earlier is still used for the probes.
  ui.box = box;
  render();
  EXPECT_EQ(at(g.no.x, g.no.y), kBlack);
  EXPECT_EQ(at(g.no.x + 1, g.no.y + 1), kShadow) << "pressed: flat shadow frame";
}

TEST_F(RenderTest, LongBoxTextWrapsToKeepTheBoxInTheWindow) {
  // 152 characters in one line would have only about 3 px each in a window of 480. The text can be
  // broken at its two spaces, which leaves 60 letters as the longest piece.
  MessageBoxState box{.up = true, .text = std::string(30, 'x') + " " + std::string(60, 'y') +
                                          " " + std::string(60, 'z'),
                      .caption = "Jsi si jistý?"};
  BoxGeometry g = renderer.boxGeometry(box);
  EXPECT_GE(g.box.x, 0);
  EXPECT_LE(g.box.x + g.box.w, 480);
}

// With the outlines on, every hot-spot of a plan has its name written beside
// it, in either language: inside the plan, over no other name and no other
// hot-spot.
TEST_F(RenderTest, OutlinesNameEveryPlaceOfThePlanWithinIt) {
  okno.hide(El::VAROVANI);
  for (Lang lang : {Lang::Cs, Lang::En})
    for (El plan : {El::PlanA, El::PlanB}) {
      SCOPED_TRACE(std::string(nameOf(lang)) + " " + std::string(nameOf(plan)));
      game.setLang(lang);
      // Both plans are hidden before one is shown, because the model carries over from the
      // previous round and would otherwise hold two plans at once.
      okno.hide(El::PlanA);
      okno.hide(El::PlanB);
      okno.show(plan);
      const auto names = renderer.planNames(okno);
      std::vector<El> spots;
      // A hot-spot is a direct child of the plan that has a click handler. The list is taken from
      // the layout, independently of the renderer, so a place without a name is noticed.
      for (const ElementDef& d : kLayout)
        if (d.parent == plan && d.click != Handler::None) spots.push_back(d.id);
      ASSERT_EQ(names.size(), spots.size());
      const Rect area = windowRect(plan);
      // True when two rectangles share at least one pixel. Merely touching doesn't count: with a
      // at 0 and 10 wide and b starting at 10, b.x < a.x + a.w is 10 < 10, which is false.
      auto covers = [](Rect a, Rect b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      };
      for (const auto& [spot, band] : names) {
        EXPECT_TRUE(area.contains(band.x, band.y) &&
                    area.contains(band.x + band.w - 1, band.y + band.h - 1))
            << nameOf(spot) << " off the plan";
        // Each name is checked against the others but not against itself, and in the loop below a
        // name may lie over its own hot-spot.
        for (const auto& [other, otherBand] : names)
          EXPECT_TRUE(other == spot || !covers(band, otherBand))
              << nameOf(spot) << " over " << nameOf(other);
        for (El other : spots)
          EXPECT_TRUE(other == spot || !covers(band, windowRect(other)))
              << nameOf(spot) << " over the frame of " << nameOf(other);
      }
    }
}

TEST(HighContrast, EverySpeakerReadsAtFourAndAHalfAndKeepsAColourOfTheirOwn) {
  std::vector<Rgb> inks = {kNarrator, {128, 128, 128}};  // and the history's footer
  for (const Message& m : kCatalogue)
    if (m.colour) inks.push_back(*m.colour);
  // std::unique drops only equal neighbours, so the colours must be sorted first for each to be
  // left once.
  std::sort(inks.begin(), inks.end(), [](Rgb a, Rgb b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); });
  inks.erase(std::unique(inks.begin(), inks.end()), inks.end());
  const Rgb band = def(El::Texty).colour;
  std::vector<Rgb> readable;
  for (Rgb ink : inks) {
    const Rgb r = readableOn(ink, band);
    EXPECT_GE(contrast(r, band), 4.5) << int(ink.r) << "," << int(ink.g) << "," << int(ink.b);
    if (contrast(ink, band) >= 4.5) {
      EXPECT_EQ(r, ink) << "a readable colour is left as it is";
    }
    // Two different inks must not end up as the same readable colour, so each result is looked up
    // among those already found before it joins them.
    EXPECT_EQ(std::count(readable.begin(), readable.end(), r), 0) << "two speakers, one colour";
    readable.push_back(r);
  }
  // Guards against a list so short that the loop above would prove little.
  EXPECT_GT(inks.size(), 8u);
}

// [SECTION] Golden screens ---------------------------------------------------

struct Screen {
  // Serves as the name of the image file and as the end of the test's name. It must be unique, and
  // googletest accepts only letters, digits and underscores there.
  const char* name;
  // Brings a freshly created game, already in the wanted language, to the screen to be drawn.
  void (*setUp)(TOkno& game, UiState& ui);
  Lang lang = Lang::Cs;
};

// The only set-up that leaves the notice up; the others hide it first, directly or through the
// set-up they build on.
void noticeHalfAccepted(TOkno& g, UiState& ui) {
  g.okno.setChecked(El::CheckBox1, true);
  g.okno.setChecked(El::CheckBox2, true);
  ui.focused = El::CheckBox3;
}

void aboutPage(TOkno& g, UiState& ui) {
  g.okno.hide(El::VAROVANI);
  // Calls the handler of the click itself, so the page is put together by the game and not by the
  // test.
  g.HowToClick();
  ui.focused = El::OKi;
}

void intro(TOkno& g, UiState& ui) {
  g.okno.hide(El::VAROVANI);
  g.NewGameClick();
  ui.hovered = El::JduDoToho;
}

void planA(TOkno& g, UiState& ui) {
  g.okno.hide(El::VAROVANI);
  g.okno.show(El::PlanA);
  for (El q : {El::SpeedButton1, El::SpeedButton4, El::SpeedButton5}) g.okno.show(q);
  // The Czech line is written out here. The English screens build on this function and then
  // replace the line through Text().
  g.okno.setCaption("Zde jsou místa budovy A, kam mohu jít...");
  g.okno.setCaptionColour(kBlack);
  ui.hovered = El::Place12;
}

void planB(TOkno& g, UiState& ui) {
  g.okno.hide(El::VAROVANI);
  g.okno.show(El::PlanB);
  g.okno.setCaption("Zde jsou místa budovy B, kam mohu jít...");
  g.okno.setCaptionColour(kBlack);
  ui.hovered = ui.pressed = El::Place7;
}

// A place in the middle of the game: a full question panel, several things
// carried (their glyphs are drawn elsewhere), a teacher answering, and the
// hint of the question under the mouse.
void placeDuringExchange(TOkno& g, UiState& ui) {
  g.okno.hide(El::VAROVANI);
  g.okno.show(El::Panel7);
  // Shows every element whose index lies between these two, whatever its name. Reordering El would
  // change which questions appear in the image.
  for (int i = index(El::SpeedButton1); i <= index(El::SpeedButton6); ++i)
    g.okno.show(static_cast<El>(i));
  g.okno.setCaption("KLIŠ: Zapalovač? Na hodině tělocviku? Ty jsi normální?");
  g.okno.setCaptionColour(kKlis);
  ui.hovered = El::SpeedButton13;
  ui.tooltip = Tooltip{def(El::SpeedButton13).hint, 400, 250};
}

void yesNoBox(TOkno& g, UiState& ui) {
  intro(g, ui);
  // intro leaves the mouse on a button; without this the button would be drawn hovered behind the
  // box.
  ui.hovered.reset();
  ui.box = {.up = true,
            .text = "Opravdu chceš začít novou hru? Zruší se tím předchozí postup!",
            .caption = "Jsi si jistý?"};
}

void ending(TOkno& g, UiState&) {
  g.okno.hide(El::VAROVANI);
  g.okno.show(El::Panel12);
  g.okno.show(El::Ending);
  g.okno.setCaption("Hurá! Hoří! A2 je v plamenech!");
  g.okno.setCaptionColour(kBlack);
}

// The same screens in English, reached as a player reaches them: the lines
// through Text(), the hint from the texts of the language.
void planAByText(TOkno& g, UiState& ui) {
  planA(g, ui);
  // Has to come after planA, which sets the Czech line that this one replaces. The other set-ups
  // ending in ByText keep the same order.
  g.Text(kPlanAPlaces);
}

void planBByText(TOkno& g, UiState& ui) {
  planB(g, ui);
  g.Text(kPlanBPlaces);
}

void placeDuringExchangeByText(TOkno& g, UiState& ui) {
  placeDuringExchange(g, ui);
  g.Text(55);  // Kliš asks what the lighter is for
  ui.tooltip = Tooltip{std::string(text(g.okno.lang(), hintText(El::SpeedButton13))), 400, 250};
}

void endingByText(TOkno& g, UiState& ui) {
  ending(g, ui);
  g.Text(kFire);
}

void yesNoBoxByText(TOkno& g, UiState& ui) {
  yesNoBox(g, ui);
  // The box is already up; only its two texts change with the language.
  ui.box.text = text(g.okno.lang(), phraseText(Phrase::NewGameQuestion));
  ui.box.caption = text(g.okno.lang(), phraseText(Phrase::NewGameCaption));
}

// The reading aids over the game.
void helpPage(TOkno& g, UiState& ui) {
  planA(g, ui);
  ui.hovered.reset();
  ui.aids.overlay = Overlay::Help;
}

void helpPadPage(TOkno& g, UiState& ui) {
  helpPage(g, ui);
  ui.aids.pad = PadKind::PlayStation;
  // Pages are counted from zero, so this is the third one; the page of keys is the second.
  ui.aids.helpPage = 2;
}

void helpKeysPage(TOkno& g, UiState& ui) {
  helpPage(g, ui);
  ui.aids.helpPage = 1;
}

void historyPage(TOkno& g, UiState& ui) {
  placeDuringExchange(g, ui);
  ui.hovered.reset();
  ui.tooltip.reset();
  ui.aids.overlay = Overlay::History;
  // Numbers of lines in the catalogue, which index kCatalogue directly. A line without a colour of
  // its own is written in black, and number 4 comes up several times, as a line may in a real
  // history.
  for (std::uint32_t n : {1u, 2u, 4u, 20u, 37u, 55u, 56u, 57u, 58u, 4u, 17u, 34u, 49u, 50u, 4u,
                          25u, 13u, 245u, 246u, 247u})
    ui.aids.historyInView.push_back(
        {std::string(text(g.okno.lang(), lineText(n))), kCatalogue[n].colour.value_or(kBlack)});
  // Cuts the list to the rows of a page, or fills it up with empty ones, so the view holds exactly
  // kHistoryRows entries.
  ui.aids.historyInView.resize(kHistoryRows);
  // The position and the total are set by hand and are not worked out from the list above.
  ui.aids.historyFirst = 2;
  ui.aids.historyCount = 24;
}

void outlinedPlan(TOkno& g, UiState& ui) {
  planA(g, ui);
  ui.aids.settings.reveal = true;
  // Marks three places as visited, so the image shows visited and unvisited ones side by side.
  for (int code : {9, 14, 17}) ui.aids.visited.set(static_cast<std::size_t>(code));
}

void outlinedPlanB(TOkno& g, UiState& ui) {
  planB(g, ui);
  ui.aids.settings.reveal = true;
  for (int code : {2, 7}) ui.aids.visited.set(static_cast<std::size_t>(code));
}

void outlinedPlanByText(TOkno& g, UiState& ui) {
  outlinedPlan(g, ui);
  g.Text(kPlanAPlaces);
}

void outlinedPlanBByText(TOkno& g, UiState& ui) {
  outlinedPlanB(g, ui);
  g.Text(kPlanBPlaces);
}

void outlinedPlace(TOkno& g, UiState& ui) {
  placeDuringExchange(g, ui);
  ui.tooltip.reset();
  g.okno.setTimerEnabled(true);
  for (El item : {El::Penize, El::Bulka, El::Mic}) g.okno.show(item);
  ui.aids.settings.reveal = true;
}

void hintAndNote(TOkno& g, UiState& ui) {
  planB(g, ui);
  // planB leaves Place7 hovered and pressed; both are cleared so that the image shows the hint and
  // the note over a plan at rest.
  ui.hovered = ui.pressed = std::nullopt;
  ui.aids.clue = "Zajdi do ručních dílen za Drabusem. Na plánu klikni na ruční dílny (dole vlevo).";
  ui.aids.note = "Tempo čtení: pomalé (10 s)";
}

// The same hint and note in English.
void hintAndNoteInEnglish(TOkno& g, UiState& ui) {
  planBByText(g, ui);
  ui.hovered = ui.pressed = std::nullopt;
  ui.aids.clue =
      "Go to the metalwork shop and see Drabus. On the plan, click the metalwork shop (bottom left).";
  ui.aids.note = std::string(aid_text::aidTexts(g.okno.lang()).paceNotes[1]);
}

// The clue asked on the ending stands clear of the epilogue and its heading.
void endingWithClue(TOkno& g, UiState& ui) {
  ending(g, ui);
  ui.aids.clue = "Hotovo, A2 hoří! Novou hru začneš tlačítkem „Začít novou hru“.";
}

void endingWithClueInEnglish(TOkno& g, UiState& ui) {
  endingByText(g, ui);
  ui.aids.clue = "Done, A2 is ablaze! The \"Start new game\" button starts a new game.";
}

// Where the keys' focus stands, once they have moved it: a door on a plan,
// the photograph, a question, an item.
void focused(UiState& ui, El e) {
  // Has to run after the screen's own set-up, which may leave a hovered element, a pressed one or
  // a tooltip that would be drawn along with the focus.
  ui.hovered = ui.pressed = std::nullopt;
  ui.tooltip.reset();
  ui.focused = e;
  ui.focusShown = true;
}
// The comma runs the two calls from left to right, so the focus is set on the finished screen.
void focusOnDoor(TOkno& g, UiState& ui) { planB(g, ui), focused(ui, El::Place6); }
void focusOnPhotograph(TOkno& g, UiState& ui) { placeDuringExchange(g, ui), focused(ui, El::MalaTEV); }
// The pad's pointer let go on a door: it has glided inside, and the door
// has the focus.
void padPointerOnDoor(TOkno& g, UiState& ui) {
  focusOnDoor(g, ui);
  const Rect door = windowRect(El::Place6);
  // The middle of the door, with halves rounded down.
  ui.pointer = PointerSpot{door.x + door.w / 2, door.y + door.h / 2};
}
void focusOnQuestion(TOkno& g, UiState& ui) { placeDuringExchange(g, ui), focused(ui, El::SpeedButton10); }
void focusOnItem(TOkno& g, UiState& ui) {
  placeDuringExchange(g, ui);
  // The items are shown before one of them gets the focus, since placeDuringExchange itself shows
  // none.
  for (El item : {El::Penize, El::Bulka, El::Mic}) g.okno.show(item);
  focused(ui, El::Bulka);
}

// Each row becomes one test with one image. A new row needs its image written once before its test
// can pass, and a row without a language is drawn in Czech.
const Screen kScreens[] = {
    {"notice", noticeHalfAccepted}, {"about", aboutPage},
    {"intro", intro},               {"plan_a", planA},
    {"plan_b", planB},              {"place_exchange", placeDuringExchange},
    {"yes_no_box", yesNoBox},       {"ending", ending},
    {"en_notice", noticeHalfAccepted, Lang::En},
    {"en_about", aboutPage, Lang::En},
    {"en_intro", intro, Lang::En},
    {"en_plan_a", planAByText, Lang::En},
    {"en_place_exchange", placeDuringExchangeByText, Lang::En},
    {"en_yes_no_box", yesNoBoxByText, Lang::En},
    {"en_ending", endingByText, Lang::En},
    {"help", helpPage},             {"help_keys", helpKeysPage},
    {"help_pad", helpPadPage},             {"history", historyPage},
    {"outlined_plan", outlinedPlan}, {"outlined_place", outlinedPlace},
    {"hint", hintAndNote},
    {"en_help", helpPage, Lang::En},
    {"en_history", historyPage, Lang::En},
    {"en_hint", hintAndNoteInEnglish, Lang::En},
    {"ending_clue", endingWithClue},
    {"outlined_plan_b", outlinedPlanB},
    {"en_outlined_plan", outlinedPlanByText, Lang::En},
    {"en_outlined_plan_b", outlinedPlanBByText, Lang::En},
    {"en_ending_clue", endingWithClueInEnglish, Lang::En},
    {"focus_door", focusOnDoor},    {"focus_photograph", focusOnPhotograph},
    {"focus_question", focusOnQuestion}, {"focus_item", focusOnItem},
    {"pad_pointer_plan", padPointerOnDoor},
};

// googletest finds this through the namespace of Screen and uses it in its messages; without it a
// parameter would be printed as raw bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class GoldenScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(GoldenScreen, MatchesItsImage) {
  FixedAnswer noAnswer{false};
  TOkno game{noAnswer};
  game.FormCreate();
  // The language is set before the screen's set-up runs, because several of those read it to
  // choose their texts.
  game.setLang(GetParam().lang);
  UiState ui;
  GetParam().setUp(game, ui);
  // Built without a source of pictures, so the golden images hold only what the renderer draws by
  // itself.
  Renderer renderer;
  Framebuffer fb;
  renderer.draw(game.okno, ui, fb);

  const std::string path = std::string(KRAVALON_GOLDEN_DIR) + "/" + GetParam().name + ".png";
  const char* rewrite = std::getenv("KRAVALON_REWRITE_GOLDEN");
  // Only the exact value 1 rewrites. Anything else, "0" or "true" included, leaves the image alone
  // and compares as usual.
  if (rewrite && std::string(rewrite) == "1") {
    std::string error;
    ASSERT_TRUE(writePng(path, fb, &error)) << error;
    // A rewriting run ends here without a comparison, so its success says only that the file was
    // written.
    return;
  }
  std::string error;
  auto golden = readPng(path, &error);
  ASSERT_TRUE(golden) << error << " (KRAVALON_REWRITE_GOLDEN=1 writes it)";
  // The loops below read both images by the size of the frame, so a golden image of another size
  // must stop the test first.
  ASSERT_EQ(golden->width, fb.width);
  ASSERT_EQ(golden->height, fb.height);
  int differing = 0;
  std::optional<std::pair<int, int>> first;
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x)
      if (golden->at(x, y) != fb.at(x, y)) {
        ++differing;
        // The loops go row by row, so this is the topmost differing pixel, and the leftmost one in
        // its row.
        if (!first) first = {x, y};
      }
  if (differing) {
    const std::string actual = std::string(GetParam().name) + ".actual.png";
    // The name has no directory, so the image lands where the test was started and the golden one
    // stays untouched.
    writePng(actual, fb);
    ADD_FAILURE() << differing << " pixels differ from " << path << ", the first at "
                  << first->first << "," << first->second << "; this run's image is " << actual
                  << " in the test's directory. If the change is meant, rewrite the goldens "
                     "with KRAVALON_REWRITE_GOLDEN=1 and look at them.";
  }
}

// The window can have the session draw straight into its own pixels, rows
// wider than the frame included; what lands there is what the session's
// own frame would hold, change after change, and going back to its own
// frame brings that frame up to date in full.
TEST(Session, DrawsIntoTheWindowsPixelsAsIntoItsOwnFrame) {
  FixedAnswer no{false};
  // Two sessions get the same input throughout. One draws into its own frame, the other into the
  // window's pixels, and the first serves as the pattern.
  Session own(&no), shown(&no);
  // Seven more pixels in each row than the frame is wide, so code that took the width for the
  // stride would put every row after the first in the wrong place.
  constexpr int kStride = kWindowWidth + 7;
  // Filled with a marker colour, by which the ends of the rows can later be seen to be untouched.
  // The session draws through a pointer into this vector, so it must not be resized while that
  // view is in use.
  std::vector<std::uint32_t> window(static_cast<std::size_t>(kStride * kWindowHeight), 0xABCDEF);
  shown.drawInto(FrameView{window.data(), kWindowWidth, kWindowHeight, kStride});
  EXPECT_TRUE(shown.frame().pixels.empty()) << "its own frame is let go";

  // Draws both sessions and counts the pixels that differ, each comparison adding 0 or 1. The
  // seven pixels past each row are counted too when they have lost the marker.
  auto sameAsOwn = [&](const char* when) {
    own.draw();
    shown.draw();
    int differing = 0;
    for (int y = 0; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x)
        differing += window[static_cast<std::size_t>(y * kStride + x)] != own.frame().at(x, y);
      for (int x = kWindowWidth; x < kStride; ++x)
        differing += window[static_cast<std::size_t>(y * kStride + x)] != 0xABCDEFu;
    }
    EXPECT_EQ(differing, 0) << when;
  };
  sameAsOwn("the notice");
  const Rect box = windowRect(El::CheckBox2);
  // A whole click, move, press and release, at the same spot for both sessions, so that only the
  // target of the drawing sets them apart.
  for (Session* s : {&own, &shown}) {
    s->mouseMove(box.x + 5, box.y + 5);
    s->mouseDown(box.x + 5, box.y + 5, MouseButton::Left);
    s->mouseUp(box.x + 5, box.y + 5, MouseButton::Left);
  }
  sameAsOwn("a box ticked");
  for (Session* s : {&own, &shown}) s->game().okno.hide(El::VAROVANI);
  sameAsOwn("behind the notice");

  shown.drawInto(std::nullopt);
  // Nothing has changed in the game since the last draw, yet this must report a drawing: the
  // session's own frame was let go and has to be filled anew.
  ASSERT_TRUE(shown.draw());
  EXPECT_TRUE(shown.frame().pixels == own.frame().pixels);
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace kravalon
