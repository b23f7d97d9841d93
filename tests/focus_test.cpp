// Play by keys alone: every action the game offers can be reached by the
// focus and said aloud, over every state a play reaches; the shortest play
// goes to the ending by keys in both languages; and random keys never lose
// the focus or leave a move unsaid.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <sstream>
#include <unordered_set>

#include "form/hit_test.h"
#include "form/layout.h"
#include "graph/moves.h"
#include "graph/state_key.h"
#include "session/aids/clue.h"
#include "session/aids/focus.h"
#include "tools/driver.h"
#include "tools/explorer.h"

namespace kravalon {
namespace {

struct AlwaysYes : YesNo {
  std::optional<bool> ask(std::string_view, std::string_view) override { return true; }
};

// The element a move acts on; nothing for letting the timer run.
std::optional<El> elementOf(const Move& m) {
  switch (m.kind) {
    case Move::Kind::Click:
    case Move::Kind::Press: return m.element;
    case Move::Kind::Skip: return El::Texty;
    case Move::Kind::NewGame: return El::NewGame;
    case Move::Kind::Wait: break;
  }
  return std::nullopt;
}

TEST(Focus, EveryActionOfEveryStateIsReachedAndNamed) {
  AlwaysYes yes;
  TOkno start(yes);
  start.FormCreate();
  start.okno.hide(El::VAROVANI);
  start.NewGameClick();
  std::deque<TOkno> todo{start};
  std::unordered_set<std::uint64_t> seen{*stateKey(start)};
  std::vector<Move> moves;
  std::vector<Stop> stops;
  std::size_t states = 0, actions = 0, mostStops = 0;
  while (!todo.empty()) {
    TOkno g = std::move(todo.front());
    todo.pop_front();
    ++states;
    focusOrder(g.okno, stops);
    mostStops = std::max(mostStops, stops.size());
    movesFrom(g, moves);
    for (const Move& m : moves) {
      if (auto e = elementOf(m)) {
        auto at = std::find_if(stops.begin(), stops.end(), [&](const Stop& s) { return s.element == *e; });
        ASSERT_NE(at, stops.end()) << nameOf(*e) << " out of reach in place " << g.stav.Misto;
        if (m.kind == Move::Kind::Press) {
          ASSERT_EQ(at->role, Role::Photograph) << nameOf(*e);
        }
        for (Lang lang : {Lang::Cs, Lang::En}) {
          const std::string words = stopWords(lang, *at, 1, stops.size(), false);
          ASSERT_FALSE(words.empty() || words.starts_with(",")) << nameOf(*e) << ": " << words;
        }
        ++actions;
      }
      TOkno next = g;
      apply(next, m);
      if (auto key = stateKey(next); key && seen.insert(*key).second) todo.push_back(std::move(next));
    }
  }
  // The figures the closing note quotes.
  std::cout << "focus: " << states << " states, " << actions << " actions reached, at most "
            << mostStops << " stops (Tabs)\n";
  EXPECT_EQ(states, storedDistances().size()) << "every state key the explorer met";
}

// The explorer's play, carried out by keys: Tab until the step's element has
// the focus, then the key that acts.
class KeysAlone : public ::testing::TestWithParam<Lang> {
 protected:
  Driver d;
  std::string run(const std::string& line) { return d.handle(line).value_or(""); }
  std::string focused() {
    const std::string ui = run("ui");
    const auto at = ui.find("\"focused\":\"");
    if (at == std::string::npos) return {};
    return ui.substr(at + 11, ui.find('"', at + 11) - at - 11);
  }
  void focusOn(std::string_view element) {
    for (int tabs = 0; tabs < 40 && focused() != element; ++tabs) ASSERT_EQ(run("key Tab"), R"({"ok":true})");
    ASSERT_EQ(focused(), element);
  }
};

TEST_P(KeysAlone, TheShortestPlayReachesTheEnding) {
  static const ExplorerReport r = explore();
  run(GetParam() == Lang::En ? "lang en" : "lang cs");
  run("spoken");
  std::string said;
  auto listen = [&] { said += run("spoken"); };
  for (const std::string& step : r.shortestPlay) {
    std::istringstream in(step);
    std::string verb, what, how;
    in >> verb >> what >> how;
    if (verb == "check") {  // the notice's own keys: Tab to the box, Space
      focusOn(what);
      ASSERT_EQ(run("key space"), R"({"ok":true})");
    } else if (verb == "answer") {
      run(step.substr(0, step.find('\n')));
      focusOn("NewGame");
      run("key Return");
    } else if (verb == "tick") {
      run(step);
    } else if (verb == "click") {
      focusOn(what);
      run("key Return");
    } else {
      ASSERT_EQ(verb, "press");
      if (how == "left") focusOn(what);
      run(how == "left" ? "key Return" : how == "right" ? "key BackSpace" : "key Shift+Return");
    }
    listen();
  }
  EXPECT_TRUE(d.game().okno.visible(El::Ending));
  // Every line of the play was said, with its speaker.
  for (const auto& l : d.ui().aids().history()) {
    const Spoken s = spoken(l, GetParam());
    EXPECT_NE(said.find(s.text.substr(0, 20)), std::string::npos) << s.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, KeysAlone, ::testing::Values(Lang::Cs, Lang::En),
                         [](const auto& p) { return std::string(nameOf(p.param)); });

TEST(Focus, RandomKeysNeverLoseTheFocusNorMoveItSilently) {
  const std::vector<std::string> keys = {"Tab",   "Shift+Tab", "Up",        "Down",         "Left",
                                         "Right", "Return",    "BackSpace", "Shift+Return",
                                         "space", "Escape"};
  std::mt19937 random(26);
  std::vector<Stop> stops;
  for (int game = 0; game < 20; ++game) {
    Driver d;
    for (const char* c : {"check CheckBox1 1", "check CheckBox2 1", "check CheckBox3 1",
                          "check CheckBox4 1", "click Button1", "click NewGame"})
      d.handle(c);
    bool everFocused = false;  // by a key: until then there is nothing to lose
    for (int i = 0; i < 400; ++i) {
      const std::string& k = keys[random() % keys.size()];
      d.handle("answer yes");
      ASSERT_EQ(d.handle("key " + k), R"({"ok":true})") << k;
      if (i % 7 == 0) d.ui().key(Key::F6);  // said again: the driver's keys are older than it
      const TOkno& g = d.game();
      if (!playFocus(g.okno) || d.ui().state().box.up) continue;
      focusOrder(g.okno, stops);
      const std::string said = d.handle("spoken").value_or("");
      if (stops.empty()) continue;
      const auto focused = d.ui().state().focused;
      everFocused = everFocused || focused;
      if (!everFocused) continue;
      ASSERT_TRUE(focused) << "focus lost after " << k;
      if (k.find("Tab") != std::string::npos) {
        ASSERT_NE(said, R"({"spoken":[]})") << "a silent move: " << k;
        ASSERT_TRUE(std::any_of(stops.begin(), stops.end(), [&](const Stop& s) { return s.element == *focused; }));
      }
    }
  }
}

}  // namespace
}  // namespace kravalon
