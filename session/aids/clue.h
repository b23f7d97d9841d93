// The hint as the player reads it: where to go or whom to see, and asked
// again in the same state, the exact action, worded from the phrases of
// aids/texts.h over a shortest way to the ending (graph/guide.h).
#pragma once

#include <optional>
#include <string>

#include "game/engine/okno.h"
#include "graph/distances.h"
#include "graph/moves.h"

namespace kravalon {

// Every state's distance to the ending, as built into the program.
const DistanceTable& storedDistances();

struct Clue {
  std::string text;  // UTF-8, one paragraph
  // The next action on a shortest way; nothing at the ending, or while the
  // new game's question waits: that is answered first (Ne goes back).
  std::optional<Move> next;
  bool answerBoxFirst = false;
};

// `exact` asks for the exact action as well; `boxUp` when the new game's
// question waits for its answer.
Clue clueFor(const TOkno& g, bool exact, bool boxUp,
             const DistanceTable& distances = storedDistances());

}  // namespace kravalon
