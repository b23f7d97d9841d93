/*
 * Checks one game state without changing it: a pass over the layout finds the visible scene
 * panels, which are compared with Misto, then a pending exchange is followed through the
 * catalogue.
 */
#include "tools/rules.h"

#include <cstdlib>

namespace kravalon {

std::vector<std::string> brokenRules(const TOkno& g) {
  std::vector<std::string> broken;
  int shown = 0;
  std::int32_t code = 0;
  for (const auto& d : kLayout) {
    if (d.parent != El::Plocha || d.id == El::Ending || !g.okno.visible(d.id)) continue;
    ++shown;
    // "Panel12" gives 12. With several panels visible the last one wins, so code is compared only
    // when shown is 1.
    code = d.id == El::PlanA ? -2 : d.id == El::PlanB ? -1 : std::atoi(d.name + 5);  // "PanelN"
  }
  if (g.Misto == 0 && shown != 0) broken.push_back("a scene shown before the first game");
  if (g.Misto != 0 && shown != 1) broken.push_back(std::to_string(shown) + " scene panels shown");
  if (g.Misto != 0 && shown == 1 && code != g.Misto)
    broken.push_back("Misto " + std::to_string(g.Misto) + " under the panel of " +
                     std::to_string(code));
  if (g.okno.visible(El::Ending) && g.Misto != 12) broken.push_back("the ending outside A2");
  if (g.okno.timerEnabled()) {
    std::uint32_t at = g.DalsiText;
    // The limit of 32 ends a loop of Arm lines, which is then reported because it is not on Stop.
    for (int i = 0; i < 32 && at < kMessageCount && kCatalogue[at].timer == TimerStep::Arm; ++i)
      at = kCatalogue[at].followUp;
    if (at >= kMessageCount || kCatalogue[at].timer != TimerStep::Stop)
      broken.push_back("a running exchange that never stops, pending " +
                       std::to_string(g.DalsiText));
  }
  return broken;
}

}  // namespace kravalon
