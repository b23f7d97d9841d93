// Every text the game shows, in either language, through one function. The
// Czech lives where it always has (the catalogue, the stored layout, the
// phrases); each other language has a table of its own, and nothing but
// text() chooses between them.
#pragma once

#include <cstdint>
#include <string_view>

#include "form/element.h"
#include "form/lang.h"
#include "form/phrases.h"
#include "game/engine/state.h"

namespace kravalon {

struct TextId {
  enum class Kind : std::uint8_t { Line, PoliteLine41, Caption, Hint, Phrase };
  Kind kind = Kind::Line;
  std::uint16_t n = 0;  // message number, element index or phrase
};

constexpr TextId lineText(std::uint32_t n) {
  return {TextId::Kind::Line, static_cast<std::uint16_t>(n)};
}
// Message 41 in its polite form.
constexpr TextId politeLine41Text() { return {TextId::Kind::PoliteLine41, 41}; }
// Message n as the game shows it in state s: message 41 turns polite once
// Cvrk has objected to his nickname.
TextId lineText(std::uint32_t n, const GameState& s);
constexpr TextId captionText(El e) {
  return {TextId::Kind::Caption, static_cast<std::uint16_t>(index(e))};
}
constexpr TextId hintText(El e) {
  return {TextId::Kind::Hint, static_cast<std::uint16_t>(index(e))};
}
constexpr TextId phraseText(Phrase p) {
  return {TextId::Kind::Phrase, static_cast<std::uint16_t>(p)};
}

// The text in that language; empty where the element has none. A message
// number must be below kMessageCount.
std::string_view text(Lang lang, TextId id);

}  // namespace kravalon
