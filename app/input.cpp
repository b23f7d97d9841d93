/*
 * Turns raw mouse moves, presses and releases into handler calls on the game. Every event looks up
 * the element under the pointer afresh, and a left press and its release are linked by the
 * captured element.
 */
#include "app/input.h"

#include "app/hit_test.h"

namespace kravalon {

void Input::mouseMove(int x, int y) { hovered_ = elementAt(game_.okno, x, y); }

void Input::mouseDown(int x, int y, MouseButton b) {
  switch (b) {
    case MouseButton::Left: held_.ssLeft = true; break;
    case MouseButton::Right: held_.ssRight = true; break;
    case MouseButton::Middle: held_.ssMiddle = true; break;
  }
  hovered_ = elementAt(game_.okno, x, y);
  if (!hovered_) return;
  const ElementDef& d = def(*hovered_);
  if (b == MouseButton::Left && d.click != Handler::None) captured_ = hovered_;
  if (d.press != Handler::None) game_.fire(d.press, held_);
}

void Input::mouseDownHolding(int x, int y, MouseButton b, Shift alreadyHeld) {
  // Only adds buttons, so one already recorded as held stays held.
  held_.ssLeft |= alreadyHeld.ssLeft;
  held_.ssRight |= alreadyHeld.ssRight;
  held_.ssMiddle |= alreadyHeld.ssMiddle;
  mouseDown(x, y, b);
}

void Input::mouseUp(int x, int y, MouseButton b) {
  switch (b) {
    case MouseButton::Left: held_.ssLeft = false; break;
    case MouseButton::Right: held_.ssRight = false; break;
    case MouseButton::Middle: held_.ssMiddle = false; break;
  }
  hovered_ = elementAt(game_.okno, x, y);
  if (b != MouseButton::Left || !captured_) return;
  El target = *captured_;
  // Cleared before the handler runs and also when the release misses, so no capture outlives the
  // left button.
  captured_.reset();
  // The handler may have hidden the element meanwhile (a press elsewhere
  // cannot, but a timer tick can), so the release must still land on it.
  if (hovered_ != target) return;
  // Toggled first so that the click handler reads the new state.
  if (def(target).kind == Kind::CheckBox) game_.okno.setChecked(target, !game_.okno.checked(target));
  game_.fire(def(target).click);
}

}  // namespace kravalon
