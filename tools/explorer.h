// Walks every state a player can reach from the first new game, to prove that
// no game can get stuck and that the game's rules hold everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kravalon {

class TOkno;

struct ExplorerReport {
  std::size_t states = 0;
  std::size_t transitions = 0;
  std::size_t endings = 0;    // states showing the ending screen
  std::size_t deadEnds = 0;   // states from which no ending can be reached
                              // without starting a new game
  std::vector<std::string> violations;  // broken rules, one line each
  // The shortest way from a fresh start to the ending, as driver commands
  // that replay it (starting with accepting the notice).
  std::vector<std::string> shortestPlay;
  // For every state that can reach an ending, its key (graph/state_key.h)
  // and how many actions the nearest ending is away.
  std::vector<std::pair<std::uint64_t, int>> distances;
};

// `visit`, when given, sees every state once, as the walk meets it.
ExplorerReport explore(const std::function<void(const TOkno&)>& visit = {});

}  // namespace kravalon
