// The languages the window can speak. Czech is the game's own and the
// default everywhere; English is a choice made at start or by a switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kravalon {

enum class Lang : std::uint8_t { Cs, En };

inline constexpr Lang kLangs[] = {Lang::Cs, Lang::En};

// "cs" or "en", as the command line, the driver and the web page spell it.
constexpr std::string_view nameOf(Lang l) { return l == Lang::En ? "en" : "cs"; }

constexpr std::optional<Lang> langNamed(std::string_view name) {
  if (name == "cs") return Lang::Cs;
  if (name == "en") return Lang::En;
  return std::nullopt;
}

}  // namespace kravalon
