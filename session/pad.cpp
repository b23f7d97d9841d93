// The pad: its buttons turned into the keys that mean the same where they
// are pressed (session/pad.h has the table), and the stick's pointer.
#include "session/pad.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "form/layout.h"
#include "session/ui.h"

namespace kravalon {

// The page's program carries no library hypot: sqrt is an instruction there.
double length(double x, double y) { return std::sqrt(x * x + y * y); }

double stickLean(double x, double y) {
  const double m = std::min(1.0, length(x, y));
  return m <= kStickDeadZone ? 0 : (m - kStickDeadZone) / (1 - kStickDeadZone);
}

double pointerTravel(double lean, double trigger, double heldMs) {
  if (heldMs <= 0 || lean <= 0) return 0;
  // The speed grows from its start share to all of it over the ramp; the
  // distance is that ramp summed, so that however the clock steps, a push
  // of the same length goes the same way.
  constexpr double ramp = kPointerRampMs, start = kPointerStartShare;
  const double rampedMs = heldMs <= ramp
                              ? start * heldMs + (1 - start) * heldMs * heldMs / (2 * ramp)
                              : start * ramp + (1 - start) * ramp / 2 + (heldMs - ramp);
  // Squared, so that a slight lean aims finely and a full one crosses the window.
  const double slow = 1 - (1 - kPointerSlowShare) * std::clamp(trigger, 0.0, 1.0);
  return kPointerTopSpeed / 1000 * lean * lean * slow * rampedMs;
}

namespace {

enum class Where { Box, Page, Overlay, Play };

// The shoulders and the D-pad, the last six.
bool movesFocus(PadButton b) { return b >= PadButton::LB; }

bool goesBack(PadButton b) {
  return b == PadButton::Up || b == PadButton::Left || b == PadButton::LB;
}

// The key a button stands for where it is pressed, in PadButton's order.
// F6 is no button's: it marks one with no key of its own (the notice's way
// back is none).
constexpr Key kNone = Key::F6;
constexpr Key kKeys[][12] = {
    // the box: either way is the other button
    {Key::Return, Key::Escape, Key::F5, Key::F3, Key::F1, Key::F4, Key::Tab, Key::Tab, Key::Tab,
     Key::Tab, Key::Tab, Key::Tab},
    // a page, the clue: A and B take it away, as a click does
    {Key::Escape, Key::Escape, Key::F5, Key::F3, Key::F1, Key::F4, Key::PageUp, Key::PageDown,
     Key::Up, Key::Down, kNone, kNone},
    // the notice, the about page: A ticks a box or presses a button
    {Key::Space, kNone, Key::F5, Key::F3, Key::F1, Key::F4, kNone, Key::Tab, kNone, Key::Tab, kNone,
     Key::Tab},
    // the game
    {Key::Return, Key::BackSpace, Key::F5, Key::F3, Key::F1, Key::F4, Key::ShiftTab, Key::Tab,
     Key::Up, Key::Down, Key::Left, Key::Right},
};

std::optional<Key> keyOf(PadButton b, bool both, Where where) {
  if (both && where == Where::Play) return Key::ShiftReturn;
  const Key k = kKeys[static_cast<int>(where)][static_cast<int>(b)];
  if (k == kNone) return std::nullopt;
  return k;
}

constexpr unsigned bitOf(PadButton b) { return b == PadButton::A ? 1u : 2u; }

// How far (x, y) lies outside r, in pixels; 0 inside.
double distanceTo(Rect r, double x, double y) {
  const double dx = std::max({r.x - x, 0.0, x - (r.x + r.w - 1)});
  const double dy = std::max({r.y - y, 0.0, y - (r.y + r.h - 1)});
  return length(dx, dy);
}

}  // namespace

void Ui::usePad() { state_.aids.pad = padKind_; }

void Ui::setPadKind(PadKind kind) {
  if (kind == padKind_) return;
  padKind_ = kind;
  if (state_.aids.pad) state_.aids.pad = kind;
  settle();
}

void Ui::padDown(PadButton b) {
  usePad();
  if (b == PadButton::A || b == PadButton::B) {
    padHeld_ |= bitOf(b);
    if (padHeld_ == 3) padBoth_ = true;
    return;
  }
  padAct(b, false);
  settle();
}

void Ui::padUp(PadButton b) {
  if (b != PadButton::A && b != PadButton::B) return;
  if (!(padHeld_ & bitOf(b))) return;  // went down before the game saw it
  padHeld_ &= ~bitOf(b);
  if (padHeld_) return;  // the other is still down: one press when both are up
  const bool both = std::exchange(padBoth_, false);
  padAct(both ? PadButton::A : b, both);
  settle();
}

void Ui::padAct(PadButton b, bool both) {
  Where where = Where::Play;
  if (state_.box.up)
    where = Where::Box;
  else if (aids_.pageUp() || (b == PadButton::B && state_.aids.clue))
    where = Where::Page;  // B takes away what stands over the game first
  else if (!playFocus(game_.okno))
    where = Where::Overlay;
  if (movesFocus(b)) hidePad();  // the pointer stays only where it led the focus
  padKey_ = true;
  if (b == PadButton::Start && where != Where::Box)
    aids_.togglePadHelp();  // F1, opened at the pad's own page
  else if (auto k = keyOf(b, both, where))
    key(*k);
  else if (where == Where::Overlay && goesBack(b))
    padFocusBack();
  padKey_ = false;
  padFrame_ = state_.focusShown;
}

// The notice and the about page only go forward by their key: going round
// all of them but one comes to the one before.
void Ui::padFocusBack() {
  const auto start = state_.focused;
  std::optional<El> before;
  for (int guard = 0; guard < kElementCount; ++guard) {
    moveFocus();
    if (!state_.focused || state_.focused == start) break;
    before = state_.focused;
  }
  if (before && start) state_.focused = before;
}

void Ui::hidePad() {
  if (state_.pointer) {
    // What it rested on goes with it, as when the mouse leaves the window.
    mouse_.reset();
    hideTooltip();
    tooltipDue_.reset();
  }
  state_.pointer.reset();
  pointer_.leaningSince.reset();
  pointer_.glideSince.reset();
  if (padFrame_) state_.focusShown = false;
  padFrame_ = false;
}

void Ui::trigger(double pressed) {
  stepPointer();  // what the old pull moved, before the new one counts
  pointer_.trigger = pressed;
}

void Ui::stick(double x, double y) {
  stepPointer();
  Pointer& p = pointer_;
  p.stickX = x;
  p.stickY = y;
  if (stickLean(x, y) > 0) {
    usePad();  // a stick that rests a little off centre is not use
    if (!p.leaningSince) {
      if (!state_.pointer) {
        // It comes up where the eye already is: the focus the pad or the
        // keys show, or the mouse, or else the middle of the window.
        Rect from{kWindowWidth / 2, kWindowHeight / 2, 1, 1};
        if (state_.focusShown && state_.focused)
          from = windowRect(*state_.focused);
        else if (mouse_)
          from = {mouse_->x, mouse_->y, 1, 1};
        p.x = from.x + from.w / 2;
        p.y = from.y + from.h / 2;
      }
      p.leaningSince = p.steppedAt = now_;
      p.glideSince.reset();
    }
  } else if (p.leaningSince) {
    p.leaningSince.reset();
    letGoPointer();
  }
  stepPointer();
  settle();
}

std::optional<std::int64_t> Ui::pointerDue() const {
  if (pointer_.leaningSince || pointer_.glideSince) return pointer_.steppedAt + kPointerStepMs;
  return std::nullopt;
}

void Ui::stepPointer() {
  Pointer& p = pointer_;
  if (p.leaningSince) {
    const double lean = stickLean(p.stickX, p.stickY);
    const double m = length(p.stickX, p.stickY);
    const double along = pointerTravel(lean, p.trigger, static_cast<double>(now_ - *p.leaningSince)) -
                         pointerTravel(lean, p.trigger, static_cast<double>(p.steppedAt - *p.leaningSince));
    if (m > 0) {
      p.x = std::clamp(p.x + along * p.stickX / m, 0.0, kWindowWidth - 1.0);
      p.y = std::clamp(p.y + along * p.stickY / m, 0.0, kWindowHeight - 1.0);
    }
  } else if (p.glideSince) {
    // Eased: quick at first, settling softly onto its mark.
    const double t = std::min(1.0, static_cast<double>(now_ - *p.glideSince) / kPointerGlideMs);
    const double eased = 1 - (1 - t) * (1 - t);
    p.x = p.fromX + (p.toX - p.fromX) * eased;
    p.y = p.fromY + (p.toY - p.fromY) * eased;
    if (t >= 1) p.glideSince.reset();
  } else {
    return;
  }
  p.steppedAt = now_;
  const PointerSpot spot{static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5)};  // never negative
  if (state_.pointer == spot) return;
  state_.pointer = spot;
  hoverAt(spot.x, spot.y);
}

// The nearest active element within reach takes the focus, and the pointer
// glides inside it; an element it stands in is nearest, the smaller of two.
void Ui::letGoPointer() {
  if (!state_.pointer || aids_.pageUp()) return;
  Pointer& p = pointer_;
  struct Target {
    Rect r;
    std::size_t index;
  };
  std::array<Target, kElementCount> targets;
  std::size_t count = 0;
  enum class Among { Box, Play, Overlay } among = Among::Overlay;
  if (state_.box.up) {
    among = Among::Box;
    const BoxGeometry g = boxLayout_(state_.box);
    targets[count++] = {g.yes, 0};
    targets[count++] = {g.no, 1};
  } else if (playFocus(game_.okno)) {
    among = Among::Play;
    focusOrder(game_.okno, stops_);
    for (std::size_t i = 0; i < stops_.size(); ++i) targets[count++] = {windowRect(stops_[i].element), i};
  } else {
    for (El e : controlOrder()) targets[count++] = {windowRect(e), static_cast<std::size_t>(e)};
  }
  const Target* best = nullptr;
  double bestDistance = std::numeric_limits<double>::max();
  for (const Target& t : std::span(targets).first(count)) {
    const double d = distanceTo(t.r, p.x, p.y);
    if (d > kPointerReach) continue;
    if (d < bestDistance || (d == bestDistance && t.r.w * t.r.h < best->r.w * best->r.h)) {
      best = &t;
      bestDistance = d;
    }
  }
  if (!best) return;
  switch (among) {
    case Among::Box:
      state_.box.focus = best->index == 0 ? BoxButton::Yes : BoxButton::No;
      sayBoxFocus();
      break;
    case Among::Play:
      focusOn(best->index);
      padFrame_ = true;
      break;
    case Among::Overlay: state_.focused = static_cast<El>(best->index); break;
  }
  // A few pixels inside its edge, where it was nearest.
  const Rect r = best->r;
  const double insetX = std::min(3, (r.w - 1) / 2), insetY = std::min(3, (r.h - 1) / 2);
  p.fromX = p.x;
  p.fromY = p.y;
  p.toX = std::clamp(p.x, r.x + insetX, r.x + r.w - 1 - insetX);
  p.toY = std::clamp(p.y, r.y + insetY, r.y + r.h - 1 - insetY);
  p.glideSince = p.steppedAt = now_;
}

}  // namespace kravalon
