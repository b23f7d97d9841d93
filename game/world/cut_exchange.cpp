// A question or an item that opens a new exchange while another one runs
// replaces the pending line, so the rest of the running exchange is never
// shown. Its effects are what the story hangs on (the lighter after the ball,
// the locker number after the bust), so they still happen, at once and in
// order; only its lines and its moves between places are dropped. Otherwise a
// hasty player could lose an item for good and be left unable to finish.
#include "game/engine/okno.h"

namespace kravalon {

void TOkno::say(std::uint32_t n) {
  if (okno.timerEnabled() && n < kMessageCount && kCatalogue[n].timer == TimerStep::Arm)
    finishCutExchange();
  Text(n);
}

void TOkno::finishCutExchange() {
  std::uint32_t n = stav.DalsiText;
  // Every chain ends in a stopping line; the bound only guards the walk.
  for (std::uint32_t walked = 0; walked < kMessageCount && n < kMessageCount; ++walked) {
    const Message& m = message(n, stav);
    applyEffects(m, /*withMoves=*/false);
    if (m.timer != TimerStep::Arm) break;
    n = m.followUp;
  }
}

}  // namespace kravalon
