// Prints what the explorer found; exits non-zero on any dead end or broken
// rule. With --play, prints the shortest play-through as driver commands;
// with --distances FILE, writes every state's distance to the ending in the
// form the game carries (assets/distances.bin).
#include <cstring>
#include <fstream>
#include <iostream>

#include "graph/distances.h"
#include "tools/explorer.h"

int main(int argc, char** argv) {
  const bool play = argc > 1 && std::strcmp(argv[1], "--play") == 0;
  const bool table = argc > 2 && std::strcmp(argv[1], "--distances") == 0;
  kravalon::ExplorerReport r = kravalon::explore();
  if (play) {
    for (const auto& c : r.shortestPlay) std::cout << c << '\n';
    return 0;
  }
  if (table) {
    const auto bytes = kravalon::DistanceTable::pack(r.distances);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::cerr << "kravalon-explore: cannot write " << argv[2] << '\n';
      return 1;
    }
    std::cout << bytes.size() << " bytes, " << kravalon::DistanceTable(bytes).size() << " states\n";
    return 0;
  }
  std::cout << "states: " << r.states << "\ntransitions: " << r.transitions
            << "\nending states: " << r.endings << "\ndead ends: " << r.deadEnds
            << "\nrule violations: " << r.violations.size()
            << "\nshortest play-through: " << r.shortestPlay.size() << " driver commands\n";
  for (const auto& v : r.violations) std::cout << "  " << v << '\n';
  return (r.deadEnds == 0 && r.violations.empty() && !r.shortestPlay.empty()) ? 0 : 1;
}
