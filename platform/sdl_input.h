// SDL's mouse buttons and keys as the session knows them, for every front
// end on SDL.
#pragma once

#include <SDL.h>

#include <optional>

#include "session/input.h"
#include "session/ui.h"

namespace kravalon {

inline std::optional<MouseButton> buttonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

// `shift` while a Shift key is held: Tab and Return then go the other way.
inline std::optional<Key> keyOf(SDL_Keycode k, bool shift = false) {
  switch (k) {
    case SDLK_TAB: return shift ? Key::ShiftTab : Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return shift ? Key::ShiftReturn : Key::Return;
    case SDLK_BACKSPACE: return Key::BackSpace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    case SDLK_F8: return Key::F8;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

// The buttons already held when `pressed` went down.
inline Shift heldBesides(Uint8 pressed) {
  Uint32 held = SDL_GetMouseState(nullptr, nullptr) & ~SDL_BUTTON(pressed);
  return {.ssLeft = (held & SDL_BUTTON_LMASK) != 0,
          .ssRight = (held & SDL_BUTTON_RMASK) != 0,
          .ssMiddle = (held & SDL_BUTTON_MMASK) != 0};
}

}  // namespace kravalon
