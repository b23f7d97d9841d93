// The events the stored layout wires to methods of TOkno. The window and the
// headless driver both fire them through TOkno::fire(), so an event reaches
// the game the same way whichever front end delivered it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kravalon {

// clang-format off
enum class Handler : std::uint8_t {
  None,
  FormCreate, NewGameClick, HowToClick, OKiClick, Button1Click, CheckBox1Click,
  TextyClick, DesetinyTimer, JduDoTohoClick,
  Place2Click, Place3Click, Place4Click, Place5Click, Place6Click, Place7Click,
  Place8Click, Place9Click, Place10Click, Place11Click, Place12Click,
  Place13Click, Place14Click, Place15Click, Place16Click, Place17Click,
  Place18Click, NaPlanAClick, NaPlanBClick,
  // Press handlers of the scene pictures, one per place code 2 to 18.
  KabinetMouseDown, VideoucebnaMouseDown, MyslivnaMouseDown, ElektroMouseDown,
  RucniMouseDown, MalaTEVMouseDown, SklepMouseDown, ReditelnaMouseDown,
  CadMouseDown, LaborkyMouseDown, A2MouseDown, VYT16MouseDown, BufetMouseDown,
  PosilovnaMouseDown, VelkaTEVMouseDown, SkolnikMouseDown, KastlikAMouseDown,
  SpeedButton1Click, SpeedButton2Click, SpeedButton3Click, SpeedButton4Click,
  SpeedButton5Click, SpeedButton6Click, SpeedButton7Click, SpeedButton8Click,
  SpeedButton9Click, SpeedButton10Click, SpeedButton11Click,
  SpeedButton12Click, SpeedButton13Click, SpeedButton14Click,
  NabojeClick, PenizeClick, BulkaClick, ZapalovacClick, MicClick,
  TridniceClick, PuskaClick, BystaClick, OlejClick,
  Count
};
// clang-format on

// The mouse buttons held at a press, the one just pressed included; the
// handlers read only ssLeft and ssRight of it.
struct Shift {
  bool ssLeft = false;
  bool ssRight = false;
  bool ssMiddle = false;
  bool operator==(const Shift&) const = default;
};

inline constexpr Shift kLeftPress{.ssLeft = true};

std::string_view nameOf(Handler h);
std::optional<Handler> handlerNamed(std::string_view name);

}  // namespace kravalon
