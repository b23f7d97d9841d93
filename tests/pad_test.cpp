// Play with a pad: the shortest play to the ending by its buttons alone in
// both languages, the stick's pointer landing on what it was pushed at, and
// what the pad shows going again for the mouse and the keys.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "form/layout.h"
#include "session/aids/focus.h"
#include "session/aids/texts.h"
#include "session/pad.h"
#include "tools/driver.h"
#include "tools/explorer.h"

namespace kravalon {
namespace {

class PadPlay : public ::testing::Test {
 protected:
  Driver d;
  std::string run(const std::string& line) { return d.handle(line).value_or(""); }
  std::string focused() {
    const auto f = d.ui().state().focused;
    return f ? std::string(nameOf(*f)) : std::string();
  }
  void padTo(std::string_view element) {
    for (int presses = 0; presses < 40 && focused() != element; ++presses)
      ASSERT_EQ(run("pad rb"), R"({"ok":true})");
    ASSERT_EQ(focused(), element);
  }
  // As padTo, with at least one press: the pointer goes and the frame shows.
  void padOnto(std::string_view element) {
    ASSERT_EQ(run("pad rb"), R"({"ok":true})");
    padTo(element);
  }
  // Pushes the stick from the centre of the focused element straight at
  // the centre of `to`, for as long as it takes to get there, and lets go.
  void pushAt(El to) {
    const Rect a = windowRect(*d.ui().state().focused), b = windowRect(to);
    const double dx = (b.x + b.w / 2) - (a.x + a.w / 2), dy = (b.y + b.h / 2) - (a.y + a.h / 2);
    const double far = std::hypot(dx, dy);
    int ms = 0;
    while (pointerTravel(1, 0, ms + 0.5) < far) ++ms;
    std::ostringstream push;
    push << "stick " << dx / far << " " << dy / far << " " << ms;
    ASSERT_EQ(run(push.str()), R"({"ok":true})");
    run("wait " + std::to_string(kPointerGlideMs));
  }
};

// The explorer's play, by the pad: RB until the step's element has the
// focus, then A, B or both.
class PadAlone : public PadPlay, public ::testing::WithParamInterface<Lang> {};

TEST_P(PadAlone, TheShortestPlayReachesTheEnding) {
  static const ExplorerReport r = explore();
  run(GetParam() == Lang::En ? "lang en" : "lang cs");
  for (const std::string& step : r.shortestPlay) {
    std::istringstream in(step);
    std::string verb, what, how;
    in >> verb >> what >> how;
    if (verb == "tick") {
      run(step);
      continue;
    }
    ASSERT_TRUE(verb == "check" || verb == "click" || verb == "press") << step;
    if (how != "right" && how != "left+right") padTo(what);
    ASSERT_EQ(run(how == "right" ? "pad b" : how == "left+right" ? "pad a+b" : "pad a"), R"({"ok":true})");
  }
  EXPECT_TRUE(d.game().okno.visible(El::Ending));
  EXPECT_EQ(run("ui").find("pointer"), std::string::npos) << "the stick was never used";
}

INSTANTIATE_TEST_SUITE_P(Languages, PadAlone, ::testing::Values(Lang::Cs, Lang::En),
                         [](const auto& p) { return std::string(nameOf(p.param)); });

// Along the shortest play, wherever the game rests: from every element, a
// push at every other one brings the pointer onto it, and it has the focus.
TEST_F(PadPlay, APushAtAnElementLandsOnIt) {
  static const ExplorerReport r = explore();
  std::vector<Stop> stops;
  std::size_t states = 0, pushes = 0;
  for (std::size_t step = 0; step < r.shortestPlay.size(); ++step) {
    run(r.shortestPlay[step]);
    const TOkno& g = d.game();
    if (step % 4 != 0 || g.okno.timerEnabled() || !playFocus(g.okno)) continue;
    focusOrder(g.okno, stops);
    ++states;
    for (const Stop& from : stops)
      for (const Stop& to : stops) {
        if (from == to) continue;
        padOnto(nameOf(from.element));
        pushAt(to.element);
        ASSERT_EQ(focused(), nameOf(to.element)) << "pushed from " << nameOf(from.element);
        const auto p = d.ui().state().pointer;
        ASSERT_TRUE(p);
        EXPECT_TRUE(windowRect(to.element).contains(p->x, p->y)) << nameOf(to.element);
        ++pushes;
      }
  }
  EXPECT_GE(states, 5u);
  std::cout << "pad: " << pushes << " pushes in " << states << " states, each landed\n";
}

TEST_F(PadPlay, WhatThePadShowsGoesForTheMouseAndTheKeys) {
  for (const char* c : {"check CheckBox1 1", "check CheckBox2 1", "check CheckBox3 1",
                        "check CheckBox4 1", "click Button1", "click NewGame"})
    run(c);
  run("stick 0.5 0.5 300");
  EXPECT_NE(run("ui").find("\"pointer\":["), std::string::npos);
  run("move 10 10");
  EXPECT_EQ(run("ui").find("pointer"), std::string::npos) << "a mouse move hides it";
  EXPECT_FALSE(d.ui().state().focusShown);
  run("stick -1 0 200");
  run("wait 1000");
  EXPECT_NE(run("ui").find("\"tooltip\":{"), std::string::npos) << "resting, it shows the tooltip";
  run("key F2");
  EXPECT_EQ(run("ui").find("pointer"), std::string::npos) << "so does a key";
  EXPECT_NE(run("ui").find("\"tooltip\":null"), std::string::npos) << "and what it rested on";
  // A stick inside the dead zone moves nothing and wakes nothing.
  run("wait 5000");
  ASSERT_EQ(d.ui().nextDeadline(), std::nullopt);
  run("stick 0.15 -0.1 500");
  EXPECT_EQ(run("ui").find("pointer"), std::string::npos);
  EXPECT_EQ(d.ui().nextDeadline(), std::nullopt);
}

// Pushes in the Yes/No box and on the notice move between their own
// controls; B says no.
TEST_F(PadPlay, TheBoxAndTheNoticeTakeThePadsButtons) {
  padTo("CheckBox3");
  run("pad lb");
  EXPECT_EQ(focused(), "CheckBox2");
  run("pad a");
  EXPECT_TRUE(d.game().okno.checked(El::CheckBox2));
  run("pad up");
  EXPECT_EQ(focused(), "CheckBox1");
  for (const char* c : {"check CheckBox1 1", "check CheckBox3 1", "check CheckBox4 1",
                        "click Button1", "click NewGame", "answer box"})
    run(c);
  d.handle("click NewGame");  // held back while the box stands
  ASSERT_TRUE(d.ui().state().box.up);
  run("pad right");
  EXPECT_EQ(d.ui().state().box.focus, BoxButton::No);
  run("pad lb");
  EXPECT_EQ(d.ui().state().box.focus, BoxButton::Yes);
  run("pad b");
  EXPECT_FALSE(d.ui().state().box.up);
  EXPECT_FALSE(d.game().okno.visible(El::Ending));
}

TEST_F(PadPlay, AAndBHeldTogetherMakeOnePress) {
  Ui& ui = d.ui();
  const El first = *ui.state().focused;
  ASSERT_EQ(def(first).kind, Kind::CheckBox);
  // Let go in either order, with the other still down, nothing acts yet.
  ui.padDown(PadButton::A);
  ui.padDown(PadButton::B);
  ui.padUp(PadButton::A);
  ui.padDown(PadButton::A);
  ui.padUp(PadButton::B);
  EXPECT_FALSE(d.game().okno.checked(first));
  ui.padUp(PadButton::A);
  EXPECT_TRUE(d.game().okno.checked(first)) << "ticked once";
  ui.padUp(PadButton::B);  // up without a down: nothing
  EXPECT_TRUE(d.game().okno.checked(first));
  EXPECT_EQ(run("pad z"), R"({"ok":false,"error":"pad a, b, a+b, x, y, start, back, lb, rb, up, down, left or right: z"})");
  EXPECT_EQ(run("stick 2 0 10"), R"({"ok":false,"error":"not a stick position (-1 to 1 each): 2 0"})");
}

// The help has a page of the pad's buttons only once a pad was used; Start
// opens the help there, and the buttons go by the names of the pad's make.
TEST_F(PadPlay, TheHelpNamesThePadsButtonsOnceOneIsUsed) {
  const auto& look = [&]() -> const AidsLook& { return d.ui().state().aids; };
  for (const char* c : {"check CheckBox1 1", "check CheckBox2 1", "check CheckBox3 1",
                        "check CheckBox4 1", "click Button1", "key F1", "key End"})
    run(c);
  EXPECT_EQ(look().helpPage, 1) << "no pad, no pad page";
  run("key F1");
  d.ui().takeSaid();
  const struct {
    PadKind kind;
    const char* buttons;  // A, then Start, as the help's keys column shows them
  } kinds[] = {{PadKind::Letters, "A Start"},
               {PadKind::Xbox, "A Menu"},
               {PadKind::PlayStation, "křížek Options"},
               {PadKind::Nintendo, "B +"}};
  for (const auto& k : kinds) {
    d.ui().setPadKind(k.kind);
    run("pad start");
    ASSERT_EQ(look().overlay, Overlay::Help);
    EXPECT_EQ(look().helpPage, 2);
    const aid_text::AidTexts& t = aid_text::aidTexts(Lang::Cs);
    const auto& page = aid_text::helpPage(t, look().helpPage);
    EXPECT_EQ(aid_text::helpKeys(t, look(), page[1]) + " " + aid_text::helpKeys(t, look(), page[10]),
              k.buttons);
    const auto said = d.ui().takeSaid();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[1].text, "Hraje se ovladačem:") << "the pad's page, and only it, is said";
    EXPECT_EQ(said.size(), 1 + page.size() - 2) << "its two empty lines are not";
    run("pad start");
    EXPECT_EQ(look().overlay, Overlay::None);
    d.ui().takeSaid();
  }
}

TEST(PadPointer, DeadZoneRampAndTrigger) {
  EXPECT_EQ(stickLean(0.1, 0.1), 0);
  EXPECT_NEAR(stickLean(0.6, 0), 0.5, 1e-9);
  EXPECT_EQ(stickLean(1, 1), 1) << "a corner leans no further than an edge";
  // Tapped, it moves a little; held, it runs at the top speed.
  EXPECT_LT(pointerTravel(1, 0, 50), 50 * kPointerTopSpeed / 1000 * 0.5);
  EXPECT_NEAR(pointerTravel(1, 0, 2000) - pointerTravel(1, 0, 1000), kPointerTopSpeed, 1e-6);
  EXPECT_NEAR(pointerTravel(1, 1, 1000), pointerTravel(1, 0, 1000) * kPointerSlowShare, 1e-6);
  EXPECT_LT(pointerTravel(0.5, 0, 1000), pointerTravel(1, 0, 1000) / 3);
}

}  // namespace
}  // namespace kravalon
