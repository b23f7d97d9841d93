// The controls a page offers a screen reader: the same things the keys
// reach, named as the keys name them, and focus given to one the same as
// the keys giving it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "session/aids/focus.h"
#include "session/aids/texts.h"
#include "session/snapshot.h"

namespace kravalon {
namespace {

class Controls : public GameTest {
 protected:
  Ui& ui() { return driver.ui(); }
  std::vector<Control> offered() {
    std::vector<Control> out;
    ui().controls(out);
    return out;
  }
  std::vector<std::string> elements() {
    std::vector<std::string> names;
    for (const Control& c : offered()) names.push_back(c.element);
    return names;
  }
  std::vector<std::string> focusSaid() {
    std::vector<std::string> said;
    for (const Utterance& u : ui().takeSaid())
      if (u.focus) said.push_back(u.text);
    return said;
  }
};

TEST_F(Controls, TheNoticeOffersItsBoxesWithTheirStateAndItsButton) {
  std::vector<std::string> want{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
  EXPECT_EQ(elements(), want);
  run({"check CheckBox2 1"});
  const std::vector<Control> c = offered();
  for (std::size_t i = 0; i < c.size(); ++i) {
    EXPECT_TRUE(c[i].checkBox) << c[i].element;
    EXPECT_EQ(c[i].checked, i == 1) << c[i].element;
    EXPECT_FALSE(c[i].name.empty()) << c[i].element;
  }
  // The button comes with the last box ticked, first in the notice's own
  // tab order.
  run({"check CheckBox1 1", "check CheckBox3 1", "check CheckBox4 1"});
  want.insert(want.begin(), "Button1");
  EXPECT_EQ(elements(), want);
  EXPECT_FALSE(offered().front().checkBox);
  run({"check CheckBox3 0"});
  // Said as Tab says it, once.
  ui().takeSaid();
  EXPECT_TRUE(ui().focusElement("CheckBox3"));
  EXPECT_EQ(ui().focusedControl(), "CheckBox3");
  EXPECT_EQ(focusSaid().size(), 1u);
  EXPECT_TRUE(ui().focusElement("CheckBox3"));
  EXPECT_TRUE(focusSaid().empty());
  ui().key(Key::Space);
  EXPECT_TRUE(game.okno.checked(El::CheckBox3));
  // Only what stands on the notice takes the focus there.
  EXPECT_FALSE(ui().focusElement("NewGame"));
  EXPECT_FALSE(ui().focusElement("nothing"));
  EXPECT_EQ(ui().focusedControl(), "CheckBox3");
  // The driver gives the focus the same way.
  run({"focus CheckBox4"});
  EXPECT_EQ(ui().focusedControl(), "CheckBox4");
  EXPECT_EQ(driver.handle("focus Kabinet"), R"({"ok":false,"error":"Kabinet takes no focus now"})");
}

TEST_F(Controls, TheAboutPageOffersItsButton) {
  acceptNotice();
  run({"click HowTo"});
  EXPECT_EQ(elements(), std::vector<std::string>{"OKi"});
  EXPECT_TRUE(ui().focusElement("OKi"));
  ui().key(Key::Return);
  EXPECT_FALSE(game.okno.showing(El::OHre));
}

// In play, over a plan, a place with questions and items, and the intro:
// the controls are the focus order, named with the words the focus says,
// and giving one the focus leaves the window just as Tabs to it would.
TEST_F(Controls, InPlayTheyAreTheFocusOrderAndFocusingOneIsTabbingToIt) {
  startGame();
  const auto check = [&](const char* where) {
    std::vector<Stop> stops;
    focusOrder(game.okno, stops);
    const std::vector<Control> c = offered();
    ASSERT_EQ(c.size(), stops.size()) << where;
    for (std::size_t i = 0; i < c.size(); ++i) {
      SCOPED_TRACE(std::string(where) + " " + c[i].element);
      EXPECT_EQ(c[i].element, nameOf(stops[i].element));
      EXPECT_FALSE(c[i].checkBox);
      // The words the last Tab said, and those the control's focus says.
      Driver tabbed;
      ASSERT_TRUE(restoreSnapshot(tabbed.session(), snapshotOf(driver.session())));
      for (std::size_t t = 0; t <= i; ++t) tabbed.ui().key(Key::Tab);
      const std::vector<Utterance> tabSaid = tabbed.ui().takeSaid();
      ASSERT_FALSE(tabSaid.empty());
      EXPECT_EQ(tabSaid.back(), (Utterance{c[i].name, true}));
      Driver focused;
      ASSERT_TRUE(restoreSnapshot(focused.session(), snapshotOf(driver.session())));
      focused.ui().takeSaid();
      ASSERT_TRUE(focused.ui().focusElement(c[i].element));
      EXPECT_EQ(focused.ui().takeSaid(), std::vector<Utterance>{tabSaid.back()});
      EXPECT_TRUE(focused.ui().state() == tabbed.ui().state());
      EXPECT_EQ(focused.ui().focusedControl(), c[i].element);
    }
  };
  check("the intro");
  run({"click JduDoToho"});
  check("the office");
  walkTo(6);
  check("a place");
  run({"press Rucni right"});
  check("a plan, one place visited");
  const std::string_view visited = aid_text::aidTexts(Lang::Cs).focus.visited;
  for (const Control& c : offered()) {
    if (c.element != "Place6" && c.element != "Place7") continue;
    EXPECT_EQ(c.name.find(visited) != std::string::npos, c.element == "Place6") << c.name;
  }
}

TEST_F(Controls, FocusAlreadyShownIsNotSaidAgain) {
  startGame();
  ui().takeSaid();
  ASSERT_TRUE(ui().focusElement("NewGame"));
  EXPECT_EQ(focusSaid().size(), 1u);
  ASSERT_TRUE(ui().focusElement("NewGame"));
  EXPECT_TRUE(focusSaid().empty());
  EXPECT_TRUE(ui().state().focusShown);
  // Nothing the focus order lacks.
  EXPECT_FALSE(ui().focusElement("CheckBox1"));
  EXPECT_FALSE(ui().focusElement("Ano"));
}

TEST_F(Controls, TheBoxOffersItsTwoButtons) {
  startGame();
  run({"answer box"});
  ui().focusElement("NewGame");
  ui().key(Key::Return);
  ASSERT_TRUE(ui().state().box.up);
  const std::vector<Control> c = offered();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].element, "Ano");
  EXPECT_EQ(c[1].element, "Ne");
  EXPECT_EQ(ui().focusedControl(), "Ano");
  ui().takeSaid();
  EXPECT_TRUE(ui().focusElement("Ne"));
  EXPECT_EQ(focusSaid(), std::vector<std::string>{c[1].name});
  EXPECT_FALSE(ui().focusElement("NewGame"));
  ui().key(Key::Return);
  EXPECT_FALSE(ui().state().box.up);
  EXPECT_NE(game.stav.Misto, 1) << "answered No: the game goes on";
}

}  // namespace
}  // namespace kravalon
