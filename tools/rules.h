// The rules every state of a game must keep, whatever the player did; the
// explorer checks them in every reachable state, the soak after every event.
#pragma once

#include <string>
#include <vector>

#include "engine/okno.h"

namespace kravalon {

// One line per broken rule; empty when all hold. Before the first new game
// no scene is shown; from then on exactly one scene panel or plan is shown
// and Misto is its code; the ending stands only in A2; a running exchange
// reaches a stopping line.
std::vector<std::string> brokenRules(const TOkno& g);

}  // namespace kravalon
