// A cell of the question and item tables: the message a click shows in one
// place, or none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/script/catalogue.h"

namespace kravalon {

struct Answer {
  std::uint16_t message = 0;
  bool some = false;
  // In the electro laboratories once Cvrk has eaten the roll and gone, the
  // pupils are asked where he is (231) instead.
  bool cvrkAway = false;

  constexpr Answer() = default;
  constexpr Answer(int m) : message(static_cast<std::uint16_t>(m)), some(true) {}  // NOLINT

  constexpr std::optional<std::uint32_t> pick(bool cvrkGone) const {
    if (!some) return std::nullopt;
    return (cvrkAway && cvrkGone) ? std::uint32_t{kWhereIsCvrk} : std::uint32_t{message};
  }
};

inline constexpr Answer kNone{};

constexpr Answer away(int m) {
  Answer a(m);
  a.cvrkAway = true;
  return a;
}

// A dispatch table: a row per place code from plan A (-2) to the cabinet
// (18), a column per button, and the rows for codes no play reaches (the
// driver can set them): below the plans and past the last place.
template <std::size_t Columns>
struct PlaceTable {
  using Row = std::array<Answer, Columns>;
  static constexpr std::int32_t kFirst = -2;
  static constexpr std::int32_t kLast = 18;

  std::array<Row, kLast - kFirst + 1> rows;
  Row belowPlans;
  Row pastPlaces;

  constexpr const Row& operator[](std::int32_t code) const {
    if (code < kFirst) return belowPlans;
    if (code > kLast) return pastPlaces;
    return rows[static_cast<std::size_t>(code - kFirst)];
  }
};

}  // namespace kravalon
