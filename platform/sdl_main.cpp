// The real window. SDL2 underneath, the same Ui the headless driver uses on
// top; this is the only file that sees SDL's window and event headers.
//
// The loop sleeps in SDL_WaitEvent until an event comes or, while something
// is due (the game's 100 ms timer, a tooltip to show or hide), until the
// deadline Ui names. An idle game neither wakes nor redraws. The frame goes
// to the screen through the window surface: no GPU renderer is involved.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "frontend/framebuffer.h"
#include "frontend/pictures.h"
#include "frontend/session.h"

namespace kravalon {
namespace {

constexpr const char* kTitle = "the Kravalon at Secondary Technical School";
constexpr const char* kAppName = "Kravalon";
constexpr float kLayoutDpi = 96.0f;

// The icon of the title bar and the taskbar, carried in the program. A
// window without one still works, so a picture that fails to decode is let be.
void setWindowIcon(SDL_Window* window) {
  auto icon = decodeBmp(storedWindowIcon());
  if (!icon) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width,
                                                      icon->height, 32, icon->width * 4,
                                                      SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

// The layout is drawn for 96 pixels per inch; a denser screen gets the whole
// window enlarged by a whole factor, as large as still fits the screen.
int scaleFor(SDL_Window* window) {
  int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  float hdpi = 0;
  if (SDL_GetDisplayDPI(display, nullptr, &hdpi, nullptr) != 0 || hdpi <= kLayoutDpi) return 1;
  int scale = std::max(1, static_cast<int>(std::lround(hdpi / kLayoutDpi)));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0)
    while (scale > 1 && (kWindowWidth * scale > usable.w || kWindowHeight * scale > usable.h))
      --scale;
  return scale;
}

int noDisplay() {
  std::fprintf(stderr, "kravalon: no display to open the game window on (is DISPLAY set?)\n");
  return 1;
}

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::optional<MouseButton> buttonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

std::optional<Key> keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
  }
}

// For measuring start-up against a bare SDL window (bench/run.sh): the wall
// clock at the first frame on screen and the CPU time spent until then,
// written where the bench asks.
void noteFirstFrame() {
  const char* path = SDL_getenv("KRAVALON_BENCH_FIRST_FRAME");
  if (!path) return;
  timespec wall{}, cpu{};
  clock_gettime(CLOCK_REALTIME, &wall);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  if (std::FILE* f = std::fopen(path, "w")) {
    std::fprintf(f, "%lld.%09ld %lld.%09ld\n", static_cast<long long>(wall.tv_sec), wall.tv_nsec,
                 static_cast<long long>(cpu.tv_sec), cpu.tv_nsec);
    std::fclose(f);
  }
}

class Shell {
 public:
  // The game as the window first shows it, drawn but not yet on screen.
  // Needs no display, so it can be made while SDL connects to one.
  Shell() { session_.draw(); }

  ~Shell() {
    for (SDL_Cursor* c : cursors_)
      if (c) SDL_FreeCursor(c);
    if (frame_) SDL_FreeSurface(frame_);
  }

  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Takes the window to show the game in; false if it cannot be drawn into.
  bool open(SDL_Window* window) {
    window_ = window;
    scale_ = scaleFor(window);
    if (scale_ > 1) {
      int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
      SDL_SetWindowSize(window_, kWindowWidth * scale_, kWindowHeight * scale_);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    // The session's frame stays where it is, so the surface can wrap it once.
    auto* pixels = const_cast<std::uint32_t*>(session_.frame().pixels.data());
    frame_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, kWindowWidth, kWindowHeight,
                                                32, kWindowWidth * 4, SDL_PIXELFORMAT_RGB888);
    start_ = SDL_GetTicks64();
    return frame_ != nullptr;
  }

  void run() {
    present();
    noteFirstFrame();
    // The cursor theme is read from disk: after the first frame, not before.
    const SDL_SystemCursor kinds[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                      SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_IBEAM};
    static_assert(std::size(kinds) == static_cast<std::size_t>(Cursor::IBeam) + 1);
    for (std::size_t i = 0; i < cursors_.size(); ++i) cursors_[i] = SDL_CreateSystemCursor(kinds[i]);
    while (turn()) {
    }
  }

 private:
  std::int64_t now() const { return static_cast<std::int64_t>(SDL_GetTicks64() - start_); }

  // One turn of the loop: draw what changed, sleep until the next event or
  // deadline, move the clock on, handle the event.
  bool turn() {
    if (session_.draw()) present();
    SDL_Event ev;
    int got = 0;
    if (auto due = session_.nextWake()) {
      std::int64_t wait = *due - now();
      got = wait > 0 ? SDL_WaitEventTimeout(&ev, static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)))
                     : SDL_PollEvent(&ev);
    } else {
      got = SDL_WaitEvent(&ev);
    }
    session_.advanceTo(now());
    if (got) handle(ev);
    updateCursor();
    return !session_.closing();
  }

  void handle(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT: session_.close(); break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_CLOSE: session_.close(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: session_.activate(); break;
          case SDL_WINDOWEVENT_LEAVE: session_.mouseLeave(); break;
          case SDL_WINDOWEVENT_EXPOSED: present(); break;
          default: break;
        }
        break;
      case SDL_MOUSEMOTION:
        session_.mouseMove(floorDiv(ev.motion.x, scale_), floorDiv(ev.motion.y, scale_));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // A double click is reported as a press with clicks == 2: to the game
        // it is just another press.
        auto b = buttonOf(ev.button.button);
        if (!b) break;
        int x = floorDiv(ev.button.x, scale_), y = floorDiv(ev.button.y, scale_);
        if (ev.type == SDL_MOUSEBUTTONUP) {
          session_.mouseUp(x, y, *b);
          break;
        }
        Uint32 held = SDL_GetMouseState(nullptr, nullptr) & ~SDL_BUTTON(ev.button.button);
        Shift before{.ssLeft = (held & SDL_BUTTON_LMASK) != 0,
                     .ssRight = (held & SDL_BUTTON_RMASK) != 0,
                     .ssMiddle = (held & SDL_BUTTON_MMASK) != 0};
        session_.mouseDown(x, y, *b, before);
        break;
      }
      case SDL_KEYDOWN:
        if (ev.key.repeat) break;
        if (auto k = keyOf(ev.key.keysym.sym)) session_.key(*k);
        break;
      default: break;
    }
  }

  void present() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    if (scale_ == 1) {
      SDL_BlitSurface(frame_, nullptr, surface, nullptr);
    } else {
      SDL_Rect to{0, 0, kWindowWidth * scale_, kWindowHeight * scale_};
      SDL_BlitScaled(frame_, nullptr, surface, &to);  // nearest neighbour
    }
    SDL_UpdateWindowSurface(window_);
  }

  void updateCursor() {
    Cursor c = session_.cursor();
    if (c == cursor_) return;
    cursor_ = c;
    if (SDL_Cursor* sc = cursors_[static_cast<std::size_t>(c)]) SDL_SetCursor(sc);
  }

  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  Session session_;
  SDL_Surface* frame_ = nullptr;
  std::array<SDL_Cursor*, 4> cursors_{};
  Cursor cursor_ = Cursor::Arrow;
  Uint64 start_ = 0;
};

}  // namespace
}  // namespace kravalon

int main(int, char**) {
  using namespace kravalon;
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kAppName, 1);
  SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // a resting game need not keep the screen on
  // The game takes no typed text, only clicks and four plain keys, yet
  // reading the X input method's compose table was most of what it cost to
  // connect to the display (measured: two thirds of the instructions up to
  // the first frame). Pointed at nothing, it costs nothing.
  SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
  // Without a display SDL would fall back to drawing off screen, and the game
  // would run on unseen; say so and stop instead.
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  if (!x11 && !wayland && !chosen) return noDisplay();
  // Only the kind of display that is named is tried, so a wrong one fails
  // with our message and without the other library's complaints.
  if (!chosen && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");

  // Connecting to the display takes a while; the fonts and the first frame
  // are made meanwhile. The event loop later runs on this thread alone.
  std::optional<Shell> shell;
  std::string failure;
  std::thread firstFrame([&] {
    try {
      shell.emplace();
    } catch (const std::exception& e) {
      failure = e.what();
    }
  });
  bool video = SDL_Init(SDL_INIT_VIDEO) == 0;
  firstFrame.join();
  if (!video) return noDisplay();
  std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    return noDisplay();
  }
  if (!shell) {
    std::fprintf(stderr, "kravalon: %s\n", failure.c_str());
    SDL_Quit();
    return 1;
  }
  SDL_StopTextInput();  // keys are only Tab, Space, Return and Escape
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWindowWidth, kWindowHeight, SDL_WINDOW_HIDDEN);
  if (!window) {
    std::fprintf(stderr, "kravalon: cannot open the game window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  setWindowIcon(window);
  int status = 0;
  if (shell->open(window)) {
    SDL_ShowWindow(window);
    shell->run();
  } else {
    std::fprintf(stderr, "kravalon: cannot draw into the game window: %s\n", SDL_GetError());
    status = 1;
  }
  shell.reset();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
