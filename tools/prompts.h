// Which click makes the game show each line of the script: every question,
// item and photograph, in every place and on both plans, with the lines its
// exchange goes on to show. Found by running the game's own handlers, so the
// listing follows the tables rather than a copy of them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "form/element.h"
#include "game/script/catalogue.h"

namespace kravalon {

struct Prompt {
  El element;            // the question button, item or photograph clicked
  std::int32_t place;    // where it was clicked: a place code or a plan
  std::uint32_t opener;  // the line the click shows; later lines follow from it

  bool operator==(const Prompt&) const = default;
};

// For each message number, every prompt that leads to it, ordered by
// element (questions, items, then the photographs together), then opener,
// then place.
std::array<std::vector<Prompt>, kMessageCount> promptsOfLines();

// Whether a line is shown by more than one element or in more than one place.
bool shared(const std::vector<Prompt>& prompts);

}  // namespace kravalon
