// A state of the game in 48 bits: all that decides what can still happen in
// it. The tick count and the pending line of a stopped timer are left out
// (neither changes where the game can go from here), and so is which scene
// panel is shown, which the place code already says.
#pragma once

#include <cstdint>
#include <optional>

#include "game/engine/okno.h"

namespace kravalon {

inline constexpr int kStateKeyBits = 48;

// Nothing for a state no play reaches: before the first game, with a scene
// shown that is not the place's, or with a code or line out of range.
std::optional<std::uint64_t> stateKey(const TOkno& g);

}  // namespace kravalon
