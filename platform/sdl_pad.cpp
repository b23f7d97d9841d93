/*
 * Turns SDL's controller events into calls on the session's Ui, and says how long the window may
 * sleep on the pads' account. start() comes first: it brings up SDL's controller subsystem and, on
 * Linux, the inotify watch. handle() then keeps the list of open pads in step with device events;
 * that list and the deadline set by drainHotplug() decide what wakeWithin() answers.
 */
#include "platform/sdl_pad.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace kravalon {
namespace {

std::optional<PadButton> padButtonOf(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LB;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RB;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return std::nullopt;
  }
}

// Sint16 reaches one further down than up: -32768 / 32767 falls just below -1, and the clamp
// brings it back to -1.0.
double axisValue(Sint16 v) { return std::clamp(v / 32767.0, -1.0, 1.0); }

// Whose names the help gives the pad's buttons.
PadKind kindOf(SDL_GameController* c) {
  switch (SDL_GameControllerGetType(c)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return PadKind::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return PadKind::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return PadKind::Nintendo;
    default: return PadKind::Letters;
  }
}

// How long after a device appeared the window keeps looking for it.
constexpr std::int64_t kHotplugLookMs = 3000;
constexpr int kHotplugLookEveryMs = 100;

}  // namespace

// The pads are closed while the subsystem they were opened under is still up. SDL counts subsystem
// starts, so only a start that succeeded is undone.
SdlPads::~SdlPads() {
  for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
#if defined(__linux__)
  if (watch_ >= 0) close(watch_);
#endif
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::start() {
  // By their places, not their labels: A is the lower face button on every pad.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) return;
#if defined(__linux__)
  watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // IN_ATTRIB is watched too because a device node can appear before its permissions let the game
  // open it.
  if (watch_ >= 0 && inotify_add_watch(watch_, "/dev/input", IN_CREATE | IN_ATTRIB | IN_DELETE) < 0) {
    close(watch_);
    watch_ = -1;
  }
#endif
  // The pads already there come as device events of their own.
}

std::optional<int> SdlPads::hotplug() const {
  if (watch_ < 0) return std::nullopt;
  return watch_;
}

void SdlPads::drainHotplug(std::int64_t now) {
#if defined(__linux__)
  alignas(inotify_event) char buffer[4096];
  // What the events say is dropped. The descriptor does not block, so read() fails once the queue
  // is empty and ends the loop; events left unread would make the window's next poll return at
  // once.
  while (watch_ >= 0 && read(watch_, buffer, sizeof buffer) > 0) {
  }
#endif
  lookUntil_ = now + kHotplugLookMs;
}

// After a drain at 5000 with no pad open, this answers 100 up to 7999 and nothing from 8000 on.
std::optional<int> SdlPads::wakeWithin(std::int64_t now) const {
  if (!pads_.empty()) return kPadLookMs;
  if (now < lookUntil_) return kHotplugLookEveryMs;
  return std::nullopt;
}

// The pointer leads into pads_, so it holds only until a pad is added or erased.
SdlPads::Pad* SdlPads::find(SDL_JoystickID id) {
  auto at = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
  return at == pads_.end() ? nullptr : &*at;
}

// SDL reports one axis per event, so Pad keeps both and the session gets the pair.
void SdlPads::stick(Ui& ui, const Pad& p) { ui.stick(p.x, p.y); }

bool SdlPads::handle(const SDL_Event& ev, Ui& ui) {
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index; in the other events it is the instance id that find()
      // takes.
      if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (find(id))
          SDL_GameControllerClose(c);  // already open: SDL tells of pads present twice
        else
          pads_.push_back({id, c});
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (Pad* p = find(ev.cdevice.which)) {
        // A stick held as the pad went is let go.
        if (p->x != 0 || p->y != 0) ui.stick(0, 0);
        SDL_GameControllerClose(p->controller);
        pads_.erase(pads_.begin() + (p - pads_.data()));
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto b = padButtonOf(ev.cbutton.button)) {
        // The help names the buttons of the pad last pressed.
        if (Pad* p = find(ev.cbutton.which)) ui.setPadKind(kindOf(p->controller));
        if (ev.type == SDL_CONTROLLERBUTTONDOWN)
          ui.padDown(*b);
        else
          ui.padUp(*b);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* p = find(ev.caxis.which)) {
        switch (ev.caxis.axis) {
          case SDL_CONTROLLER_AXIS_LEFTX: p->x = axisValue(ev.caxis.value), stick(ui, *p); break;
          case SDL_CONTROLLER_AXIS_LEFTY: p->y = axisValue(ev.caxis.value), stick(ui, *p); break;
          case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: ui.trigger(axisValue(ev.caxis.value)); break;
          default: break;
        }
      }
      return true;
    default: return false;
  }
}

}  // namespace kravalon
