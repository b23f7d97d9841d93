/*
 * Lists the actions open in a state and carries a chosen one out. movesFrom hit-tests the window
 * as it stands, so a button not found at its own centre yields no move. apply runs the matching
 * handler and changes the game in place, so trying a move out needs a copy.
 */
#include "graph/moves.h"

#include "form/hit_test.h"
#include "form/layout.h"
#include "game/world/places.h"

namespace kravalon {
namespace {

// The element a click at the centre of e would reach, so that only what a
// player can actually click is tried.
bool reachable(const TOkno& g, El e) {
  Rect r = windowRect(e);
  return elementAt(g.okno, r.x + r.w / 2, r.y + r.h / 2) == e;
}


}  // namespace

void movesFrom(const TOkno& g, std::vector<Move>& out) {
  out.clear();
  for (const auto& d : kLayout) {
    if (d.click == Handler::None || d.kind != Kind::FlatButton) continue;
    // NewGame is left out here because it goes in at the end as its own kind of move.
    if (d.id == El::NewGame || d.id == El::HowTo) continue;
    if (!reachable(g, d.id)) continue;
    out.push_back({Move::Kind::Click, d.id});
  }
  if (placeWithCode(g.stav.Misto)) {
    Rect scene = windowRect(El::Panel2);
    auto at = elementAt(g.okno, scene.x + scene.w / 2, scene.y + scene.h / 2);
    if (at && def(*at).press != Handler::None)
      for (Shift s : {kLeftPress, kRightPress, kBothPress}) out.push_back({Move::Kind::Press, *at, s});
  }
  if (g.okno.timerEnabled()) {
    out.push_back({Move::Kind::Wait});
    out.push_back({Move::Kind::Skip});
  }
  out.push_back({Move::Kind::NewGame});
}

int effort(const Move& m) { return m.kind == Move::Kind::Press && m.buttons == kBothPress ? 2 : 1; }

void apply(TOkno& g, const Move& m) {
  switch (m.kind) {
    case Move::Kind::Click: g.fire(def(m.element).click); break;
    case Move::Kind::Press: g.fire(def(m.element).press, m.buttons); break;
    case Move::Kind::Wait:
      // A tick can stop the timer; the ticks left over are then not fired.
      for (int i = 0; i < kTicksPerLine && g.okno.timerEnabled(); ++i) g.DesetinyTimer();
      break;
    case Move::Kind::Skip: g.TextyClick(); break;
    case Move::Kind::NewGame: g.NewGameClick(); break;
  }
}

}  // namespace kravalon
