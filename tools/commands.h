// The driver's words for what a player does: the commands that replay a move
// of the graph, and the action a clue names.
#pragma once

#include <optional>
#include <string>

#include "graph/moves.h"
#include "session/aids/clue.h"

namespace kravalon {

// The driver commands that replay a move (a new game is two lines).
std::string commandFor(const Move& m);
// The command that carries out the action a clue names; nothing when the
// game has none left.
std::optional<std::string> commandFor(const Clue& c);

}  // namespace kravalon
