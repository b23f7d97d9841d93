// Every state a player can reach, checked for dead ends and broken rules.
#include <gtest/gtest.h>

#include <sstream>

#include "graph/rules.h"
#include "tools/driver.h"
#include "tools/explorer.h"

namespace kravalon {
namespace {

TEST(Explorer, NoGameCanGetStuck) {
  const ExplorerReport r = explore();
  EXPECT_GT(r.states, 1000u);
  EXPECT_GT(r.endings, 0u);
  EXPECT_EQ(r.deadEnds, 0u);
  for (const auto& v : r.violations) ADD_FAILURE() << v;

  // The shortest play-through it prints really ends the game.
  Driver d;
  for (const auto& command : r.shortestPlay) {
    std::istringstream lines(command);
    for (std::string line; std::getline(lines, line);)
      ASSERT_EQ(d.handle(line).value_or(""), R"({"ok":true})") << line;
  }
  EXPECT_TRUE(d.game().okno.visible(El::Ending));
}

// The buttons the rules track are every question and every item: each one,
// shown alone, is one of them.
TEST(Explorer, TracksEveryQuestionAndItem) {
  std::size_t buttons = 0;
  for (const ElementDef& d : kLayout) {
    if (d.parent != El::Nabidka && d.parent != El::Veci) continue;
    ++buttons;
    WindowModel alone;
    for (const ElementDef& other : kLayout) alone.setVisible(other.id, other.id == d.id);
    EXPECT_EQ(StoryButtons::shown(alone).count(), 1u) << d.name;
  }
  EXPECT_EQ(buttons, StoryButtons::kCount);
}

}  // namespace
}  // namespace kravalon
