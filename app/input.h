// The mouse as the window delivers it: one press behaviour for every element
// that takes clicks, shared by the real window and the headless driver.
//
//   event        over                what happens
//   ----------   -----------------   -------------------------------------
//   left down    element E           E is captured (drawn pressed if a button);
//                                    a picture's press handler fires at once
//   other down   picture             its press handler fires at once
//   left up      the captured E      E's click fires (a check box toggles first)
//   left up      anywhere else       nothing; the capture is released
#pragma once

#include <optional>

#include "app/element.h"
#include "engine/okno.h"

namespace kravalon {

enum class MouseButton { Left, Right, Middle };

class Input {
 public:
  explicit Input(TOkno& game) : game_(game) {}

  void mouseMove(int x, int y);
  void mouseDown(int x, int y, MouseButton b);
  // A press of b while the buttons in alreadyHeld are down from before (the
  // right button going down while the left is held).
  void mouseDownHolding(int x, int y, MouseButton b, Shift alreadyHeld);
  void mouseUp(int x, int y, MouseButton b);

  std::optional<El> hovered() const { return hovered_; }
  std::optional<El> captured() const { return captured_; }
  Shift held() const { return held_; }

 private:
  TOkno& game_;
  std::optional<El> hovered_;
  std::optional<El> captured_;
  Shift held_;
};

}  // namespace kravalon
