// The layout's events, dispatched to TOkno's methods of the same names.
#include <array>

#include "game/engine/okno.h"

namespace kravalon {
namespace {

// One row per Handler, in its order: the method a click or a press runs.
struct Wiring {
  void (TOkno::*click)() = nullptr;
  void (TOkno::*press)(Shift) = nullptr;
};

#define KRAVALON_WIRE_CLICK(name) Wiring{.click = &TOkno::name},
#define KRAVALON_WIRE_PRESS(name) Wiring{.press = &TOkno::name},
constexpr std::array<Wiring, kHandlerCount> kWiring = {
    Wiring{}, KRAVALON_HANDLERS(KRAVALON_WIRE_CLICK, KRAVALON_WIRE_PRESS)};
#undef KRAVALON_WIRE_CLICK
#undef KRAVALON_WIRE_PRESS

}  // namespace

void TOkno::fire(Handler h, Shift shift) {
  const Wiring& w = kWiring[static_cast<std::size_t>(h)];
  if (w.click) (this->*w.click)();
  if (w.press) (this->*w.press)(shift);
}

}  // namespace kravalon
