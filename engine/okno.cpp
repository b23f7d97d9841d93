// The game state's two resets, and the dispatch of window events.
#include "engine/okno.h"

#include <array>

namespace kravalon {
namespace {

// resetGame() hides the buttons listed here, so a new question button must be added or it stays on
// screen after a reset.
constexpr std::array kQuestionButtons = {
    El::SpeedButton1,  El::SpeedButton2,  El::SpeedButton3,  El::SpeedButton4,
    El::SpeedButton5,  El::SpeedButton6,  El::SpeedButton7,  El::SpeedButton8,
    El::SpeedButton9,  El::SpeedButton10, El::SpeedButton11, El::SpeedButton12,
    El::SpeedButton13, El::SpeedButton14};

constexpr std::array kItemButtons = {El::Bulka,  El::Bysta,    El::Mic,
                                     El::Naboje, El::Olej,     El::Penize,
                                     El::Puska,  El::Tridnice, El::Zapalovac};

}  // namespace

// Gives the variable itself, so callers can read or set it. BulkaSnedena leaves the switch by
// break so that the function ends in a return.
bool& TOkno::flag(Flag f) {
  switch (f) {
    case Flag::ChceBystu: return ChceBystu;
    case Flag::SmiTridnici: return SmiTridnici;
    case Flag::BystaVzata: return BystaVzata;
    case Flag::CvrkUrazen: return CvrkUrazen;
    case Flag::OlejVylit: return OlejVylit;
    case Flag::BulkaSnedena: break;
  }
  return BulkaSnedena;
}

// Both resets: every question and item gone, the scene empty but for
// `scene`, the cabinet with its book again, the state cleared.
void TOkno::resetGame(std::optional<El> scene) {
  for (El b : kQuestionButtons) okno.hide(b);
  auto [first, last] = childrenOf(El::Plocha);
  for (int i = first; i < last; ++i) {
    El e = static_cast<El>(i);
    // childrenOf() also covers the pictures, labels and hot-spots deeper down; the parent test
    // leaves their own visibility alone. Comparing with an empty scene is false for every element,
    // so then all the scenes are hidden.
    if (def(e).parent == El::Plocha) okno.setVisible(e, e == scene);
  }
  // KastlikB lies inside Panel18, so the loop above passes over it.
  okno.hide(El::KastlikB);
  for (El b : kItemButtons) okno.hide(b);
  // Comes before the state is cleared, because a message's steps may set Misto or a flag.
  Text(0);
  Misto = 0;
  for (Flag f : {Flag::ChceBystu, Flag::SmiTridnici, Flag::BystaVzata, Flag::CvrkUrazen,
                 Flag::OlejVylit, Flag::BulkaSnedena})
    flag(f) = false;
}

void TOkno::FormCreate() { resetGame(std::nullopt); }

void TOkno::NewGameClick() {
  // Misto 0 means no game is under way, so the question is skipped. A refusal returns before
  // anything has changed.
  if (Misto != 0 &&
      !ask_.ask("Opravdu chceš začít novou hru? Zruší se tím předchozí postup!", "Jsi si jistý?"))
    return;
  // Text() lets a running timer go on, so it is stopped and its count zeroed first; otherwise a
  // timed line of the new game would inherit part of an old count.
  okno.setTimerEnabled(false);
  Tiky = 0;
  resetGame(El::Panel1);
  // Has to follow resetGame(), which sets Misto to 0 and puts up message 0.
  Misto = 1;
  Text(1);
}

namespace {

// One row per Handler, in its order: the method a click or a press runs.
struct Wiring {
  // A null pointer means the handler has no method of that kind; a row sets at most one of the
  // two.
  void (TOkno::*click)() = nullptr;
  void (TOkno::*press)(Shift) = nullptr;
};

// clang-format off
constexpr std::array<Wiring, static_cast<int>(Handler::Count)> kWiring = {{
  {},
  {&TOkno::FormCreate}, {&TOkno::NewGameClick}, {&TOkno::HowToClick}, {&TOkno::OKiClick},
  {&TOkno::Button1Click}, {&TOkno::CheckBox1Click}, {&TOkno::TextyClick},
  {&TOkno::DesetinyTimer}, {&TOkno::JduDoTohoClick},
  {&TOkno::Place2Click}, {&TOkno::Place3Click}, {&TOkno::Place4Click}, {&TOkno::Place5Click},
  {&TOkno::Place6Click}, {&TOkno::Place7Click}, {&TOkno::Place8Click}, {&TOkno::Place9Click},
  {&TOkno::Place10Click}, {&TOkno::Place11Click}, {&TOkno::Place12Click},
  {&TOkno::Place13Click}, {&TOkno::Place14Click}, {&TOkno::Place15Click},
  {&TOkno::Place16Click}, {&TOkno::Place17Click}, {&TOkno::Place18Click},
  {&TOkno::NaPlanAClick}, {&TOkno::NaPlanBClick},
  {nullptr, &TOkno::KabinetMouseDown}, {nullptr, &TOkno::VideoucebnaMouseDown},
  {nullptr, &TOkno::MyslivnaMouseDown}, {nullptr, &TOkno::ElektroMouseDown},
  {nullptr, &TOkno::RucniMouseDown}, {nullptr, &TOkno::MalaTEVMouseDown},
  {nullptr, &TOkno::SklepMouseDown}, {nullptr, &TOkno::ReditelnaMouseDown},
  {nullptr, &TOkno::CadMouseDown}, {nullptr, &TOkno::LaborkyMouseDown},
  {nullptr, &TOkno::A2MouseDown}, {nullptr, &TOkno::VYT16MouseDown},
  {nullptr, &TOkno::BufetMouseDown}, {nullptr, &TOkno::PosilovnaMouseDown},
  {nullptr, &TOkno::VelkaTEVMouseDown}, {nullptr, &TOkno::SkolnikMouseDown},
  {nullptr, &TOkno::KastlikAMouseDown},
  {&TOkno::SpeedButton1Click}, {&TOkno::SpeedButton2Click}, {&TOkno::SpeedButton3Click},
  {&TOkno::SpeedButton4Click}, {&TOkno::SpeedButton5Click}, {&TOkno::SpeedButton6Click},
  {&TOkno::SpeedButton7Click}, {&TOkno::SpeedButton8Click}, {&TOkno::SpeedButton9Click},
  {&TOkno::SpeedButton10Click}, {&TOkno::SpeedButton11Click}, {&TOkno::SpeedButton12Click},
  {&TOkno::SpeedButton13Click}, {&TOkno::SpeedButton14Click},
  {&TOkno::NabojeClick}, {&TOkno::PenizeClick}, {&TOkno::BulkaClick},
  {&TOkno::ZapalovacClick}, {&TOkno::MicClick}, {&TOkno::TridniceClick},
  {&TOkno::PuskaClick}, {&TOkno::BystaClick}, {&TOkno::OlejClick},
}};
// clang-format on

}  // namespace

// Runs the row's method and returns when it is done. Handler::None has an empty row, so firing it
// does nothing. shift reaches press handlers only, as clicks take no argument.
void TOkno::fire(Handler h, Shift shift) {
  const Wiring& w = kWiring[static_cast<int>(h)];
  if (w.click) (this->*w.click)();
  if (w.press) (this->*w.press)(shift);
}

}  // namespace kravalon
