// The window's behaviour as a player meets it: mouse, keys, tooltips, the
// modal box and the timer, all through Ui on a virtual clock.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>

#include "form/hit_test.h"
#include "session/ui.h"

namespace kravalon {
namespace {

// Each fixture test builds a fresh game and Ui, joined by a YesNo that hands the game's questions
// back to the Ui, and starts with the notice showing. Helpers turn an element into a window point
// and send mouse events there, and virtual time passes when a test says so. Outcomes are read from
// two sides: place, message and shown elements from the game, and hover, press, focus, tooltip and
// box from the Ui. A test that plays the game by mouse must accept the notice first. The last test
// needs no window and feeds clock values straight to a RepeatingTimer.
constexpr Rect kBox{100, 100, 280, 110};
constexpr Rect kYes{150, 175, 75, 23};
constexpr Rect kNo{255, 175, 75, 23};

// Ignores the question's text, so both buttons stay at known points whatever is asked and
// BoxAnswers can aim at kYes and kNo directly.
BoxGeometry fixedBox(const MessageBoxState&) { return {kBox, kYes, kNo}; }

struct Point {
  int x, y;
};

// Works from the layout alone, so a hidden or covered element has a centre too; what a click there
// hits is up to the hit test.
Point centreOf(El e) {
  Rect r = windowRect(e);
  return {r.x + r.w / 2, r.y + r.h / 2};
}
// Integer halves: kYes gives 150 + 37 = 187 and 175 + 11 = 186.
Point centreOf(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The three members refer to each other in a ring: the game holds the asker, the Ui holds the
// game, and SetUp closes the ring with the asker's pointer. The declaration order matters, as each
// is built from the one before and destroyed in reverse.
class UiTest : public ::testing::Test {
 public:
  // The game asks through the Ui, which sees the game only once both exist.
  struct Asker : YesNo {
    Ui* ui = nullptr;
    std::optional<bool> ask(std::string_view text, std::string_view caption) override {
      return ui->ask(text, caption);
    }
  } asker;
  TOkno game{asker};
  Ui ui{game, fixedBox};

  // The pointer is set before the game runs any code, because a question asked earlier would go
  // through null. The Ui is activated last, on a form that FormCreate has already set up.
  void SetUp() override {
    asker.ui = &ui;
    game.FormCreate();
    ui.activate();
  }

  // Goes through the ticks that fall due on the way, one by one: 4900 ms gives 49. A test of a
  // stalled clock calls advanceTo instead, which jumps.
  void wait(std::int64_t ms) { ui.runUntil(ui.now() + ms); }
  // Moves the mouse to the element's centre, and says where that is.
  Point moveTo(El e) {
    Point p = centreOf(e);
    ui.mouseMove(p.x, p.y);
    return p;
  }
  void click(Point p) {
    ui.mouseMove(p.x, p.y);
    ui.mouseDown(p.x, p.y, MouseButton::Left);
    ui.mouseUp(p.x, p.y, MouseButton::Left);
  }
  void click(El e) { click(centreOf(e)); }
  // Scene pictures act as the button goes down, hot-spots and buttons on the release, so sending
  // both suits either kind.
  void press(El e, MouseButton b) {
    Point p = centreOf(e);
    ui.mouseMove(p.x, p.y);
    ui.mouseDown(p.x, p.y, b);
    ui.mouseUp(p.x, p.y, b);
  }

  // From the first box, which has the focus at the start: Tab, then Space
  // on each in turn, the first box last.
  void tickEveryBoxByKeyboard() {
    // From CheckBox1 the four Tabs reach 2, 3, 4 and then 1 again, which leaves the focus where it
    // began. Space toggles, so the boxes must all be unticked beforehand.
    for (int i = 0; i < 4; ++i) {
      ASSERT_FALSE(game.okno.visible(El::Button1)) << "not before the last box";
      ui.key(Key::Tab);
      ui.key(Key::Space);
    }
  }

  // Clicks toggle the boxes, so this too needs them unticked, and Button1 appears only after the
  // fourth. A failed ASSERT in a helper ends the helper alone; the calling test carries on.
  void acceptNotice() {
    for (El box : {El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4}) click(box);
    click(El::Button1);
    ASSERT_FALSE(game.okno.visible(El::VAROVANI));
  }
  // Into the small gym and its first question, whose answer comes on the
  // timer: 37 now, 55 five seconds later.
  void startExchangeInTheGym() {
    // The steps follow the only route used here into a place: notice, new game, the intro's button
    // to the office, a right press out to the plan, then the hot-spot. No virtual time passes, so
    // the exchange has its full five seconds to the next line.
    acceptNotice();
    click(El::NewGame);
    click(El::JduDoToho);
    press(El::Kabinet, MouseButton::Right);
    click(El::Place7);
    ASSERT_EQ(game.stav.Misto, 7);
    click(El::SpeedButton1);
    ASSERT_EQ(game.lastMessage(), 37u);
    ASSERT_TRUE(game.okno.timerEnabled());
  }
  // 9999 stands for no message yet; it differs from the numbers expected here, so a comparison
  // fails plainly instead of reading an empty optional.
  std::uint32_t message() const { return game.lastMessage().value_or(9999); }
  const UiState& look() const { return ui.state(); }
};

// --- Hit-testing ------------------------------------------------------------

TEST_F(UiTest, TheTopmostShownElementTakesThePoint) {
  acceptNotice();
  struct Case {
    const char* what;
    std::vector<El> shown;
    Point at;
    std::optional<El> expected;
  };
  // The points pin the oil's left edge to one pixel: at 443 only the bust is hit, at 444 the oil
  // lies over it. With the oil hidden the bust takes the shared column, and where nothing is shown
  // the point falls through to the panel behind.
  const Case cases[] = {
      {"shared column, both carried", {El::Bysta, El::Olej}, {444, 300}, El::Olej},
      {"other shared column", {El::Bysta, El::Olej}, {445, 330}, El::Olej},
      {"shared column, bust only", {El::Bysta}, {445, 300}, El::Bysta},
      {"bust's own column", {El::Bysta, El::Olej}, {443, 300}, El::Bysta},
      {"empty slot", {}, {461, 300}, El::Veci},
      {"hidden question button", {}, centreOf(El::SpeedButton1), El::Nabidka},
      {"shown question button", {El::SpeedButton1}, centreOf(El::SpeedButton1), El::SpeedButton1},
  };
  for (const Case& c : cases) {
    // All three are hidden first because each case inherits the last one's elements; "bust only"
    // would otherwise still have the oil from the row above.
    for (El e : {El::Bysta, El::Olej, El::SpeedButton1}) game.okno.hide(e);
    for (El e : c.shown) game.okno.show(e);
    EXPECT_EQ(elementAt(game.okno, c.at.x, c.at.y), c.expected) << c.what;
  }
  // The one walk decides what reacts too: the raised frame is on the oil.
  game.okno.show(El::Bysta);
  game.okno.show(El::Olej);
  ui.mouseMove(444, 300);
  EXPECT_EQ(look().hovered, El::Olej);
}

TEST_F(UiTest, NothingBelowTheNoticeCanBeReached) {
  for (El e : {El::NewGame, El::HowTo, El::Texty, El::SpeedButton1, El::Penize}) {
    // Shown by force, so that only the notice can be what keeps the element out of reach, not its
    // being hidden.
    game.okno.show(e);
    Point p = centreOf(e);
    auto under = elementAt(game.okno, p.x, p.y);
    ASSERT_TRUE(under.has_value());
    EXPECT_TRUE(*under == El::VAROVANI || isAncestor(El::VAROVANI, *under)) << nameOf(e);
    click(e);
    EXPECT_EQ(look().hovered, std::nullopt) << nameOf(e);
  }
  // A button that got through would show here: a new game sets Misto to 1 and HowTo brings up
  // OHre.
  EXPECT_EQ(game.stav.Misto, 0);
  EXPECT_FALSE(game.okno.visible(El::OHre));
  EXPECT_EQ(message(), 0u);
}

// --- The press behaviour ------------------------------------------------------

TEST_F(UiTest, AClickNeedsTheReleaseOverTheElementThatWasPressed) {
  acceptNotice();
  click(El::NewGame);
  click(El::JduDoToho);
  press(El::Kabinet, MouseButton::Right);
  ASSERT_EQ(game.stav.Misto, -1);
  Point spot = centreOf(El::Place7);
  Point away = centreOf(El::Place8);

  ui.mouseMove(spot.x, spot.y);
  EXPECT_EQ(look().hovered, El::Place7);
  EXPECT_EQ(look().pressed, std::nullopt);
  ui.mouseDown(spot.x, spot.y, MouseButton::Left);
  EXPECT_EQ(look().pressed, El::Place7);
  ui.mouseMove(away.x, away.y);  // dragged off: drawn up, and the other spot stays flat
  EXPECT_EQ(look().pressed, std::nullopt);
  EXPECT_EQ(look().hovered, std::nullopt);
  EXPECT_EQ(ui.cursor(), Cursor::Hand);
  ui.mouseUp(away.x, away.y, MouseButton::Left);
  EXPECT_EQ(game.stav.Misto, -1) << "released away from the hot-spot";
  // The release itself looks again at what lies under the mouse, so Place8 is raised without a
  // further move.
  EXPECT_EQ(look().hovered, El::Place8);

  ui.mouseMove(spot.x, spot.y);
  ui.mouseDown(spot.x, spot.y, MouseButton::Left);
  ui.mouseMove(away.x, away.y);
  // One pixel off the pressed point on purpose: the release has to be over the same element, not
  // at the same spot.
  ui.mouseMove(spot.x + 1, spot.y);  // back over it before letting go
  EXPECT_EQ(look().pressed, El::Place7);
  ui.mouseUp(spot.x + 1, spot.y, MouseButton::Left);
  EXPECT_EQ(game.stav.Misto, 7);
  EXPECT_EQ(look().pressed, std::nullopt);
}

TEST_F(UiTest, ScenePicturesGetEveryPressWithTheButtonsHeld) {
  startExchangeInTheGym();
  // A double click is two presses: each skips one line of the exchange.
  Point p = moveTo(El::MalaTEV);
  EXPECT_EQ(ui.cursor(), Cursor::Cross);
  // The exchange stands at 37, so the first press brings 55 and the second 56. The releases
  // between them add nothing.
  for (std::uint32_t expected : {55u, 56u}) {
    ui.mouseDown(p.x, p.y, MouseButton::Left);
    ui.mouseUp(p.x, p.y, MouseButton::Left);
    EXPECT_EQ(message(), expected);
  }
  wait(15000);  // the exchange ends
  ASSERT_FALSE(game.okno.timerEnabled());
  // The right button going down while the left is held: one press with both.
  ui.mouseDown(p.x, p.y, MouseButton::Left);
  std::uint32_t afterLeft = message();
  ui.mouseDown(p.x, p.y, MouseButton::Right);
  EXPECT_EQ(game.stav.Misto, -1) << "the right press leaves for the plan";
  EXPECT_NE(message(), afterLeft);
}

TEST_F(UiTest, CursorFollowsTheElementUnderTheMouse) {
  acceptNotice();
  click(El::NewGame);
  struct Case {
    Point at;
    Cursor expected;
  };
  // The new game was started above so that the intro's button is there to hover.
  const Case cases[] = {{centreOf(El::Texty), Cursor::IBeam},
                        {centreOf(El::NewGame), Cursor::Hand},
                        {centreOf(El::JduDoToho), Cursor::Hand},
                        {centreOf(El::Label3), Cursor::Arrow},
                        {centreOf(El::Nabidka), Cursor::Arrow}};
  for (const Case& c : cases) {
    ui.mouseMove(c.at.x, c.at.y);
    EXPECT_EQ(ui.cursor(), c.expected) << c.at.x << "," << c.at.y;
  }
}

// --- Tooltips ---------------------------------------------------------------

TEST_F(UiTest, TooltipShowsAfterRestAndGoesAfterItsTime) {
  acceptNotice();
  Point p = moveTo(El::Texty);
  // The two waits bracket the threshold: nothing at 499 ms of rest, the tooltip at 500. The pair
  // below does the same for its life of 2500 ms.
  wait(499);
  EXPECT_FALSE(look().tooltip.has_value());
  wait(1);
  ASSERT_TRUE(look().tooltip.has_value());
  EXPECT_EQ(look().tooltip->text, def(El::Texty).hint);
  EXPECT_EQ(look().tooltip->anchorX, p.x);
  EXPECT_EQ(look().tooltip->anchorY, p.y);
  wait(2499);
  EXPECT_TRUE(look().tooltip.has_value());
  wait(1);
  EXPECT_FALSE(look().tooltip.has_value());
  wait(10000);
  EXPECT_FALSE(look().tooltip.has_value()) << "once gone it stays gone while the mouse rests";
  // With the tooltip gone and no exchange running, the clock has nothing left to wake for.
  EXPECT_EQ(ui.nextDeadline(), std::nullopt);
}

// Moves inside an element change nothing; only another element starts the
// rest afresh.
TEST_F(UiTest, OnlyAnotherElementStartsTheRestAfresh) {
  acceptNotice();
  Point p = moveTo(El::Texty);
  // 500 ms of rest and 2500 ms on show: the first tooltip has come and gone by now.
  wait(3000);
  ui.mouseMove(p.x + 1, p.y);
  wait(500);
  EXPECT_FALSE(look().tooltip.has_value()) << "the line's tooltip has had its time";
  // A detour over another element starts a new rest on the way back. It then adds up across the
  // small move: 300 + 199 is one short of 500.
  moveTo(El::Veci);
  ui.mouseMove(p.x, p.y);
  wait(300);
  ui.mouseMove(p.x + 3, p.y);
  wait(199);
  EXPECT_FALSE(look().tooltip.has_value());
  wait(1);
  ASSERT_TRUE(look().tooltip.has_value()) << "a move inside did not restart the rest";
  const Tooltip shown = *look().tooltip;
  const std::uint64_t revision = ui.revision();
  for (int dx : {1, -1, 2}) ui.mouseMove(p.x + dx, p.y + 1);
  ASSERT_TRUE(look().tooltip.has_value()) << "no blink on small moves";
  EXPECT_EQ(look().tooltip->anchorX, shown.anchorX);
  EXPECT_EQ(look().tooltip->anchorY, shown.anchorY);
  EXPECT_EQ(ui.revision(), revision) << "nothing to redraw";
  // No time passed during the small moves, so this is the full life counted from when the tooltip
  // appeared; had they renewed it, it would still be up.
  wait(2500);
  EXPECT_FALSE(look().tooltip.has_value()) << "and it times out as usual";
}

TEST_F(UiTest, TooltipTextIsTheElementsOrItsPanels) {
  acceptNotice();
  click(El::NewGame);  // the intro, for the portrait
  game.okno.show(El::SpeedButton1);
  game.okno.show(El::Olej);
  const std::string panel = def(El::Nabidka).hint;
  struct Case {
    const char* what;
    Point at;
    std::optional<std::string> expected;
  };
  // An element without a hint gives none unless its panel has one: a hidden question falls through
  // to the hint of Nabidka, while an item or an empty slot shows nothing.
  const Case cases[] = {
      {"message line", centreOf(El::Texty), def(El::Texty).hint},
      {"new game", centreOf(El::NewGame), def(El::NewGame).hint},
      {"how-to", centreOf(El::HowTo), def(El::HowTo).hint},
      {"portrait", centreOf(El::Hrubomil), def(El::Hrubomil).hint},
      {"shown question", centreOf(El::SpeedButton1), def(El::SpeedButton1).hint},
      {"hidden question", centreOf(El::SpeedButton12), panel},
      {"question panel", {320 + 155, 25 + 235}, panel},
      {"item", centreOf(El::Olej), std::nullopt},
      {"empty item slot", centreOf(El::Penize), std::nullopt},
      {"story label", centreOf(El::Label3), std::nullopt},
      {"intro's button", centreOf(El::JduDoToho), std::nullopt},
  };
  for (const Case& c : cases) {
    ui.mouseMove(c.at.x, c.at.y);
    // Past the 500 ms rest but well before the tooltip's end at 3000. The hidden question and the
    // question panel both land on Nabidka, so the second finds the tooltip still up, 1200 ms into
    // one rest.
    wait(600);
    if (c.expected) {
      ASSERT_TRUE(look().tooltip.has_value()) << c.what;
      EXPECT_EQ(look().tooltip->text, *c.expected) << c.what;
    } else {
      EXPECT_FALSE(look().tooltip.has_value()) << c.what;
    }
  }
}

TEST_F(UiTest, ScenePicturesAndHotSpotsAreSilent) {
  acceptNotice();
  click(El::NewGame);
  click(El::JduDoToho);
  moveTo(El::Kabinet);
  wait(600);
  EXPECT_FALSE(look().tooltip.has_value()) << "the office's photograph";
  press(El::Kabinet, MouseButton::Right);
  moveTo(El::Place2);
  wait(600);
  EXPECT_FALSE(look().tooltip.has_value()) << "the office's hot-spot";
}

TEST_F(UiTest, APressTakesTheTooltipAway) {
  acceptNotice();
  Point p = moveTo(El::HowTo);
  wait(600);
  ASSERT_TRUE(look().tooltip.has_value());
  ui.mouseDown(p.x, p.y, MouseButton::Left);
  EXPECT_FALSE(look().tooltip.has_value());
  ui.mouseUp(p.x, p.y, MouseButton::Left);
  // Long enough for a fresh rest of 500 ms to have brought a tooltip, had the new page started
  // one.
  wait(3000);
  EXPECT_FALSE(look().tooltip.has_value()) << "the page came up under a resting mouse";
}

// --- The notice and the about page by keyboard ------------------------------

TEST_F(UiTest, NoticeByKeyboardFromFirstFocusToContinue) {
  EXPECT_EQ(look().focused, El::CheckBox1) << "Button1 is hidden and cannot take the focus";
  ui.key(Key::Return);  // a check box has no use for Return
  ui.key(Key::Escape);
  EXPECT_FALSE(game.okno.checked(El::CheckBox1));

  ui.key(Key::Space);
  EXPECT_TRUE(game.okno.checked(El::CheckBox1));
  ui.key(Key::Space);  // toggles back: the click is raised both ways
  EXPECT_FALSE(game.okno.checked(El::CheckBox1));

  // Tab wraps from the last box to the first, which puts the focus back where
  // tickEveryBoxByKeyboard needs it.
  const El order[] = {El::CheckBox2, El::CheckBox3, El::CheckBox4, El::CheckBox1};
  for (El e : order) {
    ui.key(Key::Tab);
    EXPECT_EQ(look().focused, e);
  }
  tickEveryBoxByKeyboard();
  ASSERT_TRUE(game.okno.visible(El::Button1));
  EXPECT_EQ(look().focused, El::CheckBox1);
}

TEST_F(UiTest, TheContinueButtonLeadsTheTabOrderOnceShown) {
  tickEveryBoxByKeyboard();
  for (El e : {El::CheckBox2, El::CheckBox3, El::CheckBox4, El::Button1, El::CheckBox1}) {
    ui.key(Key::Tab);
    EXPECT_EQ(look().focused, e);
  }
  ui.key(Key::Space);  // unticking leaves the button there
  EXPECT_TRUE(game.okno.visible(El::Button1));
  // From CheckBox1: 2, 3, 4, then Button1.
  for (int i = 0; i < 4; ++i) ui.key(Key::Tab);
  ASSERT_EQ(look().focused, El::Button1);
  ui.key(Key::Return);
  EXPECT_FALSE(game.okno.visible(El::VAROVANI));
  EXPECT_EQ(look().focused, std::nullopt) << "focus on the gone notice is dropped";
  ui.key(Key::Tab);
  EXPECT_EQ(look().focused, El::NewGame) << "then the game's own focus, from its top bar";
  EXPECT_TRUE(look().focusShown);
  EXPECT_EQ(game.stav.Misto, 0);
}

TEST_F(UiTest, ClickingAControlFocusesIt) {
  click(El::CheckBox3);
  EXPECT_EQ(look().focused, El::CheckBox3);
  EXPECT_TRUE(game.okno.checked(El::CheckBox3));
  ui.key(Key::Tab);
  EXPECT_EQ(look().focused, El::CheckBox4);
}

TEST_F(UiTest, AboutPageClosesByItsButtonOnly) {
  acceptNotice();
  click(El::HowTo);
  ASSERT_TRUE(game.okno.visible(El::OHre));
  ui.key(Key::Escape);
  EXPECT_TRUE(game.okno.visible(El::OHre));
  ui.key(Key::Tab);
  EXPECT_EQ(look().focused, El::OKi);
  // Tab stays within the page while it is up, so it comes back to the same button instead of
  // reaching the game behind.
  ui.key(Key::Tab);
  EXPECT_EQ(look().focused, El::OKi) << "the only control on the page";
  ui.key(Key::Space);
  EXPECT_FALSE(game.okno.visible(El::OHre));
  EXPECT_EQ(look().focused, std::nullopt);
  click(El::HowTo);
  click(El::OKi);
  EXPECT_FALSE(game.okno.visible(El::OHre));
}

// --- The modal box ------------------------------------------------------------

TEST_F(UiTest, BoxBlocksInputWhileTheExchangeGoesOn) {
  startExchangeInTheGym();
  // Zero point of the exchange: 37 now, 55 at +5000 and 57 at +10000, whatever the box and the
  // clicks do meanwhile.
  const std::int64_t asked = ui.now();
  // With a game under way at place 7, a new one has to be confirmed, unlike the click in the
  // helper that starts from the notice.
  click(El::NewGame);
  EXPECT_TRUE(look().box.up) << "the question is up, and the click has returned";
  EXPECT_EQ(look().box.caption, "Jsi si jistý?");
  EXPECT_EQ(look().box.focus, BoxButton::Yes);
  EXPECT_EQ(look().hovered, std::nullopt);
  wait(5000);
  EXPECT_EQ(message(), 55u) << "the follow-up comes with the box up";

  click(El::Texty);  // would skip a line, but the box has the mouse
  click(El::SpeedButton7);
  ui.key(Key::Tab);  // the box's own focus moves
  EXPECT_EQ(look().box.focus, BoxButton::No);
  // Back to Yes, so that the Escape below proves to mean No by itself and not through the focus.
  ui.key(Key::Tab);
  EXPECT_EQ(message(), 55u);
  EXPECT_EQ(ui.cursor(), Cursor::Arrow);

  ui.key(Key::Escape);
  EXPECT_FALSE(look().box.up);
  EXPECT_FALSE(ui.closing());
  EXPECT_EQ(game.stav.Misto, 7) << "No leaves the game as it was";
  EXPECT_TRUE(game.okno.timerEnabled());
  click(El::Texty);
  EXPECT_EQ(message(), 56u) << "input reaches the game again";
  // Skipping to 56 at +5000 did not restart the count, so the next line is due five seconds after
  // the last timed one.
  wait(asked + 10000 - ui.now());
  EXPECT_EQ(message(), 57u) << "and the exchange keeps its pace";
}

TEST_F(UiTest, BoxAnswers) {
  struct Case {
    const char* what;
    std::vector<std::function<void(UiTest&)>> steps;
    bool newGame;
  };
  // The inner lambda copies the point, since it runs long after this call has returned. The key
  // helper does the same.
  auto clickAt = [](Point p) { return [p](UiTest& t) { t.click(p); }; };
  auto key = [](Key k) { return [k](UiTest& t) { t.ui.key(k); }; };
  const Case cases[] = {
      {"Return on Ano", {key(Key::Return)}, true},
      {"Space on Ne", {key(Key::Tab), key(Key::Space)}, false},
      {"click on Ano", {clickAt(centreOf(kYes))}, true},
      {"click on Ne", {clickAt(centreOf(kNo))}, false},
      {"click on the box's text first", {clickAt({kBox.x + 5, kBox.y + 30}), key(Key::Return)}, true},
      {"Ano pressed, released on Ne",
       {[](UiTest& t) {
          // A press on one button released over the other answers nothing, so the box stays up for
          // the Return that follows.
          Point a = centreOf(kYes), n = centreOf(kNo);
          t.ui.mouseDown(a.x, a.y, MouseButton::Left);
          t.ui.mouseMove(n.x, n.y);
          EXPECT_EQ(t.look().box.pressed, std::nullopt);
          t.ui.mouseUp(n.x, n.y, MouseButton::Left);
        },
        key(Key::Return)},  // the press moved the focus to Ano
       true},
  };
  for (const Case& c : cases) {
    // Any place in the game makes NewGameClick ask. It is set afresh for each case because a yes
    // moves to 1. The handler is called directly, as the notice still covers the button.
    game.stav.Misto = 5;
    game.NewGameClick();
    ASSERT_TRUE(look().box.up) << c.what;
    for (auto& step : c.steps) {
      EXPECT_EQ(game.stav.Misto, 5) << c.what << ": nothing happens before the answer";
      step(*this);
    }
    EXPECT_FALSE(look().box.up) << c.what;
    EXPECT_EQ(game.stav.Misto, c.newGame ? 1 : 5) << c.what;
    EXPECT_FALSE(ui.closing()) << c.what;
  }
}

TEST_F(UiTest, ClosingTheWindowAnswersTheBoxNo) {
  game.stav.Misto = 5;
  game.NewGameClick();
  ui.close();
  EXPECT_TRUE(ui.closing());
  EXPECT_EQ(game.stav.Misto, 5);
  EXPECT_FALSE(look().box.up);
  // Nothing more is asked once the window is closing.
  game.NewGameClick();
  EXPECT_EQ(game.stav.Misto, 5);
  EXPECT_FALSE(look().box.up);
}

// --- The timer on the clock ---------------------------------------------------

TEST_F(UiTest, FiveSecondsAreFiftyTicks) {
  startExchangeInTheGym();
  // At 100 ms a tick this is 49 of them; the fiftieth brings the next line and sets the count back
  // to zero.
  wait(4900);
  EXPECT_EQ(game.stav.Tiky, 49);
  EXPECT_EQ(message(), 37u);
  wait(100);
  EXPECT_EQ(message(), 55u);
  EXPECT_EQ(game.stav.Tiky, 0);
  // Idle once the exchange is over: nothing falls due.
  wait(20000);
  EXPECT_FALSE(game.okno.timerEnabled());
  // Takes the mouse out of the window, so that no tooltip deadline can hide whether the timer
  // still has one.
  ui.mouseLeave();
  EXPECT_EQ(ui.nextDeadline(), std::nullopt);
}

TEST_F(UiTest, AStalledClockDeliversOneTickNotAPile) {
  startExchangeInTheGym();
  // Thirty ticks' worth of time in one jump yields a single tick. The next is due at +3100, so
  // +3050 brings nothing.
  ui.advanceTo(ui.now() + 3000);
  EXPECT_EQ(game.stav.Tiky, 1);
  ui.advanceTo(ui.now() + 50);
  EXPECT_EQ(game.stav.Tiky, 1);
  ui.advanceTo(ui.now() + 50);
  EXPECT_EQ(game.stav.Tiky, 2) << "the next tick keeps the timer's phase";
}

TEST(RepeatingTimer, KeepsItsPhaseAndDropsMissedTicks) {
  RepeatingTimer t(100);
  EXPECT_FALSE(t.take(1000));
  t.start(1000);
  struct Step {
    std::int64_t now;
    bool tick;
    std::int64_t nextDue;
  };
  // Due times stay on start + 100 × n. At 4321 the ticks for 1300 to 4300 are all overdue: one is
  // delivered and the next is 4400, not 4421.
  const Step steps[] = {{1099, false, 1100}, {1100, true, 1200}, {1200, true, 1300},
                        {1250, false, 1300}, {4321, true, 4400}, {4399, false, 4400}};
  for (const Step& s : steps) {
    EXPECT_EQ(t.take(s.now), s.tick) << s.now;
    EXPECT_EQ(t.due(), s.nextDue) << s.now;
  }
  t.stop();
  EXPECT_FALSE(t.take(10000));
}

}  // namespace
}  // namespace kravalon
