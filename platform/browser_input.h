// The browser's mouse, fingers and keys as the session knows them, for the
// web page, by the same rules as the desktop window: a position is the game
// pixel under the mouse, kept inside the picture; a move that stays on the
// same game pixel is no move; a press or release of a button that is already
// so is dropped; leaving the canvas is a move to where the mouse left, then
// the leave. A finger is the same mouse, played by gestures (BrowserTouch).
// No browser in here, so the rules are tested on their own.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "session/input.h"
#include "session/ui.h"

namespace kravalon {

// What the page tells the session, in the order the browser delivered it.
struct PageInput {
  enum class Kind { Move, Down, Up, Leave, Key, Activate, Close, Wheel };
  Kind kind = Kind::Move;
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  Shift heldBefore{};  // of a Down
  Key key = Key::Tab;
  int notches = 0;  // of a Wheel, positive towards the player
};

// MouseEvent.button: 0 left, 1 middle, 2 right; the rest (back, forward)
// the game never saw.
inline std::optional<MouseButton> browserButton(int button) {
  switch (button) {
    case 0: return MouseButton::Left;
    case 1: return MouseButton::Middle;
    case 2: return MouseButton::Right;
    default: return std::nullopt;
  }
}

// KeyboardEvent.keyCode, which names Enter on the number pad as the main one.
// `shift` while a Shift key is held: Tab and Enter then go the other way.
inline std::optional<Key> browserKey(unsigned long keyCode, bool shift = false) {
  switch (keyCode) {
    case 8: return Key::BackSpace;
    case 9: return shift ? Key::ShiftTab : Key::Tab;
    case 13: return shift ? Key::ShiftReturn : Key::Return;
    case 37: return Key::Left;
    case 39: return Key::Right;
    case 117: return Key::F6;
    case 118: return Key::F7;
    case 119: return Key::F8;
    case 27: return Key::Escape;
    case 32: return Key::Space;
    case 33: return Key::PageUp;
    case 34: return Key::PageDown;
    case 35: return Key::End;
    case 36: return Key::Home;
    case 38: return Key::Up;
    case 40: return Key::Down;
    case 112: return Key::F1;
    case 113: return Key::F2;
    case 114: return Key::F3;
    case 115: return Key::F4;
    case 116: return Key::F5;
    default: return std::nullopt;
  }
}

// A key whose default the browser must not take: Tab would move the focus
// off the page, Backspace and the arrows navigate or scroll, the function
// keys and Ctrl's combinations are the browser's. Space, Page Up and Down,
// End and Home scroll too: not this page, which has nothing to scroll, but
// the page around it when it is in a frame.
inline bool keptFromBrowser(unsigned long keyCode, bool ctrl) {
  return ctrl || keyCode == 8 || keyCode == 9 || (keyCode >= 32 && keyCode <= 40) ||
         (keyCode >= 112 && keyCode <= 126);
}

class BrowserMouse {
 public:
  BrowserMouse(int width, int height) : width_(width), height_(height) {}
  int height() const { return height_; }

  // Positions are in CSS pixels from the canvas's top left corner, the
  // canvas shown cssWidth x cssHeight. A game pixel can be less than a CSS
  // pixel (a phone shows two or three in two CSS pixels): positions keep
  // their fractions.
  void moved(double cssX, double cssY, double cssWidth, double cssHeight, std::vector<PageInput>& out) {
    inside_ = true;
    int x = toGame(cssX, cssWidth, width_), y = toGame(cssY, cssHeight, height_);
    if (placed_ && x == x_ && y == y_) return;
    placed_ = true;
    x_ = x;
    y_ = y;
    out.push_back({.kind = PageInput::Kind::Move, .x = x, .y = y});
  }

  // A press on the canvas, where it happened.
  void pressed(int button, double cssX, double cssY, double cssWidth, double cssHeight,
               std::vector<PageInput>& out) {
    auto b = browserButton(button);
    if (!b || (held_ & bit(*b))) return;
    moved(cssX, cssY, cssWidth, cssHeight, out);
    out.push_back({.kind = PageInput::Kind::Down, .x = x_, .y = y_, .button = *b, .heldBefore = held()});
    held_ |= bit(*b);
  }

  // A release anywhere on the page: where the mouse last was on the canvas.
  void released(int button, std::vector<PageInput>& out) {
    auto b = browserButton(button);
    if (!b || !(held_ & bit(*b))) return;
    held_ &= ~bit(*b);
    out.push_back({.kind = PageInput::Kind::Up, .x = x_, .y = y_, .button = *b});
  }

  void left(double cssX, double cssY, double cssWidth, double cssHeight, std::vector<PageInput>& out) {
    if (!inside_) return;
    moved(cssX, cssY, cssWidth, cssHeight, out);
    out.push_back({.kind = PageInput::Kind::Leave});
    inside_ = false;
    placed_ = false;  // coming back is always a move
  }

 private:
  static int toGame(double css, double cssSize, int size) {
    if (cssSize <= 0) return 0;
    return static_cast<int>(std::clamp(std::floor(css * size / cssSize), 0.0, size - 1.0));
  }
  static unsigned bit(MouseButton b) { return 1u << static_cast<int>(b); }
  Shift held() const {
    return {.ssLeft = (held_ & bit(MouseButton::Left)) != 0,
            .ssRight = (held_ & bit(MouseButton::Right)) != 0,
            .ssMiddle = (held_ & bit(MouseButton::Middle)) != 0};
  }

  int width_, height_;
  int x_ = 0, y_ = 0;
  bool placed_ = false;
  bool inside_ = true;  // the page opens with the mouse taken as on it
  unsigned held_ = 0;
};

// Fingers on the canvas as the game's mouse. The first finger of a gesture
// is the mouse: the game sees it wherever it rests or slides, so a resting
// finger brings up the tooltip under it. When the last finger lifts, a
// gesture that stayed where it began clicks there, as a mouse would, and
// the mouse leaves the picture (a lifted finger points at nothing): a
// short touch is a left click; one held kLongPress or longer, or one that
// a second finger joined, is a right click. A finger that slid further
// than kSlop only pointed; sliding up or down it also turns the wheel, a
// notch for every kNotch game pixels, so that a finger scrolls the history
// as it scrolls a page (the game heeds the wheel nowhere else). A cancelled
// gesture (the browser took it) only leaves.
class BrowserTouch {
 public:
  static constexpr double kSlop = 8;  // CSS pixels: a still finger trembles
  static constexpr std::int64_t kLongPress = 500;  // ms
  static constexpr double kNotch = 42;  // game pixels: the three history lines a notch scrolls

  explicit BrowserTouch(BrowserMouse& mouse) : mouse_(mouse) {}

  // Finger `id` touched down at (cssX, cssY), at `now` ms.
  void started(int id, double cssX, double cssY, double cssWidth, double cssHeight,
               std::int64_t now, std::vector<PageInput>& out) {
    if (fingers_++ > 0) {
      joined_ = true;
      return;
    }
    first_ = id;
    startX_ = x_ = cssX;
    startY_ = y_ = notchY_ = cssY;
    since_ = now;
    joined_ = slid_ = cancelled_ = false;
    mouse_.moved(x_, y_, cssWidth, cssHeight, out);
  }

  void moved(int id, double cssX, double cssY, double cssWidth, double cssHeight,
             std::vector<PageInput>& out) {
    if (fingers_ == 0 || id != first_) return;
    x_ = cssX;
    y_ = cssY;
    if (std::hypot(x_ - startX_, y_ - startY_) > kSlop) slid_ = true;
    mouse_.moved(x_, y_, cssWidth, cssHeight, out);
    if (!slid_ || cssHeight <= 0) return;
    const double notch = kNotch * cssHeight / mouse_.height();
    // Up the page is on through the history, as a wheel turned towards the player.
    const int notches = static_cast<int>((notchY_ - y_) / notch);
    if (notches == 0) return;
    notchY_ -= notches * notch;
    out.push_back({.kind = PageInput::Kind::Wheel, .notches = notches});
  }

  // A finger lifted, or the browser cancelled it.
  void ended(bool cancelled, double cssWidth, double cssHeight, std::int64_t now,
             std::vector<PageInput>& out) {
    if (fingers_ == 0) return;
    cancelled_ = cancelled_ || cancelled;
    if (--fingers_ > 0) return;
    if (!cancelled_ && !slid_) {
      int button = joined_ || now - since_ >= kLongPress ? 2 : 0;
      mouse_.pressed(button, x_, y_, cssWidth, cssHeight, out);
      mouse_.released(button, out);
    }
    mouse_.left(x_, y_, cssWidth, cssHeight, out);
  }

 private:
  BrowserMouse& mouse_;
  int fingers_ = 0;
  int first_ = 0;
  double startX_ = 0, startY_ = 0, x_ = 0, y_ = 0;
  double notchY_ = 0;  // where the finger was at the last notch
  std::int64_t since_ = 0;
  bool joined_ = false, slid_ = false, cancelled_ = false;
};

}  // namespace kravalon
