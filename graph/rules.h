// The rules every state of a game must keep, whatever the player did; the
// explorer checks them in every reachable state, the soak after every event.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "game/engine/okno.h"

namespace kravalon {

// One line per broken rule; empty when all hold. Before the first new game
// no scene is shown; from then on exactly one scene panel or plan is shown
// and Misto is its code; the ending stands only in A2; a running exchange
// reaches a stopping line.
std::vector<std::string> brokenRules(const TOkno& g);

// The question and item buttons: once used up in a game, none may come back
// until a new game.
class StoryButtons {
 public:
  // The buttons are the children of the item strip and of the question
  // panel; a container's children run from it up to its next sibling in El.
  struct Container {
    El container, nextSibling;
  };
  static constexpr std::array<Container, 2> kContainers = {
      {{El::Veci, El::Plocha}, {El::Nabidka, El::OHre}}};
  static constexpr std::size_t kCount = [] {
    std::size_t n = 0;
    for (Container c : kContainers) n += index(c.nextSibling) - index(c.container) - 1;
    return n;
  }();
  using Set = std::bitset<kCount>;

  static Set shown(const WindowModel& w);
  // One step of a game: buttons that went are used up, and a new game
  // forgets them. Says which button came back after it was used up, if any.
  std::optional<El> step(Set before, Set after, bool newGame);
  const Set& used() const { return used_; }

 private:
  Set used_;
};

}  // namespace kravalon
