#include "tools/explorer.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "form/hit_test.h"
#include "form/layout.h"
#include "game/engine/okno.h"
#include "game/world/places.h"
#include "tools/rules.h"

namespace kravalon {
namespace {


// What decides a state's future: the game state and the visibility of the
// scene, the questions and the items. The tick count is always 0 between
// the player's actions here, since waiting is one action that lets the timer
// run to the next line.
std::vector<El> stateElements() {
  std::vector<El> out;
  for (const auto& d : kLayout)
    if (d.parent == El::Plocha || d.parent == El::Nabidka || d.parent == El::Veci ||
        d.id == El::KastlikB)
      out.push_back(d.id);
  return out;
}

struct Node {
  TOkno game;
  StoryButtons buttons;
};

struct Action {
  std::string command;  // as the driver replays it
  bool newGame = false;
};

class Explorer {
 public:
  ExplorerReport run();

 private:
  std::string key(const Node& n) const;
  void actions(const Node& n, std::vector<std::pair<Action, Node>>& out);
  void check(const Node& n, std::size_t id);
  std::size_t intern(Node&& n, std::size_t parent, const std::string& how, bool& fresh);
  std::size_t walk();
  std::size_t deadEnds() const;
  std::vector<std::string> playTo(std::size_t to) const;

  // The new game's question is always answered yes here: answering no is a
  // step that changes nothing.
  FixedAnswer yes_{true};
  const std::vector<El> tracked_ = stateElements();
  std::unordered_map<std::string, std::size_t> ids_;
  std::vector<Node> nodes_;
  std::vector<std::pair<std::size_t, std::string>> parent_;
  std::vector<std::vector<std::size_t>> reverse_;  // excluding new games
  ExplorerReport report_;
};

std::string Explorer::key(const Node& n) const {
  const TOkno& g = n.game;
  std::string k;
  k.reserve(16 + tracked_.size() / 8);
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) k.push_back(static_cast<char>(v >> (8 * i)));
  };
  put32(static_cast<std::uint32_t>(g.stav.Misto));
  put32(g.stav.DalsiText);
  put32(static_cast<std::uint32_t>(g.stav.Tiky));
  std::uint32_t bits = 0;
  int b = 0;
  auto bit = [&](bool v) {
    bits |= static_cast<std::uint32_t>(v) << b;
    if (++b == 32) {
      put32(bits);
      bits = 0;
      b = 0;
    }
  };
  bit(g.okno.timerEnabled());
  for (bool f : g.stav.flags) bit(f);
  for (El e : tracked_) bit(g.okno.visible(e));
  for (std::size_t i = 0; i < StoryButtons::kCount; ++i) bit(n.buttons.used()[i]);
  put32(bits);
  return k;
}

// The element a click at the centre of e would reach, so that only what a
// player can actually click is tried.
bool reachable(const TOkno& g, El e) {
  Rect r = windowRect(e);
  return elementAt(g.okno, r.x + r.w / 2, r.y + r.h / 2) == e;
}

void Explorer::actions(const Node& n, std::vector<std::pair<Action, Node>>& out) {
  out.clear();
  const TOkno& g = n.game;
  auto apply = [&](Action a, auto&& step) {
    Node next = n;
    step(next.game);
    if (auto back = next.buttons.step(StoryButtons::shown(g.okno),
                                      StoryButtons::shown(next.game.okno), a.newGame))
      report_.violations.push_back(std::string(nameOf(*back)) +
                                   " came back after it was used, on: " + a.command);
    out.emplace_back(std::move(a), std::move(next));
  };

  for (const auto& d : kLayout) {
    if (d.click == Handler::None || d.kind != Kind::FlatButton) continue;
    if (d.id == El::NewGame || d.id == El::HowTo) continue;
    if (!reachable(g, d.id)) continue;
    Handler h = d.click;
    apply({"click " + std::string(d.name)}, [h](TOkno& t) { t.fire(h); });
  }
  if (placeWithCode(g.stav.Misto)) {
    Rect scene = windowRect(El::Panel2);
    auto at = elementAt(g.okno, scene.x + scene.w / 2, scene.y + scene.h / 2);
    if (at && def(*at).press != Handler::None) {
      Handler h = def(*at).press;
      const std::string pic(def(*at).name);
      apply({"press " + pic + " left"}, [h](TOkno& t) { t.fire(h, {.ssLeft = true}); });
      apply({"press " + pic + " right"}, [h](TOkno& t) { t.fire(h, {.ssRight = true}); });
      apply({"press " + pic + " left+right"},
            [h](TOkno& t) { t.fire(h, {.ssLeft = true, .ssRight = true}); });
    }
  }
  if (g.okno.timerEnabled()) {
    apply({"tick 50"}, [](TOkno& t) {
      for (int i = 0; i < kTicksPerLine && t.okno.timerEnabled(); ++i) t.DesetinyTimer();
    });
    apply({"click Texty"}, [](TOkno& t) { t.TextyClick(); });
  }
  apply({"answer yes\nclick NewGame", true}, [](TOkno& t) { t.NewGameClick(); });
}

void Explorer::check(const Node& n, std::size_t id) {
  const TOkno& g = n.game;
  auto fail = [&](const std::string& what) {
    if (report_.violations.size() < 50)
      report_.violations.push_back("state " + std::to_string(id) + ": " + what);
  };
  for (const std::string& rule : brokenRules(g)) fail(rule);
  if (g.stav.Tiky != 0) fail("ticks left counted between actions");
}

std::size_t Explorer::intern(Node&& n, std::size_t parent, const std::string& how, bool& fresh) {
  auto [it, inserted] = ids_.try_emplace(key(n), nodes_.size());
  fresh = inserted;
  if (inserted) {
    nodes_.push_back(std::move(n));
    parent_.emplace_back(parent, how);
    reverse_.emplace_back();
  }
  return it->second;
}

// Breadth first from the first new game, so the first ending met is one of
// the nearest; returns it.
std::size_t Explorer::walk() {
  Node start{TOkno(yes_), {}};
  start.game.FormCreate();
  start.game.okno.hide(El::VAROVANI);
  start.game.NewGameClick();

  bool fresh = false;
  intern(std::move(start), SIZE_MAX, "", fresh);
  std::deque<std::size_t> queue{0};
  std::vector<std::pair<Action, Node>> next;
  std::size_t firstEnding = SIZE_MAX;
  while (!queue.empty()) {
    std::size_t id = queue.front();
    queue.pop_front();
    check(nodes_[id], id);
    if (nodes_[id].game.okno.visible(El::Ending)) {
      ++report_.endings;
      if (firstEnding == SIZE_MAX) firstEnding = id;
    }
    actions(nodes_[id], next);
    for (auto& [action, node] : next) {
      ++report_.transitions;
      std::size_t to = intern(std::move(node), id, action.command, fresh);
      if (!action.newGame) reverse_[to].push_back(id);
      if (fresh) queue.push_back(to);
    }
  }
  report_.states = nodes_.size();
  return firstEnding;
}

// The states that can no longer reach an ending without a new game.
std::size_t Explorer::deadEnds() const {
  std::vector<bool> canFinish(nodes_.size(), false);
  std::deque<std::size_t> back;
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].game.okno.visible(El::Ending)) {
      canFinish[i] = true;
      back.push_back(i);
    }
  while (!back.empty()) {
    std::size_t at = back.front();
    back.pop_front();
    for (std::size_t from : reverse_[at])
      if (!canFinish[from]) {
        canFinish[from] = true;
        back.push_back(from);
      }
  }
  return static_cast<std::size_t>(std::count(canFinish.begin(), canFinish.end(), false));
}

// The driver commands from a fresh start to state `to`.
std::vector<std::string> Explorer::playTo(std::size_t to) const {
  std::vector<std::string> path;
  for (std::size_t at = to; parent_[at].first != SIZE_MAX; at = parent_[at].first)
    path.push_back(parent_[at].second);
  std::vector<std::string> play = {"check CheckBox1 1", "check CheckBox2 1", "check CheckBox3 1",
                                   "check CheckBox4 1", "click Button1",     "click NewGame"};
  play.insert(play.end(), path.rbegin(), path.rend());
  return play;
}

ExplorerReport Explorer::run() {
  std::size_t firstEnding = walk();
  report_.deadEnds = deadEnds();
  if (firstEnding != SIZE_MAX) report_.shortestPlay = playTo(firstEnding);
  return report_;
}

}  // namespace

ExplorerReport explore() { return Explorer().run(); }

}  // namespace kravalon
