// A game pad, as every front end hands it in: its buttons by their places in
// the standard layout (SDL's game-controller names, the Gamepad API's
// standard mapping), its left stick and its right trigger.
//
//   what stands       button              what happens (as the key, keys.h)
//   ---------------   -----------------   -------------------------------------
//   the Yes/No box    D-pad, LB, RB       the other button (Tab)
//                     A                   the focused button answers (Return)
//                     B                   answered Ne (Escape)
//   a page, the clue  B                   away with it (Escape)
//                     D-pad up, down      the history one line (Up, Down)
//                     LB, RB              the history a page (PageUp, PageDown)
//   the notice or     D-pad, LB, RB       focus to the previous or the next
//   the about page                        control (Tab; up, left and LB go back)
//                     A                   the focused control's click (Space)
//   the game          D-pad               focus to the nearest that way (arrows)
//                     LB, RB              the previous, the next (Shift+Tab, Tab)
//                     A                   a left press on the focused (Return)
//                     B                   a right press (BackSpace)
//                     A and B together    both buttons (Shift+Return)
//   anywhere          X, Y, Start, Back   clue, history, help, outlines
//                                         (F5, F3, F1, F4)
//
// A and B act when let go, so that both held together make one press.
//
// The left stick moves the game's own pointer (drawn only once the stick was
// used): past a round dead zone, faster the further it leans and the longer
// it is held, slower while the right trigger is held. Let go, the pointer
// glides onto the nearest active element within a short reach, and that
// element takes the focus, so that A acts on it.
#pragma once

#include <cstdint>

namespace kravalon {

enum class PadButton : std::uint8_t { A, B, X, Y, Start, Back, LB, RB, Up, Down, Left, Right };

// How far the stick may lean, of 1, before the pointer moves: pads rest a
// little off centre.
inline constexpr double kStickDeadZone = 0.2;
// The pointer's speed at full lean, held long enough, in window pixels a second.
inline constexpr double kPointerTopSpeed = 300;
// How long the stick is held before the pointer reaches its full speed; it
// starts at kPointerStartShare of it, so a tap moves it only a little.
inline constexpr std::int64_t kPointerRampMs = 400;
inline constexpr double kPointerStartShare = 0.4;
// The share of the speed left with the right trigger pressed fully.
inline constexpr double kPointerSlowShare = 0.3;
// How often the pointer moves while the stick leans or it glides.
inline constexpr std::int64_t kPointerStepMs = 16;
// How far from an active element a let-go pointer still finds it, and how
// long the glide onto it takes.
inline constexpr int kPointerReach = 24;
inline constexpr std::int64_t kPointerGlideMs = 80;

// The lean past the dead zone, 0 to 1, of a stick at (x, y).
double stickLean(double x, double y);
// How far the pointer has gone, in window pixels, after the stick was held
// `heldMs` at `lean` (stickLean) with the trigger at `trigger` (0 to 1).
double pointerTravel(double lean, double trigger, double heldMs);

}  // namespace kravalon
