// Moving about: the intro button, the hot-spots of the plans and the presses
// on the photographs of the places.
#include "game/world/places.h"

#include "game/engine/okno.h"

namespace kravalon {

std::optional<std::int32_t> codeOfScene(El panel) {
  if (panel == El::Panel1) return kIntro;
  if (panel == El::PlanA) return kPlanA;
  if (panel == El::PlanB) return kPlanB;
  for (const Place& p : kPlaces)
    if (p.panel == panel) return p.code;
  return std::nullopt;
}

std::optional<std::int32_t> codeOfHotSpot(El spot) {
  for (const Place& p : kPlaces)
    if (p.hotSpot == spot) return p.code;
  return std::nullopt;
}

void TOkno::JduDoTohoClick() {
  okno.hide(El::Panel1);
  okno.show(placeWithCode(kOffice)->panel);
  stav.Misto = kOffice;
  Text(kOwnOffice);
  okno.show(El::SpeedButton1);
  okno.show(El::SpeedButton2);
}

void TOkno::enterPlace(std::int32_t code) {
  const Place& p = *placeWithCode(code);
  okno.show(p.panel);
  okno.hide(planOf(p.building));
  stav.Misto = code;
  Text(p.entryMessage);
}

void TOkno::NaPlanAClick() {
  okno.show(El::PlanA);
  okno.hide(El::PlanB);
  stav.Misto = kPlanA;
  Text(kPlanAPlaces);
}

void TOkno::NaPlanBClick() {
  okno.show(El::PlanB);
  okno.hide(El::PlanA);
  stav.Misto = kPlanB;
  Text(kPlanBPlaces);
}

void TOkno::leaveToPlan(std::int32_t code) {
  const Place& p = *placeWithCode(code);
  okno.show(planOf(p.building));
  okno.hide(p.panel);
  stav.Misto = planCode(p.building);
  Text(planMessage(p.building));
}

// The office has no skip step: nothing said in the office or on a plan
// starts an exchange, so none can be running here in play.
void TOkno::KabinetMouseDown(Shift s) {
  if (s.ssLeft) {
    Text(kOfficeTrifles);
    if (stav[Flag::ChceBystu]) {
      okno.show(El::Bysta);
      stav[Flag::BystaVzata] = true;
      stav[Flag::ChceBystu] = false;
    } else if (stav[Flag::BystaVzata]) {
      Text(kOfficeWithoutBust);
    }
  }
  if (s.ssRight) leaveToPlan(kOffice);
}

void TOkno::pressScene(std::int32_t code, Shift s) {
  if (skip()) return;
  if (s.ssLeft) {
    if (code == kCabinet) {
      if (stav[Flag::SmiTridnici]) {
        Text(kTakeTheBook);
        stav[Flag::SmiTridnici] = false;
        okno.hide(El::SpeedButton8);
        okno.show(El::Tridnice);
        okno.show(El::KastlikB);
      } else {
        Text(kNotOthersBook);
      }
    } else {
      Text(*placeWithCode(code)->leftPress);
    }
  }
  if (s.ssRight) leaveToPlan(code);
}

}  // namespace kravalon
