// Moving about: the intro button, the hot-spots of the plans and the presses
// on the photographs of the places.
#include "game/world/places.h"

#include <array>

#include "game/engine/okno.h"

namespace kravalon {
namespace {

// clang-format off
constexpr std::array<Place, 17> kPlaces = {{
  // code building     panel         picture           hot-spot      entry  left press
  {  2, Building::B, El::Panel2,  El::Kabinet,      El::Place2,    2, std::nullopt},  // own office
  {  3, Building::B, El::Panel3,  El::Videoucebna,  El::Place3,   16, kNoReason},
  {  4, Building::B, El::Panel4,  El::Myslivna,     El::Place4,   17, kNoReason},
  {  5, Building::B, El::Panel5,  El::Elektro,      El::Place5,   18, kNoReason},
  {  6, Building::B, El::Panel6,  El::Rucni,        El::Place6,   19, kNoReason},
  {  7, Building::B, El::Panel7,  El::MalaTEV,      El::Place7,   20, kNoReason},
  {  8, Building::B, El::Panel8,  El::Sklep,        El::Place8,   21, 26},
  {  9, Building::A, El::Panel9,  El::Reditelna,    El::Place9,   15, kNoReason},
  { 10, Building::A, El::Panel10, El::Cad,          El::Place10,   6, kNoReason},
  { 11, Building::A, El::Panel11, El::Laborky,      El::Place11,   7, kNoReason},
  { 12, Building::A, El::Panel12, El::A2,           El::Place12,   8, 27},
  { 13, Building::A, El::Panel13, El::VYT16,        El::Place13,   9, 30},
  { 14, Building::A, El::Panel14, El::Bufet,        El::Place14,  10, 28},
  { 15, Building::A, El::Panel15, El::Posilovna,    El::Place15,  11, 29},
  { 16, Building::A, El::Panel16, El::VelkaTEV,     El::Place16,  12, kNoReason},
  { 17, Building::A, El::Panel17, El::Skolnik,      El::Place17,  13, kNoReason},
  { 18, Building::A, El::Panel18, El::KastlikA,     El::Place18,  14, std::nullopt},  // cabinet
}};
// clang-format on

}  // namespace

const Place* placeWithCode(std::int32_t code) {
  if (code < 2 || code > 18) return nullptr;
  return &kPlaces[static_cast<std::size_t>(code - 2)];
}

std::optional<std::int32_t> codeOfScene(El panel) {
  if (panel == El::Panel1) return kIntro;
  if (panel == El::PlanA) return kPlanA;
  if (panel == El::PlanB) return kPlanB;
  for (const Place& p : kPlaces)
    if (p.panel == panel) return p.code;
  return std::nullopt;
}

void TOkno::JduDoTohoClick() {
  okno.hide(El::Panel1);
  okno.show(El::Panel2);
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
