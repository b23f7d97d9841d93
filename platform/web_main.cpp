// The game as a web page: the same Session as the desktop window, driven by
// the browser's own event loop. Nothing here waits or spins: SDL hands each
// mouse and key event to a filter as the browser delivers it, a single
// browser timeout is kept for the session's next deadline (the game's 100 ms
// timer, a tooltip), and the canvas is updated only when the frame changed,
// and only where. Between changes the page does no work at all.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/session.h"
#include "platform/sdl_input.h"

// Puts the part (x, y, w, h) of a width x height picture of bytes R, G, B, A
// onto the canvas. The ImageData is a view of the program's own memory, made
// again only when that memory grew: nothing is copied on the way.
// clang-format off
EM_JS(void, kravalon_put_image, (const void* rgba, int width, int height, int x, int y, int w, int h), {
  var shown = Module["kravalonShown"];
  if (!shown || shown.buffer !== HEAPU8.buffer || shown.rgba !== rgba) {
    shown = Module["kravalonShown"] = {
      buffer: HEAPU8.buffer,
      rgba: rgba,
      context: Module["canvas"].getContext("2d"),
      image: new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height)
    };
  }
  shown.context.putImageData(shown.image, 0, 0, x, y, w, h);
});

// Whether the page has filled in the pictures it carries after the program
// (see shell.html.in).
EM_JS(bool, kravalon_deferred_arrived, (), { return !!Module["kravalonDeferredIn"]; });
// clang-format on

namespace kravalon {
namespace {

class Page {
 public:
  bool open() {
    // The window sizes the canvas and takes its input; the picture goes to
    // the canvas directly, as SDL's window surface would cost a copy of the
    // frame, a conversion and a pass in JavaScript over every pixel.
    window_ = SDL_CreateWindow("Kravalon", 0, 0, kWindowWidth, kWindowHeight, 0);
    if (!window_) return false;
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

  std::int64_t now() const { return static_cast<std::int64_t>(emscripten_get_now() - start_); }

  // The pictures are in memory: what came before them is handled now.
  void deferredIn() {
    if (deferredIn_) return;
    deferredIn_ = true;
    std::vector<SDL_Event> held;
    held.swap(held_);
    for (const SDL_Event& ev : held) take(ev);
  }

 private:
  // Every SDL event passes here as the browser delivers it; none is queued
  // in SDL. Until the pictures are in, any input could ask for one, so
  // events wait here, in order (only a very quick hand gets to see this).
  static int SDLCALL filter(void* self, SDL_Event* ev) {
    auto* page = static_cast<Page*>(self);
    if (!page->deferredIn_ && !(page->deferredIn_ = kravalon_deferred_arrived()))
      page->held_.push_back(*ev);
    else
      page->take(*ev);
    return 0;
  }

  void take(const SDL_Event& ev) {
    session_.advanceTo(now());
    handle(ev);
    settle();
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
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) present({kWholeFrame});
        break;
      // The tab is closing: as the window's close, with nothing asked.
      case SDL_APP_TERMINATING: session_.close(); break;
      default: break;
    }
  }

  void handleButton(const SDL_MouseButtonEvent& e) {
    auto b = buttonOf(e.button);
    if (!b) return;
    if (e.type == SDL_MOUSEBUTTONUP) {
      session_.mouseUp(e.x, e.y, *b);
      return;
    }
    session_.mouseDown(e.x, e.y, *b, heldBesides(e.button));
  }

  // After anything happened: draw what changed, show the cursor the game
  // asks for, and keep one browser timeout for the next deadline.
  void settle() {
    if (session_.closing()) {
      if (timeout_) emscripten_clear_timeout(*timeout_);
      timeout_.reset();
      return;
    }
    if (session_.draw()) present(session_.damage());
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

  // The changed parts, in the canvas's byte order (R, G, B, opaque), put
  // onto it as one rectangle around them all.
  void present(const std::vector<Rect>& parts) {
    if (parts.empty()) return;
    const std::uint32_t* from = session_.frame().pixels.data();
    int left = kWindowWidth, top = kWindowHeight, right = 0, bottom = 0;
    for (const Rect& r : parts) {
      for (int y = r.y; y < r.y + r.h; ++y) {
        const std::uint32_t* in = from + y * kWindowWidth + r.x;
        std::uint32_t* out = rgba_.get() + y * kWindowWidth + r.x;
        for (const std::uint32_t* end = in + r.w; in != end; ++in, ++out) {
          std::uint32_t p = *in;  // 0x00RRGGBB
          *out = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
        }
      }
      left = std::min(left, r.x);
      top = std::min(top, r.y);
      right = std::max(right, r.x + r.w);
      bottom = std::max(bottom, r.y + r.h);
    }
    kravalon_put_image(rgba_.get(), kWindowWidth, kWindowHeight, left, top, right - left,
                       bottom - top);
  }

  static constexpr Rect kWholeFrame{0, 0, kWindowWidth, kWindowHeight};

  Session session_;
  // Left unset: every pixel is written before it is first shown.
  std::unique_ptr<std::uint32_t[]> rgba_{new std::uint32_t[kWindowWidth * kWindowHeight]};
  SDL_Window* window_ = nullptr;
  std::vector<SDL_Event> held_;
  bool deferredIn_ = false;
  std::array<SDL_Cursor*, 4> cursors_{};
  Cursor cursor_ = Cursor::Arrow;
  double start_ = 0;
  std::optional<int> timeout_;
  std::optional<std::int64_t> due_;
};

}  // namespace
}  // namespace kravalon

namespace {
// The page lives on after main returns; so must the game.
kravalon::Page* thePage = nullptr;
}  // namespace

// Called by the page once the pictures it carries after the program are in.
extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_deferred_in() {
  if (thePage) thePage->deferredIn();
}

int main() {
  static kravalon::Page page;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !page.open()) {
    emscripten_log(EM_LOG_ERROR, "kravalon: cannot start: %s", SDL_GetError());
    return 1;
  }
  thePage = &page;
  return 0;
}
