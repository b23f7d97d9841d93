#include "graph/guide.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "form/layout.h"
#include "graph/state_key.h"

namespace kravalon {
namespace {

// Among equally short ways, the one a player would rather be told: a click
// on the line before waiting for it, a left press before a right one, and
// either before both buttons at once, which many touchpads cannot press.
int preference(const Move& m) {
  switch (m.kind) {
    case Move::Kind::Skip: return 0;
    case Move::Kind::Click: return 1;
    case Move::Kind::Press: return m.buttons.ssLeft ? (m.buttons.ssRight ? 4 : 2) : 3;
    case Move::Kind::Wait: return 5;
    case Move::Kind::NewGame: return 6;
  }
  return 6;
}

std::vector<Move> choices(const TOkno& g) {
  std::vector<Move> moves;
  movesFrom(g, moves);
  // A new game is never the way forward: every state can still be finished.
  std::erase_if(moves, [](const Move& m) { return m.kind == Move::Kind::NewGame; });
  // In order of preference, each kept in the order movesFrom gives: a pass
  // for each of the few preferences costs the web page's program kilobytes
  // less than the library's stable sort.
  std::vector<Move> sorted;
  sorted.reserve(moves.size());
  for (int p = 0; p <= 6; ++p)  // preference() gives 0 to 6
    for (const Move& m : moves)
      if (preference(m) == p) sorted.push_back(m);
  return sorted;
}

std::optional<int> distanceOf(const TOkno& g, const DistanceTable& t) {
  auto key = stateKey(g);
  return key ? t.distance(*key) : std::nullopt;
}

struct Stride {
  Move move;
  int remaining;
};

// One action down the table from a state it knows: the first, in the
// order of preference, that brings the ending as much nearer as it costs.
std::optional<Stride> stepDown(const TOkno& g, int d, const DistanceTable& t) {
  for (const Move& m : choices(g)) {
    TOkno next = g;
    apply(next, m);
    if (distanceOf(next, t) == d - effort(m)) return Stride{m, d};
  }
  return std::nullopt;
}

// From a state the table does not know: breadth first, a few actions deep,
// to the nearest one it does.
constexpr int kSearchDepth = 4;
constexpr std::size_t kSearchStates = 4000;

std::optional<Stride> searchFor(const TOkno& g, const DistanceTable& t) {
  struct Node {
    TOkno game;
    Move first;
    int depth;
    int spent;  // the effort of the actions to it
  };
  std::deque<Node> queue;
  std::optional<Stride> best;
  std::size_t seen = 0;
  auto expand = [&](const TOkno& from, std::optional<Move> first, int depth, int spent) {
    for (const Move& m : choices(from)) {
      TOkno next = from;
      apply(next, m);
      Move head = first.value_or(m);
      const int cost = spent + effort(m);
      if (auto d = distanceOf(next, t)) {
        if (!best || cost + *d < best->remaining) best = Stride{head, cost + *d};
      } else if (depth + 1 < kSearchDepth && seen < kSearchStates) {
        ++seen;
        queue.push_back({std::move(next), head, depth + 1, cost});
      }
    }
  };
  expand(g, std::nullopt, 0, 0);
  while (!queue.empty() && !best) {
    Node n = std::move(queue.front());
    queue.pop_front();
    expand(n.game, n.first, n.depth, n.spent);
  }
  return best;
}

// Places the way passes through before it does something there.
constexpr int kLookAhead = 40;

}  // namespace

bool isWalk(const Move& m) {
  if (m.kind == Move::Kind::Press) return !m.buttons.ssLeft;
  if (m.kind != Move::Kind::Click) return false;
  El parent = def(m.element).parent;
  return parent == El::PlanA || parent == El::PlanB;
}

namespace {

// Where the game is not being played: the notice, the about page, no game
// yet, the ending. Each has one thing to do, or nothing.
std::optional<Way> outsidePlay(const TOkno& g) {
  using S = Way::Situation;
  auto single = [&](S s, El e) {
    Way w;
    w.situation = s;
    w.next = w.goal = Move{Move::Kind::Click, e};
    w.goalPlace = g.stav.Misto;
    w.remaining = 1;
    return w;
  };
  if (g.okno.visible(El::VAROVANI)) {
    for (El box : {El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4})
      if (!g.okno.checked(box)) return single(S::Notice, box);
    return single(S::Notice, El::Button1);
  }
  if (g.okno.visible(El::OHre)) return single(S::AboutPage, El::OKi);
  if (g.stav.Misto == kNoGame) return single(S::NoGame, El::NewGame);
  if (g.okno.visible(El::Ending)) {
    Way w;
    w.situation = S::Ending;
    return w;
  }
  return std::nullopt;
}

// Down the way from its first step to the first thing done rather than
// walked: that is where the player is sent.
void goalOf(Way& w, const TOkno& g, const DistanceTable& t) {
  TOkno at = g;
  Move m = *w.next;
  for (int i = 0; i < kLookAhead && isWalk(m); ++i) {
    apply(at, m);
    auto d = distanceOf(at, t);
    auto down = d ? stepDown(at, *d, t) : std::nullopt;
    if (!down) break;
    m = down->move;
  }
  w.goal = m;
  w.goalPlace = at.stav.Misto;
}

}  // namespace

Way wayFrom(const TOkno& g, const DistanceTable& t) {
  if (auto w = outsidePlay(g)) return *w;
  Way w;
  std::optional<Stride> step;
  if (auto d = distanceOf(g, t))
    step = stepDown(g, *d, t);
  else
    step = searchFor(g, t);
  if (!step) return w;  // Lost
  w.situation = Way::Situation::Playing;
  w.next = step->move;
  w.remaining = step->remaining;
  goalOf(w, g, t);
  return w;
}

}  // namespace kravalon
