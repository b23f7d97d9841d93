/*
 * Packs what matters of a game state into one integer, field after field from the lowest bit, so
 * that equal keys mean the same future.
 */
#include "graph/state_key.h"

#include "form/layout.h"
#include "game/world/places.h"

namespace kravalon {

std::optional<std::uint64_t> stateKey(const TOkno& g) {
  const std::int32_t misto = g.stav.Misto;
  if (misto < kPlanA || misto > kCabinet || misto == kNoGame) return std::nullopt;
  std::uint64_t key = 0;
  int bit = 0;
  auto put = [&](std::uint64_t v, int bits) {
    // v must fit in its bits, or it would spill into the next field.
    key |= v << bit;
    bit += bits;
  };
  put(static_cast<std::uint64_t>(misto - kPlanA), kPlaceCodeBits);
  const bool timer = g.okno.timerEnabled();
  if (timer && g.stav.DalsiText >= kMessageCount) return std::nullopt;
  put(timer, 1);
  // A stopped timer's stale line is written as 0, so it cannot split one state into two keys.
  put(timer ? g.stav.DalsiText : 0, kPendingLineBits);
  for (bool f : g.stav.flags) put(f, 1);
  // Layout order sets the bit order; changing it makes stored distance tables mismatch.
  for (const ElementDef& d : kLayout) {
    if (d.parent == El::Nabidka || d.parent == El::Veci) put(g.okno.visible(d.id), 1);
    if (d.parent != El::Plocha) continue;
    if (d.id == El::Ending) {
      put(g.okno.visible(d.id), 1);
    } else if (g.okno.visible(d.id) != (codeOfScene(d.id) == misto)) {
      return std::nullopt;  // the scene shown is not where the game says it is
    }
  }
  put(g.okno.visible(El::KastlikB), 1);
  return key;
}

}  // namespace kravalon
