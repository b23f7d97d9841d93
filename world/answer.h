// A cell of the question and item tables: the message a click shows in one
// place, or none.
#pragma once

#include <cstdint>
#include <optional>

namespace kravalon {

struct Answer {
  std::uint16_t message = 0;
  bool some = false;
  // In the electro laboratories once Cvrk has eaten the roll and gone, the
  // pupils are asked where he is (231) instead.
  bool cvrkAway = false;

  constexpr Answer() = default;
  constexpr Answer(int m) : message(static_cast<std::uint16_t>(m)), some(true) {}  // NOLINT

  constexpr std::optional<std::uint32_t> pick(bool bulkaSnedena) const {
    if (!some) return std::nullopt;
    return (cvrkAway && bulkaSnedena) ? 231u : message;
  }
};

inline constexpr Answer kNone{};

constexpr Answer away(int m) {
  Answer a(m);
  a.cvrkAway = true;
  return a;
}

}  // namespace kravalon
