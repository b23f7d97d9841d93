// The mouse as the window delivers it: one press behaviour for every element
// that takes clicks (flat buttons, the message line, push buttons, check
// boxes), shared by the real window and the headless driver. The caller finds
// the element under the mouse once per event (form/hit_test.h) and passes it in.
//
//   event        under the mouse     what happens
//   ----------   -----------------   -------------------------------------
//   left down    element E           E is captured if it takes clicks;
//                                    a picture's press handler fires at once
//   other down   picture             its press handler fires at once
//   move         the captured E      E is drawn pressed
//   move         anywhere else       E is drawn up, still captured
//   left up      the captured E      E's click fires (a check box toggles first)
//   left up      anywhere else       nothing; the capture is released
//
// A double click arrives as two presses and is handled as two: the message
// line skips two lines, a scene picture gets two press events.
#pragma once

#include <optional>

#include "form/element.h"
#include "game/engine/okno.h"

namespace kravalon {

enum class MouseButton { Left, Right, Middle };

// `held` with b down (or up).
constexpr Shift withButton(Shift held, MouseButton b, bool down = true) {
  switch (b) {
    case MouseButton::Left: held.ssLeft = down; break;
    case MouseButton::Right: held.ssRight = down; break;
    case MouseButton::Middle: held.ssMiddle = down; break;
  }
  return held;
}

class Input {
 public:
  explicit Input(TOkno& game) : game_(game) {}

  // heldBefore: buttons already down that the window never saw go down (held
  // when the mouse came in); a press handler gets them along with b.
  void down(std::optional<El> under, MouseButton b, Shift heldBefore = {});
  void up(std::optional<El> under, MouseButton b);
  // Forgets the capture and the held buttons: the mouse now belongs to
  // something else (the modal box), so no click may fire on release.
  void cancel();

  // The click of e as a release over it or the keyboard gives it: a check
  // box toggles first and then raises its click.
  void click(El e);

  std::optional<El> captured() const { return captured_; }
  Shift held() const { return held_; }

 private:
  TOkno& game_;
  std::optional<El> captured_;
  Shift held_;
};

}  // namespace kravalon
