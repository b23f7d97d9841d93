// The driver's pad: its buttons pressed and let go, and its left stick held
// for a while on the virtual clock. Until one of them is used, no answer
// shows anything of a pad.
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "tools/driver.h"

namespace kravalon {
namespace {

constexpr std::pair<std::string_view, PadButton> kButtons[] = {
    {"a", PadButton::A},         {"b", PadButton::B},       {"x", PadButton::X},
    {"y", PadButton::Y},         {"start", PadButton::Start}, {"back", PadButton::Back},
    {"lb", PadButton::LB},       {"rb", PadButton::RB},     {"up", PadButton::Up},
    {"down", PadButton::Down},   {"left", PadButton::Left}, {"right", PadButton::Right}};

// A push longer than this is refused: a minute crosses the window many times.
constexpr std::int64_t kLongestPushMs = 60 * 1000;

}  // namespace

std::string Driver::cmdPad(const Words& w) {
  if (w[1] == "a+b") {
    for (PadButton b : {PadButton::A, PadButton::B}) session_.ui().padDown(b);
    for (PadButton b : {PadButton::B, PadButton::A}) session_.ui().padUp(b);
    return ok();
  }
  for (auto [name, b] : kButtons) {
    if (w[1] != name) continue;
    // The buttons that stand for F5, F3, F1 and F4 touch the aids as those keys do.
    if (b == PadButton::X || b == PadButton::Y || b == PadButton::Start || b == PadButton::Back)
      aidsTouched_ = true;
    session_.ui().padDown(b);
    session_.ui().padUp(b);
    return ok();
  }
  return failure("pad a, b, a+b, x, y, start, back, lb, rb, up, down, left or right: " + quoted(w[1]));
}

// The stick held at (X, Y) for MS ms, then let go: the glide that follows
// goes on with the clock, as the next `wait` moves it.
std::string Driver::cmdStick(const Words& w) {
  auto x = number<double>(w[1]), y = number<double>(w[2]);
  if (!x || !y || *x < -1 || *x > 1 || *y < -1 || *y > 1)
    return failure("not a stick position (-1 to 1 each): " + quoted(w[1]) + " " + quoted(w[2]));
  auto ms = number<std::int64_t>(w[3]);
  if (!ms || *ms < 0 || *ms > kLongestPushMs)
    return failure("not a push in ms (0 to " + std::to_string(kLongestPushMs) + "): " + quoted(w[3]));
  session_.ui().stick(*x, *y);
  session_.runUntil(session_.ui().now() + *ms);
  session_.ui().stick(0, 0);
  return ok();
}

}  // namespace kravalon
