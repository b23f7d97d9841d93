// The seventeen places of the school and the two building plans.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "form/element.h"
#include "game/engine/state.h"
#include "game/script/catalogue.h"

namespace kravalon {

enum class Building : std::uint8_t { A, B };

struct Place {
  std::int32_t code;
  Building building;
  El panel;
  El picture;
  El hotSpot;
  std::uint32_t entryMessage;  // shown on coming in from the plan
  // What a left press on the photograph shows; the office and the cabinet
  // have rules of their own instead.
  std::optional<std::uint32_t> leftPress;
};

inline constexpr std::int32_t kFirstPlace = kOffice;
inline constexpr std::int32_t kLastPlace = kCabinet;

// Which panel, photograph and plan hot-spot each place is, written here
// only: the handlers, the tests and anything that outlines the hot-spots
// read it from this table. One row per code, in order of code.
// clang-format off
inline constexpr auto kPlaces = std::to_array<Place>({
  // code building     panel         picture           hot-spot      entry  left press
  {  2, Building::B, El::Panel2,  El::Kabinet,      El::Place2,    2, std::nullopt},  // own office
  {  3, Building::B, El::Panel3,  El::Videoucebna,  El::Place3,   16, kNoReason},
  {  4, Building::B, El::Panel4,  El::Myslivna,     El::Place4,   17, kNoReason},
  {  5, Building::B, El::Panel5,  El::Elektro,      El::Place5,   18, kNoReason},
  {  6, Building::B, El::Panel6,  El::Rucni,        El::Place6,   19, kNoReason},
  {  7, Building::B, El::Panel7,  El::MalaTEV,      El::Place7,   20, kNoReason},
  {  8, Building::B, El::Panel8,  El::Sklep,        El::Place8,   21, kNotIntoTheCellar},
  {  9, Building::A, El::Panel9,  El::Reditelna,    El::Place9,   15, kNoReason},
  { 10, Building::A, El::Panel10, El::Cad,          El::Place10,   6, kNoReason},
  { 11, Building::A, El::Panel11, El::Laborky,      El::Place11,   7, kNoReason},
  { 12, Building::A, El::Panel12, El::A2,           El::Place12,   8, kNotIntoA2},
  { 13, Building::A, El::Panel13, El::VYT16,        El::Place13,   9, kNotTheNetworkYet},
  { 14, Building::A, El::Panel14, El::Bufet,        El::Place14,  10, kNoMoneyForTheBufet},
  { 15, Building::A, El::Panel15, El::Posilovna,    El::Place15,  11, kLeaveTheGymAlone},
  { 16, Building::A, El::Panel16, El::VelkaTEV,     El::Place16,  12, kNoReason},
  { 17, Building::A, El::Panel17, El::Skolnik,      El::Place17,  13, kNoReason},
  { 18, Building::A, El::Panel18, El::KastlikA,     El::Place18,  14, std::nullopt},  // cabinet
});
// clang-format on

static_assert(kPlaces.size() == kLastPlace - kFirstPlace + 1, "one row per place code");
static_assert([] {
  for (std::size_t i = 0; i < kPlaces.size(); ++i)
    if (kPlaces[i].code != kFirstPlace + static_cast<std::int32_t>(i)) return false;
  return true;
}(), "rows in order of code, so a code finds its row at once");

// The place with that code, for codes 2 to 18; nothing otherwise.
constexpr const Place* placeWithCode(std::int32_t code) {
  if (code < kFirstPlace || code > kLastPlace) return nullptr;
  return &kPlaces[static_cast<std::size_t>(code - kFirstPlace)];
}
// The place code a scene panel, the intro or a plan stands for; nothing for
// any other element.
std::optional<std::int32_t> codeOfScene(El panel);
// The place code a plan's hot-spot leads to; nothing for any other element.
std::optional<std::int32_t> codeOfHotSpot(El spot);

constexpr El planOf(Building b) { return b == Building::A ? El::PlanA : El::PlanB; }
constexpr std::int32_t planCode(Building b) { return b == Building::A ? kPlanA : kPlanB; }
constexpr std::uint32_t planMessage(Building b) { return b == Building::A ? kPlanAPlaces : kPlanBPlaces; }

}  // namespace kravalon
