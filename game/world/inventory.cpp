// The inventory strip: what using each item does in each place.
#include <array>

#include "game/engine/okno.h"
#include "game/world/answer.h"

namespace kravalon {
namespace {

// The lighter is not in the table: it reads the oil flag and ends the game.
constexpr std::array kTableItems = {El::Naboje,   El::Penize, El::Bulka, El::Mic,
                                    El::Tridnice, El::Puska,  El::Bysta, El::Olej};

// Rows by place code. The item is wanted in one place (or, for the roll, is
// offered round everywhere); elsewhere the player talks to himself.
// clang-format off
constexpr PlaceTable<kTableItems.size()> kItems = {
  .rows = std::to_array<PlaceTable<kTableItems.size()>::Row>({
  //       Naboje Penize Bulka   Mic Tridnice Puska Bysta Olej
  /*  -2 */ {   92,    92,   181,    92,    92,    31,    31,   308},
  /*  -1 */ {   92,    92,   181,    92,    92,    31,    31,   308},
  /*   0 */ {   92,    92, kNone,    92,    92,    31,    31,   308},
  /*   1 */ {   92,    92, kNone,    92,    92,   304,   274,   308},
  /*   2 */ {   92,    92,   182,    92,    92,   304,   274,   308},
  /*   3 */ {   92,    92,   183,    92,    92,   304,   274,   308},
  /*   4 */ {   92,    92,   184,    92,    92,   304,   274,   308},
  /*   5 */ {  211,    92,   185,    92,    92,   303,   274,   308},
  /*   6 */ {   92,    92,   186,    92,    92,   305,   274,   308},
  /*   7 */ {   92,    92,   187,    93,    96,   304,   274,   308},
  /*   8 */ {   92,    92,   188,    92,    92,   304,   274,   308},
  /*   9 */ {   92,    92,   189,    92,    92,   304,   275,   308},
  /*  10 */ {   92,    92,   190,    92,    92,   304,   274,   308},
  /*  11 */ {   92,    92,   191,    92,    92,   304,   274,   308},
  /*  12 */ {   92,    92,   192,    92,    92,   302,   274,   309},
  /*  13 */ {   92,   209,   193,    92,    92,   304,   274,   308},
  /*  14 */ {   92,    92,   194,    92,    92,   304,   274,   308},
  /*  15 */ {   92,    92,   195,    92,    92,   304,   274,   308},
  /*  16 */ {   92,    92,   196,    92,    97,   304,   274,   308},
  /*  17 */ {   92,    92,   197,    92,    92,   304,   274,   308},
  /*  18 */ {   92,    92,   198,    92,    92,   304,   274,   308},
}),
  // Codes no play reaches, below the plans and past the last place.
  .belowPlans = {   92,    92, kNone,    92,    92,    31,    31,   308},
  .pastPlaces = {   92,    92, kNone,    92,    92,   304,   274,   308}};
// clang-format on

}  // namespace

void TOkno::useItem(El item) {
  for (std::size_t i = 0; i < kTableItems.size(); ++i)
    if (kTableItems[i] == item) {
      if (auto n = kItems[stav.Misto][i].pick(stav[Flag::BulkaSnedena])) say(*n);
      return;
    }
}

void TOkno::NabojeClick() { useItem(El::Naboje); }
void TOkno::PenizeClick() { useItem(El::Penize); }
void TOkno::BulkaClick() { useItem(El::Bulka); }
void TOkno::MicClick() { useItem(El::Mic); }
void TOkno::TridniceClick() { useItem(El::Tridnice); }
void TOkno::PuskaClick() { useItem(El::Puska); }
void TOkno::BystaClick() { useItem(El::Bysta); }
void TOkno::OlejClick() { useItem(El::Olej); }

void TOkno::ZapalovacClick() {
  if (stav.Misto != kA2) {
    say(kLighterNoUse);
  } else if (!stav[Flag::OlejVylit]) {
    say(kNoFireWithoutOil);
  } else {
    say(kFire);
    okno.show(El::Ending);
    okno.hide(El::Zapalovac);
  }
}

}  // namespace kravalon
