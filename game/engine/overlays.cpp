// The start-up notice and the about page. Neither touches the game state.
#include "game/engine/okno.h"

namespace kravalon {

void TOkno::CheckBox1Click() {
  // Only ever shows the button: unticking a box later does not take it back.
  for (El box : {El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4})
    if (!okno.checked(box)) return;
  okno.show(El::Button1);
}

void TOkno::Button1Click() { okno.hide(El::VAROVANI); }
void TOkno::HowToClick() { okno.show(El::OHre); }
void TOkno::OKiClick() { okno.hide(El::OHre); }

}  // namespace kravalon
