// The window's scale, as the desktop and the player ask for it, and where
// the picture stands in a window of any size.
#include <gtest/gtest.h>

#include "platform/scale.h"

namespace kravalon {
namespace {

// Pins how the hints pick a scale and how fractions round, how far the screen caps it, and where
// the picture lands in a window. Choosing yields a number; placing adds offsets and the way back
// from window pixels to game pixels. The tests share no state.
TEST(Scale, TheFirstSourceThatSaysSomethingWins) {
  struct Case {
    const char* what;
    ScaleHints hints;
    int expected;
  };
  const Case cases[] = {
      {"nothing known", {}, 1},
      {"the player", {.asked = "3", .xftDpi = 192}, 3},
      {"the player asks for less", {.asked = "1", .gdkScale = "2"}, 1},
      {"Xft.dpi before GDK_SCALE", {.xftDpi = 96, .gdkScale = "2"}, 1},
      {"Xft.dpi 144 rounds up", {.xftDpi = 144}, 2},
      {"Xft.dpi 120 rounds down", {.xftDpi = 120}, 1},
      {"GDK_SCALE", {.gdkScale = "2", .qtScale = "3"}, 2},
      {"a broken GDK_SCALE is passed over", {.gdkScale = "two", .qtScale = "3"}, 3},
      {"QT_SCALE_FACTOR 1.5", {.qtScale = "1.5"}, 2},
      {"the display's dpi last", {.displayDpi = 192}, 2},
      {"a low dpi is still 1", {.displayDpi = 40}, 1},
  };
  // A 4000 by 4000 screen has room for more than the largest scale expected here, so the hints
  // alone decide.
  for (const Case& c : cases) EXPECT_EQ(chooseScale(c.hints, 4000, 4000), c.expected) << c.what;
}

TEST(Scale, TheWindowFitsTheScreen) {
  // The picture is 480 by 337: 1920 holds it four times across, but 1080 only three times down.
  EXPECT_EQ(chooseScale({.asked = "4"}, 1920, 1080), 3);
  EXPECT_EQ(chooseScale({.asked = "4"}, 800, 600), 1);
  EXPECT_EQ(chooseScale({.asked = "2"}, 0, 0), 2) << "an unknown screen does not shrink it";
}

TEST(Scale, OnlyWholeNumbersTheGameCanDrawAreTaken) {
  for (const char* bad : {"0", "-2", "1.5", "17", "x", ""}) EXPECT_FALSE(parseScale(bad)) << bad;
  EXPECT_EQ(parseScale("16"), 16);
}

TEST(Scale, ThePictureIsCentredAtTheLargestWholeScaleAndTheMouseMapsBack) {
  Placement exact = placeIn(960, 674);
  EXPECT_EQ(exact.scale, 2);
  EXPECT_EQ(exact.x, 0);
  Placement full = placeIn(1280, 1024);
  EXPECT_EQ(full.scale, 2);
  // Half of what is left over: (1280 - 2 * 480) / 2 = 160, and (1024 - 2 * 337) / 2 = 175.
  EXPECT_EQ(full.x, 160);
  EXPECT_EQ(full.y, 175);
  EXPECT_EQ(full.gameX(160), 0);
  EXPECT_EQ(full.gameX(161), 0);
  EXPECT_EQ(full.gameX(162), 1);
  // One pixel left of the picture must round down; division towards zero would give column 0.
  EXPECT_EQ(full.gameX(159), -1) << "the black border is outside the game";
  EXPECT_EQ(full.gameY(175 + 2 * 336 + 1), 336);
  Placement small = placeIn(300, 200);
  EXPECT_EQ(small.scale, 1) << "never below 1";
}

}  // namespace
}  // namespace kravalon
