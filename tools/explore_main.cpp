// Prints what the explorer found; exits non-zero on any dead end or broken
// rule. With --play, prints the shortest play-through as driver commands.
#include <cstring>
#include <iostream>

#include "tools/explorer.h"

int main(int argc, char** argv) {
  const bool play = argc > 1 && std::strcmp(argv[1], "--play") == 0;
  kravalon::ExplorerReport r = kravalon::explore();
  if (play) {
    for (const auto& c : r.shortestPlay) std::cout << c << '\n';
    return 0;
  }
  std::cout << "states: " << r.states << "\ntransitions: " << r.transitions
            << "\nending states: " << r.endings << "\ndead ends: " << r.deadEnds
            << "\nrule violations: " << r.violations.size()
            << "\nshortest play-through: " << r.shortestPlay.size() << " driver commands\n";
  for (const auto& v : r.violations) std::cout << "  " << v << '\n';
  return (r.deadEnds == 0 && r.violations.empty() && !r.shortestPlay.empty()) ? 0 : 1;
}
