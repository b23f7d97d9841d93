// The seventeen places of the school and the two building plans.
#pragma once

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

// The place with that code, for codes 2 to 18; nothing otherwise.
const Place* placeWithCode(std::int32_t code);
// The place code a scene panel, the intro or a plan stands for; nothing for
// any other element.
std::optional<std::int32_t> codeOfScene(El panel);

constexpr El planOf(Building b) { return b == Building::A ? El::PlanA : El::PlanB; }
constexpr std::int32_t planCode(Building b) { return b == Building::A ? kPlanA : kPlanB; }
constexpr std::uint32_t planMessage(Building b) { return b == Building::A ? kPlanAPlaces : kPlanBPlaces; }

}  // namespace kravalon
