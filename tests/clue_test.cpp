// The hint: its table of distances is the explorer's, and following it from
// anywhere a player can get to ends the game by a shortest way.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "graph/guide.h"
#include "graph/state_key.h"
#include "session/aids/clue.h"
#include "tools/driver.h"
#include "tools/commands.h"
#include "tools/explorer.h"

namespace kravalon {
namespace {

const ExplorerReport& report() {
  static const ExplorerReport r = explore();
  return r;
}

// The distances as the explorer finds them now, not as they were stored.
const DistanceTable& explored() {
  static const std::vector<std::uint8_t> bytes = DistanceTable::pack(report().distances);
  static const DistanceTable table(bytes);
  return table;
}

TEST(DistanceTable, BuiltInIsWhatTheExplorerFindsNow) {
  std::ifstream in(KRAVALON_DISTANCES_FILE, std::ios::binary);
  std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(in)), {});
  EXPECT_TRUE(stored == DistanceTable::pack(report().distances))
      << "rewrite it: kravalon-explore --distances assets/distances.bin";
  EXPECT_EQ(storedDistances().size(), explored().size());
  int farthest = 0;
  for (const auto& [key, d] : report().distances) {
    EXPECT_LT(key, std::uint64_t{1} << kStateKeyBits);
    farthest = std::max(farthest, d);
  }
  EXPECT_LT(farthest, 255) << "a distance must fit its byte";
}

TEST(DistanceTable, RefusesWhatIsNotOne) {
  const std::vector<std::uint8_t> good = DistanceTable::pack({{5, 1}, {3, 2}, {5, 0}});
  DistanceTable t(good);
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t.distance(5), 0) << "the nearer of two";
  EXPECT_EQ(t.distance(3), 2);
  EXPECT_EQ(t.distance(4), std::nullopt);
  for (std::size_t cut : {std::size_t{0}, std::size_t{7}, good.size() - 1})
    EXPECT_EQ(DistanceTable(std::span(good).first(cut)).size(), 0u) << cut;
  std::vector<std::uint8_t> bad = good;
  bad[0] = 'X';
  EXPECT_EQ(DistanceTable(bad).size(), 0u);
}

// The shortest play-through from the first new game is the table's distance
// from its state.
TEST(DistanceTable, FirstGameIsAsFarAsTheShortestPlayThrough) {
  Driver d;
  for (const char* c : {"check CheckBox1 1", "check CheckBox2 1", "check CheckBox3 1",
                        "check CheckBox4 1", "click Button1", "click NewGame"})
    d.handle(c);
  auto key = stateKey(d.game());
  ASSERT_TRUE(key);
  EXPECT_EQ(storedDistances().distance(*key),
            static_cast<int>(report().shortestPlay.size()) - 6);
}

// Random play, then the hint alone: the ending comes in no more actions than
// the explorer's shortest way from where the random play stopped.
TEST(Clue, FollowingItEndsTheGameByAShortestWay) {
  std::mt19937 random(20);
  std::vector<Move> moves;
  for (int game = 0; game < 60; ++game) {
    Driver d;
    TOkno& g = d.game();
    // From the very start, the notice included.
    for (int i = 0; i < 6; ++i) {
      const auto next = commandFor(clueFor(g, false, false));
      ASSERT_TRUE(next);
      ASSERT_EQ(d.handle(*next), R"({"ok":true})") << *next;
    }
    ASSERT_EQ(g.stav.Misto, kIntro);
    const int randomSteps = static_cast<int>(random() % 400);
    for (int i = 0; i < randomSteps && !g.okno.visible(El::Ending); ++i) {
      movesFrom(g, moves);
      std::erase_if(moves, [](const Move& m) { return m.kind == Move::Kind::NewGame; });
      const std::string c = commandFor(moves[random() % moves.size()]);
      ASSERT_EQ(d.handle(c), R"({"ok":true})") << c;
    }
    auto key = stateKey(g);
    ASSERT_TRUE(key);
    const auto shortest = explored().distance(*key);
    ASSERT_TRUE(shortest) << "a state the explorer never met";
    int steps = 0;
    while (!g.okno.visible(El::Ending) && steps <= *shortest) {
      const GameState before = g.stav;
      Clue h = clueFor(g, game % 2 == 1, false);
      ASSERT_EQ(g.stav, before) << "asking changed the game";
      const auto next = commandFor(h);
      ASSERT_TRUE(next) << h.text;
      ASSERT_FALSE(h.text.empty());
      ASSERT_EQ(d.handle(*next), R"({"ok":true})") << *next;
      ++steps;
    }
    EXPECT_TRUE(g.okno.visible(El::Ending)) << "game " << game;
    EXPECT_LE(steps, *shortest) << "game " << game;
    Clue done = clueFor(g, false, false);
    EXPECT_FALSE(done.next);
  }
}

}  // namespace
}  // namespace kravalon
