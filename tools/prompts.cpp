#include "tools/prompts.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "form/layout.h"
#include "form/yes_no.h"
#include "game/engine/okno.h"
#include "game/world/places.h"

namespace kravalon {
namespace {

// Questions first, then items, each in their panel's order; then the
// photographs, all as one, since a reader compares what a press on any of
// them answers.
int rank(El e) {
  if (isQuestion(e)) return index(e) - index(kFirstQuestion);
  if (isItem(e)) return 100 + static_cast<int>(itemIndex(e));
  return 200;
}

// The line a click shows, from a fresh game put at `code` with `flags`.
std::optional<std::uint32_t> opener(El element, std::int32_t code, unsigned flags, bool press) {
  FixedAnswer no(false);
  TOkno game(no);
  game.stav.Misto = code;
  for (std::size_t f = 0; f < kFlagCount; ++f) game.stav.flags[f] = (flags >> f) & 1U;
  if (press)
    game.fire(def(element).press, kLeftPress);
  else
    game.fire(def(element).click);
  return game.lastMessage();
}

}  // namespace

std::array<std::vector<Prompt>, kMessageCount> promptsOfLines() {
  std::array<std::vector<Prompt>, kMessageCount> lines;
  auto record = [&](El element, std::int32_t code, unsigned flags, std::uint32_t first) {
    GameState s;
    for (std::size_t f = 0; f < kFlagCount; ++f) s.flags[f] = (flags >> f) & 1U;
    // The exchange the line opens, as far as the timer carries it; Cvrk's
    // polite form goes on differently from the rude one.
    for (std::uint32_t n = first;;) {
      Prompt p{element, code, first};
      if (std::find(lines[n].begin(), lines[n].end(), p) == lines[n].end()) lines[n].push_back(p);
      const Message& m = message(n, s);
      if (m.timer != TimerStep::Arm || m.followUp >= kMessageCount || m.followUp == n) break;
      n = m.followUp;
    }
  };
  std::vector<std::int32_t> codes = {kPlanA, kPlanB};
  for (const Place& p : kPlaces) codes.push_back(p.code);
  // Every combination of the story's flags, as some lines hang on them.
  for (unsigned flags = 0; flags < (1U << kFlagCount); ++flags)
    for (std::int32_t code : codes) {
      for (int e = 0; e < kElementCount; ++e) {
        const El element = static_cast<El>(e);
        if (!isQuestion(element) && !isItem(element)) continue;
        if (auto n = opener(element, code, flags, false)) record(element, code, flags, *n);
      }
      if (const Place* place = placeWithCode(code))
        if (auto n = opener(place->picture, code, flags, true)) record(place->picture, code, flags, *n);
    }
  for (auto& prompts : lines)
    std::sort(prompts.begin(), prompts.end(), [](const Prompt& a, const Prompt& b) {
      return std::tuple(rank(a.element), a.opener, a.place) < std::tuple(rank(b.element), b.opener, b.place);
    });
  return lines;
}

bool shared(const std::vector<Prompt>& prompts) {
  for (const Prompt& p : prompts)
    if (p.element != prompts.front().element || p.place != prompts.front().place) return true;
  return false;
}

}  // namespace kravalon
