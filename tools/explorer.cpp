#include "tools/explorer.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "form/layout.h"
#include "game/engine/okno.h"
#include "graph/moves.h"
#include "tools/commands.h"
#include "graph/rules.h"
#include "graph/state_key.h"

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
  int effort = 1;
};

class Explorer {
 public:
  explicit Explorer(const std::function<void(const TOkno&)>& visit) : visit_(visit) {}
  ExplorerReport run();

 private:
  std::string key(const Node& n) const;
  void actions(const Node& n, std::vector<std::pair<Action, Node>>& out);
  void check(const Node& n, std::size_t id);
  std::size_t intern(Node&& n, std::size_t parent, const std::string& how, bool& fresh);
  std::size_t walk();
  void measure();
  std::vector<std::string> playTo(std::size_t to) const;

  // The new game's question is always answered yes here: answering no is a
  // step that changes nothing.
  FixedAnswer yes_{true};
  const std::function<void(const TOkno&)>& visit_;
  std::vector<Move> moves_;
  const std::vector<El> tracked_ = stateElements();
  std::unordered_map<std::string, std::size_t> ids_;
  std::vector<Node> nodes_;
  std::vector<std::pair<std::size_t, std::string>> parent_;
  // Where each state is reached from, and at what effort; new games left out.
  std::vector<std::vector<std::pair<std::size_t, int>>> reverse_;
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

void Explorer::actions(const Node& n, std::vector<std::pair<Action, Node>>& out) {
  out.clear();
  const TOkno& g = n.game;
  movesFrom(g, moves_);
  for (const Move& m : moves_) {
    Action a{commandFor(m), m.kind == Move::Kind::NewGame, effort(m)};
    Node next = n;
    apply(next.game, m);
    if (auto back = next.buttons.step(StoryButtons::shown(g.okno),
                                      StoryButtons::shown(next.game.okno), a.newGame))
      report_.violations.push_back(std::string(nameOf(*back)) +
                                   " came back after it was used, on: " + a.command);
    out.emplace_back(std::move(a), std::move(next));
  }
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
    if (visit_) visit_(nodes_[id].game);
    if (nodes_[id].game.okno.visible(El::Ending)) {
      ++report_.endings;
      if (firstEnding == SIZE_MAX) firstEnding = id;
    }
    actions(nodes_[id], next);
    for (auto& [action, node] : next) {
      ++report_.transitions;
      std::size_t to = intern(std::move(node), id, action.command, fresh);
      if (!action.newGame) reverse_[to].emplace_back(id, action.effort);
      if (fresh) queue.push_back(to);
    }
  }
  report_.states = nodes_.size();
  return firstEnding;
}

// Backwards from the endings, without new games: how far each state is
// from the nearest one, in effort. The states left unreached are dead ends.
void Explorer::measure() {
  constexpr int kUnreached = -1;
  std::vector<int> distance(nodes_.size(), kUnreached);
  // Efforts are small whole numbers: one bucket of states per distance.
  std::vector<std::vector<std::size_t>> at(1);
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].game.okno.visible(El::Ending)) at[0].push_back(i);
  std::vector<bool> settled(nodes_.size(), false);
  for (std::size_t d = 0; d < at.size(); ++d) {
    for (std::size_t k = 0; k < at[d].size(); ++k) {
      const std::size_t to = at[d][k];
      if (settled[to]) continue;
      settled[to] = true;
      distance[to] = static_cast<int>(d);
      for (auto [from, effort] : reverse_[to]) {
        const std::size_t further = d + static_cast<std::size_t>(effort);
        if (settled[from] || (distance[from] != kUnreached &&
                              distance[from] <= static_cast<int>(further)))
          continue;
        distance[from] = static_cast<int>(further);
        if (at.size() <= further) at.resize(further + 1);
        at[further].push_back(from);
      }
    }
  }
  report_.deadEnds = static_cast<std::size_t>(std::count(distance.begin(), distance.end(), kUnreached));
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (auto key = stateKey(nodes_[i].game); key && distance[i] != kUnreached)
      report_.distances.emplace_back(*key, distance[i]);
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
  measure();
  if (firstEnding != SIZE_MAX) report_.shortestPlay = playTo(firstEnding);
  return report_;
}

}  // namespace

ExplorerReport explore(const std::function<void(const TOkno&)>& visit) {
  return Explorer(visit).run();
}

}  // namespace kravalon
