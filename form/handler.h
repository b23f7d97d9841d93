// The events the stored layout wires to methods of TOkno, named as the
// methods are. The list below is the only place they are written down: the
// enum, the names the driver's `call` takes and the game's dispatch table
// (game/engine/handlers.cpp) are all made from it, so a handler missing from
// TOkno fails to compile instead of silently doing nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kravalon {

// CLICK(name): a method without arguments; PRESS(name): a mouse-down
// handler that takes the buttons held.
// clang-format off
#define KRAVALON_HANDLERS(CLICK, PRESS)                                        \
  CLICK(FormCreate) CLICK(NewGameClick) CLICK(HowToClick) CLICK(OKiClick)     \
  CLICK(Button1Click) CLICK(CheckBox1Click) CLICK(TextyClick)                 \
  CLICK(DesetinyTimer) CLICK(JduDoTohoClick)                                  \
  CLICK(Place2Click) CLICK(Place3Click) CLICK(Place4Click) CLICK(Place5Click) \
  CLICK(Place6Click) CLICK(Place7Click) CLICK(Place8Click) CLICK(Place9Click) \
  CLICK(Place10Click) CLICK(Place11Click) CLICK(Place12Click)                 \
  CLICK(Place13Click) CLICK(Place14Click) CLICK(Place15Click)                 \
  CLICK(Place16Click) CLICK(Place17Click) CLICK(Place18Click)                 \
  CLICK(NaPlanAClick) CLICK(NaPlanBClick)                                     \
  /* the scene pictures, one per place code 2 to 18 */                        \
  PRESS(KabinetMouseDown) PRESS(VideoucebnaMouseDown)                         \
  PRESS(MyslivnaMouseDown) PRESS(ElektroMouseDown) PRESS(RucniMouseDown)      \
  PRESS(MalaTEVMouseDown) PRESS(SklepMouseDown) PRESS(ReditelnaMouseDown)     \
  PRESS(CadMouseDown) PRESS(LaborkyMouseDown) PRESS(A2MouseDown)              \
  PRESS(VYT16MouseDown) PRESS(BufetMouseDown) PRESS(PosilovnaMouseDown)       \
  PRESS(VelkaTEVMouseDown) PRESS(SkolnikMouseDown) PRESS(KastlikAMouseDown)   \
  CLICK(SpeedButton1Click) CLICK(SpeedButton2Click) CLICK(SpeedButton3Click)  \
  CLICK(SpeedButton4Click) CLICK(SpeedButton5Click) CLICK(SpeedButton6Click)  \
  CLICK(SpeedButton7Click) CLICK(SpeedButton8Click) CLICK(SpeedButton9Click)  \
  CLICK(SpeedButton10Click) CLICK(SpeedButton11Click)                         \
  CLICK(SpeedButton12Click) CLICK(SpeedButton13Click)                         \
  CLICK(SpeedButton14Click)                                                   \
  CLICK(NabojeClick) CLICK(PenizeClick) CLICK(BulkaClick)                     \
  CLICK(ZapalovacClick) CLICK(MicClick) CLICK(TridniceClick)                  \
  CLICK(PuskaClick) CLICK(BystaClick) CLICK(OlejClick)
// clang-format on

#define KRAVALON_HANDLER_ENUM(name) name,
enum class Handler : std::uint8_t {
  None,
  KRAVALON_HANDLERS(KRAVALON_HANDLER_ENUM, KRAVALON_HANDLER_ENUM)
  Count
};
#undef KRAVALON_HANDLER_ENUM

inline constexpr int kHandlerCount = static_cast<int>(Handler::Count);

// The mouse buttons held at a press, the one just pressed included; the
// handlers read only ssLeft and ssRight of it.
struct Shift {
  bool ssLeft = false;
  bool ssRight = false;
  bool ssMiddle = false;
  bool operator==(const Shift&) const = default;
};

inline constexpr Shift kLeftPress{.ssLeft = true};
inline constexpr Shift kRightPress{.ssRight = true};
inline constexpr Shift kBothPress{.ssLeft = true, .ssRight = true};

std::string_view nameOf(Handler h);
std::optional<Handler> handlerNamed(std::string_view name);

}  // namespace kravalon
