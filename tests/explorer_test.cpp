// Every state a player can reach, checked for dead ends and broken rules.
#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace kravalon
