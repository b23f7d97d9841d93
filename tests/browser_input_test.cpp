// The web page's mouse, fingers and keys without a browser: the browser tests see
// the common paths; these pin the edges a player meets and a test page
// rarely does.
#include <gtest/gtest.h>

#include <vector>

#include "platform/browser_input.h"

namespace kravalon {
namespace {

using Kind = PageInput::Kind;

struct Seen {
  Kind kind;
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  int notches = 0;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen(const std::vector<PageInput>& in) {
  std::vector<Seen> out;
  for (const PageInput& i : in)
    out.push_back({i.kind, i.x, i.y, i.kind == Kind::Down || i.kind == Kind::Up ? i.button : MouseButton::Left,
                   i.notches});
  return out;
}

TEST(BrowserMouse, MapsCssPixelsToTheGamePixelUnderThemKeptInsideThePicture) {
  struct Case {
    double cssX, cssY;
    double cssW, cssH;
    int x, y;
  } cases[] = {
      {0, 0, 480, 337, 0, 0},       {479, 336, 480, 337, 479, 336},
      {1, 1, 960, 674, 0, 0},       {2, 3, 960, 674, 1, 1},
      {959, 673, 960, 674, 479, 336}, {1439, 1010, 1440, 1011, 479, 336},
      {3, 5, 1440, 1011, 1, 1},     // the last page pixel of game pixel 1
      {960, 674, 960, 674, 479, 336},  // a leave past the right and bottom edge
      {-1, -3, 960, 674, 0, 0},        // and past the left and top
      // A phone upright: two device pixels a game pixel at 2.75 device
      // pixels a CSS pixel, so a game pixel is 0.727 CSS pixels.
      {0.72, 244.73, 960 / 2.75, 674 / 2.75, 0, 336},
      {0.73, 1.46, 960 / 2.75, 674 / 2.75, 1, 2},
  };
  for (const Case& c : cases) {
    BrowserMouse mouse(480, 337);
    std::vector<PageInput> in;
    mouse.moved(c.cssX, c.cssY, c.cssW, c.cssH, in);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ((Seen{in[0].kind, in[0].x, in[0].y}), (Seen{Kind::Move, c.x, c.y}))
        << c.cssX << "," << c.cssY << " in " << c.cssW << "x" << c.cssH;
  }
}

TEST(BrowserMouse, AMoveOnTheSameGamePixelIsNoMoveUntilTheMouseLeftAndCameBack) {
  BrowserMouse mouse(480, 337);
  std::vector<PageInput> in;
  mouse.moved(20, 20, 960, 674, in);
  mouse.moved(21, 21, 960, 674, in);  // same game pixel at scale 2
  mouse.left(21, 21, 960, 674, in);
  mouse.left(0, 0, 960, 674, in);  // no second leave without coming back
  mouse.moved(21, 21, 960, 674, in);
  EXPECT_EQ(seen(in), (std::vector<Seen>{{Kind::Move, 10, 10}, {Kind::Leave}, {Kind::Move, 10, 10}}));
  in.clear();
  mouse.left(961, 100, 960, 674, in);  // out on the right: last seen on the edge
  EXPECT_EQ(seen(in), (std::vector<Seen>{{Kind::Move, 479, 50}, {Kind::Leave}}));
}

TEST(BrowserMouse, ButtonsAsTheGameSawThemUnderSdl) {
  BrowserMouse mouse(480, 337);
  std::vector<PageInput> in;
  mouse.moved(10, 10, 480, 337, in);
  mouse.released(0, in);               // a release of a button never pressed here
  mouse.pressed(0, 10, 10, 480, 337, in);
  mouse.pressed(0, 10, 10, 480, 337, in);  // already down
  mouse.pressed(3, 10, 10, 480, 337, in);  // back: not a button the game has
  mouse.pressed(2, 12, 10, 480, 337, in);  // where it happened, with left held
  mouse.left(479, 10, 480, 337, in);
  mouse.released(2, in);  // off the canvas: where the mouse last was on it
  mouse.released(0, in);
  mouse.released(0, in);
  mouse.pressed(1, 12, 10, 480, 337, in);  // no longer held: pressed alone
  EXPECT_EQ(seen(in), (std::vector<Seen>{{Kind::Move, 10, 10},
                                         {Kind::Down, 10, 10, MouseButton::Left},
                                         {Kind::Move, 12, 10},
                                         {Kind::Down, 12, 10, MouseButton::Right},
                                         {Kind::Move, 479, 10},
                                         {Kind::Leave},
                                         {Kind::Up, 479, 10, MouseButton::Right},
                                         {Kind::Up, 479, 10, MouseButton::Left},
                                         {Kind::Move, 12, 10},
                                         {Kind::Down, 12, 10, MouseButton::Middle}}));
  EXPECT_EQ(in[1].heldBefore, Shift{});
  EXPECT_EQ(in[3].heldBefore, (Shift{.ssLeft = true}));
  EXPECT_EQ(in[9].heldBefore, Shift{});
}

TEST(BrowserKeys, TheFourKeysOfTheGameAndNoOther) {
  EXPECT_EQ(browserKey(9), Key::Tab);
  EXPECT_EQ(browserKey(13), Key::Return);  // the number pad's Enter too
  EXPECT_EQ(browserKey(27), Key::Escape);
  EXPECT_EQ(browserKey(32), Key::Space);
  // The reading aids' keys and the history's scrolling.
  EXPECT_EQ(browserKey(112), Key::F1);
  EXPECT_EQ(browserKey(116), Key::F5);
  EXPECT_EQ(browserKey(38), Key::Up);
  EXPECT_EQ(browserKey(34), Key::PageDown);
  EXPECT_EQ(browserKey(119), Key::F8);
  EXPECT_EQ(browserKey(120), std::nullopt) << "F9";
  EXPECT_EQ(browserKey(9, true), Key::ShiftTab);
  EXPECT_EQ(browserKey(13, true), Key::ShiftReturn);
  EXPECT_EQ(browserKey(8), Key::BackSpace);
  for (unsigned long other : {0ul, 10ul, 65ul, 108ul}) EXPECT_EQ(browserKey(other), std::nullopt) << other;
  // Tab must not take the focus off the page, nor Space scroll the page
  // around a frame; Return does neither.
  EXPECT_TRUE(keptFromBrowser(9, false));
  EXPECT_TRUE(keptFromBrowser(32, false));
  EXPECT_FALSE(keptFromBrowser(13, false));
  EXPECT_TRUE(keptFromBrowser(82, true));
}

// Gestures on a canvas shown 960x674 CSS pixels (scale 2), at ms times.
struct Finger {
  enum What { Down, Slide, Lift, Cancel } what;
  int id;
  double x = 0, y = 0;
  std::int64_t at = 0;
};

std::vector<Seen> touched(std::initializer_list<Finger> fingers) {
  BrowserMouse mouse(480, 337);
  BrowserTouch touch(mouse);
  std::vector<PageInput> in;
  for (const Finger& f : fingers) {
    switch (f.what) {
      case Finger::Down: touch.started(f.id, f.x, f.y, 960, 674, f.at, in); break;
      case Finger::Slide: touch.moved(f.id, f.x, f.y, 960, 674, in); break;
      case Finger::Lift: touch.ended(false, 960, 674, f.at, in); break;
      case Finger::Cancel: touch.ended(true, 960, 674, f.at, in); break;
    }
  }
  return seen(in);
}

TEST(BrowserTouch, ATapIsALeftClickALongPressOrTwoFingersARightOneThenTheMouseLeaves) {
  constexpr auto L = MouseButton::Left, R = MouseButton::Right;
  auto click = [](int x, int y, MouseButton b) {
    return std::vector<Seen>{{Kind::Move, x, y}, {Kind::Down, x, y, b}, {Kind::Up, x, y, b}, {Kind::Leave}};
  };
  EXPECT_EQ(touched({{Finger::Down, 7, 101, 51, 1000}, {Finger::Lift, 7, 0, 0, 1080}}), click(50, 25, L));
  EXPECT_EQ(touched({{Finger::Down, 7, 101, 51, 1000}, {Finger::Lift, 7, 0, 0, 1499}}), click(50, 25, L));
  EXPECT_EQ(touched({{Finger::Down, 7, 101, 51, 1000}, {Finger::Lift, 7, 0, 0, 1500}}), click(50, 25, R));
  // The second finger only makes it a right click, where the first rests,
  // whichever lifts first.
  EXPECT_EQ(touched({{Finger::Down, 1, 101, 51}, {Finger::Down, 2, 300, 300}, {Finger::Slide, 2, 310, 300},
                     {Finger::Lift, 1}, {Finger::Lift, 2, 0, 0, 90}}),
            click(50, 25, R));
  // A tremble within a few pixels still clicks, where the finger lifts.
  EXPECT_EQ(touched({{Finger::Down, 1, 101, 51}, {Finger::Slide, 1, 106, 55}, {Finger::Lift, 1}}),
            (std::vector<Seen>{{Kind::Move, 50, 25}, {Kind::Move, 53, 27}, {Kind::Down, 53, 27, L},
                               {Kind::Up, 53, 27, L}, {Kind::Leave}}));
}

TEST(BrowserTouch, ASlidingFingerOnlyPointsAndACancelledOneOnlyLeaves) {
  EXPECT_EQ(touched({{Finger::Down, 1, 101, 51}, {Finger::Slide, 1, 121, 51}, {Finger::Slide, 1, 101, 51},
                     {Finger::Lift, 1, 0, 0, 2000}}),
            (std::vector<Seen>{{Kind::Move, 50, 25}, {Kind::Move, 60, 25}, {Kind::Move, 50, 25}, {Kind::Leave}}));
  EXPECT_EQ(touched({{Finger::Down, 1, 101, 51}, {Finger::Cancel, 1}}),
            (std::vector<Seen>{{Kind::Move, 50, 25}, {Kind::Leave}}));
  // A lift with no finger down (it came down before the page listened).
  EXPECT_EQ(touched({{Finger::Lift, 1}}), std::vector<Seen>{});
}

// A notch is 42 game pixels, 84 CSS pixels at this scale; the finger's
// way between notches carries over, and sliding back turns the wheel back.
TEST(BrowserTouch, ASlideUpOrDownTurnsTheWheelANotchPerThreeLines) {
  EXPECT_EQ(touched({{Finger::Down, 1, 101, 301}, {Finger::Slide, 1, 101, 251}, {Finger::Slide, 1, 101, 201},
                     {Finger::Slide, 1, 101, 20}, {Finger::Slide, 1, 101, 300}, {Finger::Lift, 1}}),
            (std::vector<Seen>{{Kind::Move, 50, 150},
                               {Kind::Move, 50, 125},
                               {Kind::Move, 50, 100},
                               {Kind::Wheel, 0, 0, MouseButton::Left, 1},
                               {Kind::Move, 50, 10},
                               {Kind::Wheel, 0, 0, MouseButton::Left, 2},
                               {Kind::Move, 50, 150},
                               {Kind::Wheel, 0, 0, MouseButton::Left, -2},
                               {Kind::Leave}}));
}

}  // namespace
}  // namespace kravalon
