// The hint: its table of distances is the explorer's, and following it from
// anywhere a player can get to ends the game by a shortest way.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "graph/guide.h"
#include "graph/state_key.h"
#include "session/aids/clue.h"
#include "session/aids/texts.h"
#include "tools/commands.h"
#include "tools/driver.h"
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

// What a driver command of a move costs: a press of both buttons is two.
int effortOf(const std::string& command) { return command.ends_with(" left+right") ? 2 : 1; }

// The shortest play-through from the first new game is the table's distance
// from its state, a press of both buttons counted as two presses.
TEST(DistanceTable, FirstGameIsAsFarAsTheShortestPlayThrough) {
  Driver d;
  for (const char* c : {"check CheckBox1 1", "check CheckBox2 1", "check CheckBox3 1",
                        "check CheckBox4 1", "click Button1", "click NewGame"})
    d.handle(c);
  auto key = stateKey(d.game());
  ASSERT_TRUE(key);
  int effort = 0;
  for (std::size_t i = 6; i < report().shortestPlay.size(); ++i)
    effort += effortOf(report().shortestPlay[i]);
  EXPECT_EQ(storedDistances().distance(*key), effort);
}

// Every state a player can reach: where a plain press or a right press
// brings the ending as near as both buttons at once, the clue names that.
// A left press, then a right one, is as much as both at once; many
// touchpads cannot press both.
TEST(Clue, NamesNoPressOfBothButtonsWhereAPlainerOneIsAsShort) {
  int both = 0, states = 0;
  explore([&](const TOkno& g) {
    ++states;
    const Way w = wayFrom(g, explored());
    if (!w.next || w.next->kind != Move::Kind::Press || w.next->buttons != (Shift{.ssLeft = true, .ssRight = true})) return;
    ++both;
    const int here = *explored().distance(*stateKey(g));
    for (Shift plain : {kLeftPress, Shift{.ssRight = true}}) {
      TOkno next = g;
      apply(next, {Move::Kind::Press, w.next->element, plain});
      auto key = stateKey(next);
      auto there = key ? explored().distance(*key) : std::nullopt;
      EXPECT_FALSE(there && 1 + *there <= here)
          << "both buttons on " << nameOf(w.next->element) << " at place " << g.stav.Misto;
    }
  });
  EXPECT_EQ(states, 18161);
  EXPECT_EQ(both, 0) << "no state of this game needs both buttons at once";
}

// A place the clue sends the player to on a plan is named as the outlines
// write it there, in either language; a position word only where no other
// door shares its third of the plan, so that "middle left" never stands for
// four rooms.
TEST(Clue, NamesAPlaceOnThePlanAsTheOutlinesWriteIt) {
  const std::set<std::string_view> crowded = {"Place9", "Place10", "Place18", "Place11",
                                              "Place13", "Place15", "Place17", "Place2",
                                              "NaPlanA", "Place3",  "Place4",  "Place5",
                                              "Place6",  "Place7",  "Place8"};
  std::set<El> named;
  explore([&](const TOkno& state) {
    const Way w = wayFrom(state, explored());
    if (!w.next || w.next->kind != Move::Kind::Click) return;
    const El spot = w.next->element;
    if (def(spot).parent != El::PlanA && def(spot).parent != El::PlanB) return;
    if (spot == El::NaPlanA || spot == El::NaPlanB || named.contains(spot)) return;
    named.insert(spot);
    for (Lang lang : {Lang::Cs, Lang::En}) {
      TOkno g = state;
      g.setLang(lang);
      const std::string text = clueFor(g, true, false, explored()).text;
      const auto label = aid_text::planLabel(lang, spot);
      ASSERT_TRUE(label);
      EXPECT_NE(text.find(*label), std::string::npos) << text;
      const auto& where = aid_text::aidTexts(lang).phrases.whereOnPlan;
      const bool placed = std::any_of(where.begin(), where.end(), [&](std::string_view word) {
        return text.find("(" + std::string(word) + ")") != std::string::npos;
      });
      EXPECT_EQ(placed, !crowded.contains(nameOf(spot))) << text;
    }
  });
  EXPECT_GE(named.size(), 15u) << "nearly every place is walked to on some shortest way";
}

// Where the office was once told with both buttons: the bust taken with a
// left press, the office left with a right one.
TEST(Clue, TakesTheBustWithAPlainPress) {
  Driver d;
  const auto& play = report().shortestPlay;
  const auto both = std::find(play.begin(), play.end(), "press Kabinet left+right");
  ASSERT_NE(both, play.end()) << "the shortest play takes the bust another way now";
  for (auto c = play.begin(); c != both; ++c) d.handle(*c);
  const Move left{Move::Kind::Press, El::Kabinet, kLeftPress};
  EXPECT_EQ(wayFrom(d.game(), storedDistances()).next, left);
  d.handle("press Kabinet left");
  EXPECT_EQ(wayFrom(d.game(), storedDistances()).next,
            (Move{Move::Kind::Press, El::Kabinet, Shift{.ssRight = true}}));
}

// Random play, then the hint alone: the ending comes at no more effort than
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
    int spent = 0;
    while (!g.okno.visible(El::Ending) && spent <= *shortest) {
      const GameState before = g.stav;
      Clue h = clueFor(g, game % 2 == 1, false);
      ASSERT_EQ(g.stav, before) << "asking changed the game";
      const auto next = commandFor(h);
      ASSERT_TRUE(next) << h.text;
      ASSERT_FALSE(h.text.empty());
      ASSERT_EQ(d.handle(*next), R"({"ok":true})") << *next;
      spent += effortOf(*next);
    }
    EXPECT_TRUE(g.okno.visible(El::Ending)) << "game " << game;
    EXPECT_LE(spent, *shortest) << "game " << game;
    Clue done = clueFor(g, false, false);
    EXPECT_FALSE(done.next);
  }
}

}  // namespace
}  // namespace kravalon
