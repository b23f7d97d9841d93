// The game as a web page: the same Session as the desktop window, driven by
// the browser's own event loop. Nothing here waits or spins: SDL hands each
// mouse and key event to a filter as the browser delivers it, a single
// browser timeout is kept for the session's next deadline (the game's 100 ms
// timer, a tooltip), and the canvas is updated only when the frame changed.
// Between changes the page does no work at all.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <optional>

#include "frontend/session.h"

namespace kravalon {
namespace {

class Page {
 public:
  bool open() {
    window_ = SDL_CreateWindow("Kravalon", 0, 0, kWindowWidth, kWindowHeight, 0);
    if (!window_) return false;
    auto* pixels = const_cast<std::uint32_t*>(session_.frame().pixels.data());
    frame_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, kWindowWidth, kWindowHeight, 32,
                                                kWindowWidth * 4, SDL_PIXELFORMAT_RGB888);
    if (!frame_) return false;
    const SDL_SystemCursor kinds[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                      SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_IBEAM};
    static_assert(std::size(kinds) == static_cast<std::size_t>(Cursor::IBeam) + 1);
    for (std::size_t i = 0; i < cursors_.size(); ++i) cursors_[i] = SDL_CreateSystemCursor(kinds[i]);
    start_ = emscripten_get_now();
    session_.activate();
    SDL_SetEventFilter(&Page::filter, this);
    settle();
    return true;
  }

 private:
  std::int64_t now() const { return static_cast<std::int64_t>(emscripten_get_now() - start_); }

  // Every SDL event passes here as the browser delivers it; none is queued.
  static int SDLCALL filter(void* self, SDL_Event* ev) {
    auto* page = static_cast<Page*>(self);
    page->session_.advanceTo(page->now());
    page->handle(*ev);
    page->settle();
    return 0;
  }

  static void wake(void* self) {
    auto* page = static_cast<Page*>(self);
    page->timeout_.reset();
    page->session_.advanceTo(page->now());
    page->settle();
  }

  void handle(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_MOUSEMOTION: session_.mouseMove(ev.motion.x, ev.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handleButton(ev.button); break;
      case SDL_KEYDOWN:
        if (ev.key.repeat) break;
        if (auto k = keyOf(ev.key.keysym.sym)) session_.key(*k);
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) session_.activate();
        if (ev.window.event == SDL_WINDOWEVENT_LEAVE) session_.mouseLeave();
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) present();
        break;
      // The tab is closing: as the window's close, with nothing asked.
      case SDL_APP_TERMINATING: session_.close(); break;
      default: break;
    }
  }

  void handleButton(const SDL_MouseButtonEvent& e) {
    std::optional<MouseButton> b = e.button == SDL_BUTTON_LEFT     ? MouseButton::Left
                                   : e.button == SDL_BUTTON_RIGHT  ? MouseButton::Right
                                   : e.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                   : std::optional<MouseButton>();
    if (!b) return;
    if (e.type == SDL_MOUSEBUTTONUP) {
      session_.mouseUp(e.x, e.y, *b);
      return;
    }
    Uint32 held = SDL_GetMouseState(nullptr, nullptr) & ~SDL_BUTTON(e.button);
    session_.mouseDown(e.x, e.y, *b,
                       Shift{.ssLeft = (held & SDL_BUTTON_LMASK) != 0,
                             .ssRight = (held & SDL_BUTTON_RMASK) != 0,
                             .ssMiddle = (held & SDL_BUTTON_MMASK) != 0});
  }

  static std::optional<Key> keyOf(SDL_Keycode k) {
    switch (k) {
      case SDLK_TAB: return Key::Tab;
      case SDLK_SPACE: return Key::Space;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: return Key::Return;
      case SDLK_ESCAPE: return Key::Escape;
      default: return std::nullopt;
    }
  }

  // After anything happened: draw what changed, show the cursor the game
  // asks for, and keep one browser timeout for the next deadline.
  void settle() {
    if (session_.closing()) {
      if (timeout_) emscripten_clear_timeout(*timeout_);
      timeout_.reset();
      return;
    }
    if (session_.draw()) present();
    Cursor c = session_.cursor();
    if (c != cursor_ && cursors_[static_cast<std::size_t>(c)]) {
      cursor_ = c;
      SDL_SetCursor(cursors_[static_cast<std::size_t>(c)]);
    }
    std::optional<std::int64_t> due = session_.nextWake();
    if (due == due_ && (timeout_ || !due)) return;
    if (timeout_) emscripten_clear_timeout(*timeout_);
    timeout_.reset();
    due_ = due;
    if (due) {
      double wait = static_cast<double>(std::max<std::int64_t>(0, *due - now()));
      timeout_ = emscripten_set_timeout(&Page::wake, wait, this);
    }
  }

  void present() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    SDL_BlitSurface(frame_, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window_);
  }

  Session session_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* frame_ = nullptr;
  std::array<SDL_Cursor*, 4> cursors_{};
  Cursor cursor_ = Cursor::Arrow;
  double start_ = 0;
  std::optional<int> timeout_;
  std::optional<std::int64_t> due_;
};

}  // namespace
}  // namespace kravalon

int main() {
  // The page lives on after main returns; so must the game.
  static kravalon::Page page;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !page.open()) {
    emscripten_log(EM_LOG_ERROR, "kravalon: cannot start: %s", SDL_GetError());
    return 1;
  }
  return 0;
}
