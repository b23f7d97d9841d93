/*
 * Checks a game state against the rules, and follows which story buttons have been used up.
 * brokenRules looks at one state alone and gathers every breach instead of stopping at the first.
 * StoryButtons needs history: the caller takes a set with shown before and after each event and
 * hands both to step, which remembers the buttons that went.
 */
#include "graph/rules.h"

#include <array>

#include "form/layout.h"
#include "game/world/places.h"

namespace kravalon {
namespace {

// Built at compile time, where at() turns an index past kCount into a compile error.
constexpr auto kStoryButtons = [] {
  std::array<El, StoryButtons::kCount> out{};
  std::size_t n = 0;
  for (StoryButtons::Container c : StoryButtons::kContainers)
    for (int i = index(c.container) + 1; i < index(c.nextSibling); ++i) out.at(n++) = El{static_cast<std::uint8_t>(i)};
  return out;
}();

}  // namespace

std::vector<std::string> brokenRules(const TOkno& g) {
  std::vector<std::string> broken;
  const std::int32_t place = g.stav.Misto;
  int shown = 0;
  std::int32_t code = 0;
  for (const auto& d : kLayout) {
    if (d.parent != El::Plocha || d.id == El::Ending || !g.okno.visible(d.id)) continue;
    ++shown;
    // Holds the last panel seen, so it is compared with Misto only when exactly one is shown.
    code = codeOfScene(d.id).value_or(kNoGame);
  }
  if (place == kNoGame && shown != 0) broken.push_back("a scene shown before the first game");
  if (place != kNoGame && shown != 1) broken.push_back(std::to_string(shown) + " scene panels shown");
  if (place != kNoGame && shown == 1 && code != place)
    broken.push_back("Misto " + std::to_string(place) + " under the panel of " +
                     std::to_string(code));
  if (g.okno.visible(El::Ending) && place != kA2) broken.push_back("the ending outside A2");
  if (g.okno.timerEnabled()) {
    std::uint32_t at = g.stav.DalsiText;
    // Bounded at 32 links, so that a chain of arming lines that loops ends here still on Arm and
    // is reported.
    for (int i = 0; i < 32 && at < kMessageCount && kCatalogue[at].timer == TimerStep::Arm; ++i)
      at = kCatalogue[at].followUp;
    if (at >= kMessageCount || kCatalogue[at].timer != TimerStep::Stop)
      broken.push_back("a running exchange that never stops, pending " +
                       std::to_string(g.stav.DalsiText));
  }
  return broken;
}

StoryButtons::Set StoryButtons::shown(const WindowModel& w) {
  Set s;
  for (std::size_t i = 0; i < kCount; ++i) s[i] = w.visible(kStoryButtons[i]);
  return s;
}

std::optional<El> StoryButtons::step(Set before, Set after, bool newGame) {
  if (newGame) {
    used_.reset();
    return std::nullopt;
  }
  std::optional<El> back;
  for (std::size_t i = 0; i < kCount; ++i)
    if (!before[i] && after[i] && used_[i] && !back) back = kStoryButtons[i];
  // Shown before and not after means used up: 0110 then 0011 adds 0100.
  used_ |= before & ~after;
  return back;
}

}  // namespace kravalon
