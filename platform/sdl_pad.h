// The pads SDL knows as game controllers: opened as they are plugged in,
// closed as they go, their buttons, left stick and right trigger handed to
// the session (session/pad.h).
//
// With no pad, nothing here wakes the window: on Linux a pad plugged in is
// seen through a watch on /dev/input that the window's wait includes. While
// one is connected the window looks at it every kPadLookMs.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "session/ui.h"

namespace kravalon {

inline constexpr int kPadLookMs = 10;

class SdlPads {
 public:
  SdlPads() = default;
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // Starts SDL's game controllers: after the first frame, as it reads the
  // system's devices. Without them the game plays on by mouse and keys.
  void start();
  // Takes a pad's event to the session; false for any other.
  bool handle(const SDL_Event& ev, Ui& ui);
  bool connected() const { return !pads_.empty(); }
  // A descriptor that turns readable when an input device comes or goes,
  // or nothing where there is none to watch.
  std::optional<int> hotplug() const;
  // Reads what the watch saw; the window then looks for pads a while, as the
  // system takes a moment to make a new device ready.
  void drainHotplug(std::int64_t now);
  // How long the window may sleep, for the pads, from `now`.
  std::optional<int> wakeWithin(std::int64_t now) const;

 private:
  struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;
    double x = 0, y = 0;  // its left stick
  };
  Pad* find(SDL_JoystickID id);
  void stick(Ui& ui, const Pad& p);

  std::vector<Pad> pads_;
  bool started_ = false;
  int watch_ = -1;
  std::int64_t lookUntil_ = 0;
};

}  // namespace kravalon
