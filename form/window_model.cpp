/*
 * Keeps the window's changeable state, starting from the stored layout, and raises revision_ when
 * a visibility, caption, colour, language or check box really changes.
 */
#include "form/window_model.h"

#include <cassert>

namespace kravalon {
namespace {

// CheckBox3 gives 2, as long as the four stay adjacent in El.
int checkBoxIndex(El box) {
  assert(box >= El::CheckBox1 && box <= El::CheckBox4);
  return index(box) - index(El::CheckBox1);
}

}  // namespace

WindowModel::WindowModel() : caption_(def(El::Texty).caption) {
  for (const auto& d : kLayout) visible_[index(d.id)] = d.visible;
}

// Climbs the parents, so one hidden ancestor hides e; the window ends the climb and counts as
// showing whatever its own flag says.
bool WindowModel::showing(El e) const {
  for (;; e = def(e).parent) {
    if (!visible(e) && e != El::Okno) return false;
    if (e == El::Okno) return true;
  }
}

void WindowModel::setVisible(El e, bool v) {
  if (visible_[index(e)] == v) return;
  visible_[index(e)] = v;
  ++revision_;
}

void WindowModel::setCaption(std::string_view text) {
  if (caption_ == text) return;
  caption_ = text;
  ++revision_;
}

void WindowModel::setCaptionColour(Rgb c) {
  if (captionColour_ == c) return;
  captionColour_ = c;
  ++revision_;
}

void WindowModel::setLang(Lang l) {
  if (lang_ == l) return;
  lang_ = l;
  ++revision_;
}

// Switching the timer leaves revision_ alone.
void WindowModel::setTimerEnabled(bool on) { timerEnabled_ = on; }

bool WindowModel::checked(El box) const { return checked_[checkBoxIndex(box)]; }

void WindowModel::setChecked(El box, bool on) {
  if (checked(box) == on) return;
  checked_[checkBoxIndex(box)] = on;
  ++revision_;
}

}  // namespace kravalon
