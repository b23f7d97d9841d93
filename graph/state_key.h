// A state of the game in kStateKeyBits bits: all that decides what can still happen in
// it. The tick count and the pending line of a stopped timer are left out
// (neither changes where the game can go from here), and so is which scene
// panel is shown, which the place code already says.
#pragma once

#include <cstdint>
#include <optional>

#include "form/element.h"
#include "game/engine/okno.h"
#include "game/script/catalogue.h"

namespace kravalon {

// Bits enough for `values` different values.
constexpr int bitsFor(std::uint64_t values) {
  int bits = 0;
  while ((std::uint64_t{1} << bits) < values) ++bits;
  return bits;
}

// The fields of a key, lowest bits first: the place code, whether the timer
// runs and the line it brings, the flags, the questions and items shown, the
// ending, and the cabinet's open door.
inline constexpr int kPlaceCodeBits = bitsFor(kCabinet - kPlanA + 1);
inline constexpr int kPendingLineBits = bitsFor(kMessageCount);
inline constexpr int kStateKeyBits = kPlaceCodeBits + 1 + kPendingLineBits +
                                     static_cast<int>(kFlagCount + kQuestionCount + kItemCount) + 2;
static_assert(kStateKeyBits <= 64);

// Nothing for a state no play reaches: before the first game, with a scene
// shown that is not the place's, or with a code or line out of range.
std::optional<std::uint64_t> stateKey(const TOkno& g);

}  // namespace kravalon
