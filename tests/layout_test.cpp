// The stored layout's own consistency, and hit-testing over it.
#include <gtest/gtest.h>

#include "form/hit_test.h"
#include "form/layout.h"
#include "game_fixture.h"

namespace kravalon {
namespace {

// Ranges are half-open, so rectangles that only share an edge do not overlap: with x 0, width 10
// beside x 10, the test 10 < 0 + 10 fails.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Layout, ChildrenFollowTheirContainerAndStayInside) {
  // Entry 0 is skipped because no parent index could be below its own. For the rest, a parent must
  // come before its children in the table.
  for (int i = 1; i < kElementCount; ++i) {
    const ElementDef& d = kLayout[i];
    SCOPED_TRACE(d.name);
    EXPECT_LT(index(d.parent), i);
    auto [first, last] = childrenOf(d.parent);
    EXPECT_GE(i, first);
    EXPECT_LT(i, last);
    if (d.kind == Kind::Timer) continue;
    // A child's rect is relative to its parent's corner, so it is held against 0 and the parent's
    // width and height, not the parent's x and y.
    const Rect& p = def(d.parent).rect;
    EXPECT_GE(d.rect.x, 0);
    EXPECT_GE(d.rect.y, 0);
    EXPECT_LE(d.rect.x + d.rect.w, p.w);
    EXPECT_LE(d.rect.y + d.rect.h, p.h);
  }
}

TEST(Layout, SiblingsThatMustNotOverlapDoNot) {
  for (El container : {El::PlanA, El::PlanB, El::Nabidka, El::Okno}) {
    auto [first, last] = childrenOf(container);
    for (int i = first; i < last; ++i)
      for (int j = i + 1; j < last; ++j) {
        const ElementDef& a = kLayout[i];
        const ElementDef& b = kLayout[j];
        if (a.parent != container || b.parent != container) continue;
        // On the plans and in Nabidka only flat buttons are compared with each other; directly in
        // the window every kind is, up to OHre. The about page is meant to cover what lies under
        // it, so elements from OHre on are left out.
        if (a.kind != Kind::FlatButton && container != El::Okno) continue;
        if (b.kind != Kind::FlatButton && container != El::Okno) continue;
        if (container == El::Okno && (a.id >= El::OHre || b.id >= El::OHre)) continue;
        EXPECT_FALSE(overlap(a.rect, b.rect)) << a.name << " and " << b.name;
      }
  }
}

TEST(Layout, NamesAndHandlersRoundTrip) {
  // This also proves the names unique: of two elements sharing a name, one would get back the
  // other's id.
  for (const auto& d : kLayout) EXPECT_EQ(elementNamed(d.name), d.id);
  for (int h = 1; h < static_cast<int>(Handler::Count); ++h) {
    auto handler = static_cast<Handler>(h);
    EXPECT_EQ(handlerNamed(nameOf(handler)), handler) << nameOf(handler);
  }
  EXPECT_EQ(nameOf(Handler::OlejClick), "OlejClick");
  EXPECT_FALSE(elementNamed("Panel19"));
}

class HitTest : public GameTest {};

TEST_F(HitTest, TheNoticeCoversEverything) {
  // The driver answers ok even to a click the notice swallows, so only the state checked below
  // shows that nothing happened.
  run({"click NewGame", "click HowTo", "click Texty"});
  EXPECT_EQ(game.stav.Misto, 0);
  EXPECT_FALSE(visible(El::OHre));
  EXPECT_EQ(elementAt(game.okno, 50, 12), El::VAROVANI);
}

TEST_F(HitTest, TheOilLiesOverTheBustsLastColumns) {
  acceptNotice();
  run({"show Bysta", "show Olej"});
  // Column 443 is the bust's alone, while 444 and 445 lie in both rectangles and go to the oil as
  // long as it is visible.
  EXPECT_EQ(elementAt(game.okno, 444, 300), El::Olej);
  EXPECT_EQ(elementAt(game.okno, 445, 300), El::Olej);
  EXPECT_EQ(elementAt(game.okno, 443, 300), El::Bysta);
  run({"hide Olej"});
  EXPECT_EQ(elementAt(game.okno, 445, 300), El::Bysta);
  run({"hide Bysta"});
  EXPECT_EQ(elementAt(game.okno, 445, 300), El::Veci);
}

TEST_F(HitTest, HiddenElementsAndContainersTakeNothing) {
  acceptNotice();
  run({"show Panel2", "set Misto 2", "show SpeedButton1", "hide Nabidka", "click SpeedButton1"});
  // message() gives 9999 when there is none, so 0 is a message set before this click.
  EXPECT_EQ(message(), 0u) << "a button inside a hidden panel is not clicked";
  run({"show Nabidka", "click SpeedButton1"});
  EXPECT_EQ(message(), 32u);
  // The about page covers the top bar; only its own button closes it.
  run({"click HowTo", "click NewGame", "click HowTo"});
  EXPECT_EQ(game.stav.Misto, 2) << "no new game started through the page";
  run({"click OKi"});
  EXPECT_FALSE(visible(El::OHre));
}

TEST_F(HitTest, TheNoticeAcceptsOnlyAllFourBoxes) {
  run({"check CheckBox3 1", "check CheckBox1 1", "check CheckBox4 1"});
  EXPECT_FALSE(visible(El::Button1));
  run({"click CheckBox2"});  // a real click toggles the box and fires
  EXPECT_TRUE(visible(El::Button1));
  // Boxes 1 and 2 end up unticked, leaving 3 and 4 in the state's list.
  run({"click CheckBox2", "check CheckBox1 0"});
  EXPECT_TRUE(visible(El::Button1)) << "unticking never hides the button again";
  EXPECT_EQ(driver.handle("state")->find("\"checked\":[\"CheckBox3\",\"CheckBox4\"]") !=
                std::string::npos,
            true);
  // The button still closes the notice with two boxes unticked.
  run({"click Button1"});
  EXPECT_FALSE(visible(El::VAROVANI));
}

}  // namespace
}  // namespace kravalon
