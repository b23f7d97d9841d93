#include "session/input.h"

#include "form/layout.h"

namespace kravalon {

void Input::down(std::optional<El> under, MouseButton b, Shift heldBefore) {
  held_.ssLeft |= heldBefore.ssLeft;
  held_.ssRight |= heldBefore.ssRight;
  held_.ssMiddle |= heldBefore.ssMiddle;
  held_ = withButton(held_, b);
  if (!under) return;
  const ElementDef& d = def(*under);
  if (b == MouseButton::Left && d.click != Handler::None) captured_ = under;
  if (d.press != Handler::None) game_.fire(d.press, held_);
}

void Input::up(std::optional<El> under, MouseButton b) {
  held_ = withButton(held_, b, false);
  if (b != MouseButton::Left || !captured_) return;
  El target = *captured_;
  captured_.reset();
  // A timer tick may have hidden the element while the button was held; then
  // nothing is under the mouse that could take the release.
  if (under == target) click(target);
}

void Input::cancel() {
  captured_.reset();
  held_ = {};
}

void Input::click(El e) {
  if (def(e).kind == Kind::CheckBox) game_.okno.setChecked(e, !game_.okno.checked(e));
  game_.fire(def(e).click);
}

}  // namespace kravalon
