// The real window: SDL2 underneath, the same Session the headless driver
// drives on top.
//
//   kravalon [--scale N]      (or KRAVALON_SCALE=N): draw N times as large
//            [--lang cs|en]   (or KRAVALON_LANG=cs|en): the game in Czech,
//                             its own language and the default, or English
//            [--speak]        (or KRAVALON_SPEAK=1): say what is shown, through
//                             the system's speech service (platform/speech.h)
//
// The loop sleeps until an event comes or, while something is due (the
// game's 100 ms timer, a tooltip to show or hide), until the deadline the
// session names. An idle game neither wakes nor redraws. The frame goes to
// the screen through the window surface: no GPU renderer is involved. It is
// drawn at the largest whole scale that fits the window, centred on black,
// so full screen (F11, or the window manager's) shows it as large as it goes.
#include <SDL.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <poll.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/script/texts.h"
#include "platform/scale.h"
#include "platform/sdl_input.h"
#include "platform/sdl_pad.h"
#include "platform/settings_file.h"
#include "platform/speech.h"
#include "platform/speech_follow.h"
#include "platform/system.h"
#include "platform/x11.h"
#include "session/draw/framebuffer.h"
#include "session/draw/pictures.h"
#include "session/session.h"

namespace kravalon {
namespace {

constexpr const char* kAppName = "Kravalon";

// Windows (kWindows) has one desktop, always there, where X11 and Wayland
// displays are named in the environment; it starts the game without a
// console, so a complaint there is a message box; and it takes the window's
// icon from the program's resources, at each size drawn for it.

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

// Why the game cannot show its window on the display it was given, in words a
// player can act on. SDL's own reason is vague for X, so the name is judged
// here: a malformed one, or one where no server answered.
std::string displayProblem(const char* chosenDriver) {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (chosenDriver) return std::string("the video driver \"") + chosenDriver + "\" failed: " + SDL_GetError();
  if (kWindows) return std::string("cannot reach the desktop: ") + SDL_GetError();
  if (!x11 && !wayland) return "no display to open the game window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
  if (!x11) return std::string("cannot open the Wayland display \"") + wayland + "\": " + SDL_GetError();
  std::string_view name = x11;
  std::size_t colon = name.rfind(':');
  bool wellFormed = colon != std::string_view::npos && colon + 1 < name.size() &&
                    std::isdigit(static_cast<unsigned char>(name[colon + 1]));
  return std::string("cannot open the display \"") + x11 + "\": " +
         (wellFormed ? "no X server answered there, or it refused the connection"
                     : "that is not a display name (they look like \":0\" or \"host:0.0\")");
}

// Says what went wrong, where the player will see it; answers the exit status.
int complain(const std::string& line, int status) {
  std::fprintf(stderr, "%s\n", line.c_str());
  if (kWindows) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kAppName, line.c_str(), nullptr);
  return status;
}

int fail(const std::string& why) { return complain("kravalon: " + why, 1); }

void complainOfSpeech(std::string_view why) {
  std::fprintf(stderr, "kravalon: no speech: %.*s\n", static_cast<int>(why.size()), why.data());
}

struct Options {
  std::optional<std::string> scale;  // as the player wrote it
  Lang lang = Lang::Cs;
  bool speak = false;
};

// Reads the command line; nothing if it is not one the game understands.
std::optional<Options> readOptions(int argc, char** argv) {
  Options o;
  if (const char* env = SDL_getenv("KRAVALON_SCALE")) o.scale = env;
  std::optional<std::string> lang;
  if (const char* env = SDL_getenv("KRAVALON_LANG")) lang = env;
  if (const char* env = SDL_getenv("KRAVALON_SPEAK")) o.speak = std::string_view(env) == "1";
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--scale" && i + 1 < argc) {
      o.scale = argv[++i];
    } else if (a.substr(0, 8) == "--scale=") {
      o.scale = std::string(a.substr(8));
    } else if (a == "--lang" && i + 1 < argc) {
      lang = argv[++i];
    } else if (a.substr(0, 7) == "--lang=") {
      lang = std::string(a.substr(7));
    } else if (a == "--speak") {
      o.speak = true;
    } else {
      return std::nullopt;
    }
  }
  if (o.scale && !parseScale(*o.scale)) return std::nullopt;
  if (lang) {
    auto l = langNamed(*lang);
    if (!l) return std::nullopt;
    o.lang = *l;
  }
  return o;
}

// The scale the desktop asks for, the player's own first.
int scaleFor(SDL_Window* window, const Options& options) {
  int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  ScaleHints hints;
  if (options.scale) hints.asked = *options.scale;
  hints.xftDpi = x11ResourceDpi(window);
  if (const char* gdk = SDL_getenv("GDK_SCALE")) hints.gdkScale = gdk;
  if (const char* qt = SDL_getenv("QT_SCALE_FACTOR")) hints.qtScale = qt;
  float hdpi = 0;
  if (SDL_GetDisplayDPI(display, nullptr, &hdpi, nullptr) == 0 && hdpi > 0)
    hints.displayDpi = hdpi;
  else
    hints.displayDpi = x11ScreenDpi(window);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {};
  return chooseScale(hints, usable.w, usable.h);
}

class Shell {
 public:
  // The game as the window first shows it, drawn but not yet on screen.
  // Needs no display, so it can be made while SDL connects to one. When the
  // window's own pixels take the frame, this drawing is not copied but done
  // again there (see Session::drawInto); made here, it has already laid out
  // the texts and paged in the glyphs, so the drawing the player waits for
  // is the quick one.
  // The reading aids come back as the player left them; speech asked for
  // on the command line is on for this run without being kept.
  Shell(Lang lang, bool speak) {
    if (lang != Lang::Cs) session_.setLang(lang);
    Settings kept = loadSettings(settingsFile_, complain);
    kept.speak = kept.speak || speak;
    session_.restoreSettings(kept);
    session_.draw();
  }

  ~Shell() {
    for (SDL_Cursor* c : cursors_)
      if (c) SDL_FreeCursor(c);
    if (frame_) SDL_FreeSurface(frame_);
  }

  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // The speaker opened early, while the display was being connected.
  void speakWith(std::unique_ptr<Speech> speech) {
    speaking_ = true;
    setSpeaker(std::move(speech));
  }

  // Takes the window to show the game in; false if it cannot be drawn into.
  bool open(SDL_Window* window, const Options& options) {
    window_ = window;
    if (int scale = scaleFor(window, options); scale > 1) {
      int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
      SDL_SetWindowSize(window_, kWindowWidth * scale, kWindowHeight * scale);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    start_ = SDL_GetTicks64();
    return aim() != nullptr;
  }

  void run() {
    present(/*whole=*/true);
    noteFirstFrame();
    // The cursor theme is read from disk: after the first frame, not before.
    // SDL's shapes, in the order of the layout's cursor table.
    const auto kinds = std::to_array({SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                      SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_IBEAM});
    static_assert(kinds.size() == kCursors.size());
    for (std::size_t i = 0; i < cursors_.size(); ++i) cursors_[i] = SDL_CreateSystemCursor(kinds[i]);
    connection_ = x11Connection(window_);
    pads_.start();
    while (turn()) {
    }
  }

 private:
  std::int64_t now() const { return static_cast<std::int64_t>(SDL_GetTicks64() - start_); }

  // The speaker comes and goes with the setting (F8); between, what the
  // session said goes to it.
  void followSpeech() {
    if (const bool wanted = session_.ui().aids().settings().speak; wanted != speaking_) {
      speaking_ = wanted;
      setSpeaker(wanted ? openSpeech(session_.lang(), complainOfSpeech) : nullptr);
    }
    if (follow_) follow_->pass();
  }

  void setSpeaker(std::unique_ptr<Speech> speech) {
    follow_.reset();
    speech_ = std::move(speech);
    if (speech_) follow_.emplace(*speech_, session_);
  }

  // One turn of the loop: draw what changed, sleep until the next event or
  // deadline, move the clock on, handle what came.
  bool turn() {
    present(/*whole=*/false);
    followSpeech();
    SDL_Event ev;
    int got = SDL_PollEvent(&ev);
    if (!got) got = waitForEvent(ev);
    session_.advanceTo(now());
    if (got) handle(ev);
    updateCursor();
    if (auto changed = session_.settingsToKeep()) saveSettings(settingsFile_, *changed, complain);
    return !session_.closing();
  }

  static void complain(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }

  // Sleeps until input or the session's next deadline.
  //
  // On X11 the game waits on the display connection itself. SDL's own wait
  // answers every event that arrives during it with a wake-up message sent to
  // the window over a second connection to the server; the one sent for the
  // window manager's close request could reach the server after the window
  // was destroyed over the first, and the X error then ended the program with
  // status 1. Polling SDL's queue and sleeping here sends nothing.
  int waitForEvent(SDL_Event& ev) {
    std::optional<std::int64_t> wait;
    if (auto due = session_.nextWake()) wait = std::max<std::int64_t>(0, *due - now());
    int timeout = wait ? static_cast<int>(std::min<std::int64_t>(*wait, 1 << 30)) : -1;
    if (auto pads = pads_.wakeWithin(now())) timeout = timeout < 0 ? *pads : std::min(timeout, *pads);
    if (!connection_) return timeout < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeout);
    if (timeout == 0) return 0;
    // Drawing may have read events off the connection into Xlib's own queue,
    // where polling the socket would not see them: take them in first, and
    // sleep only when nothing at all is waiting.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return SDL_PollEvent(&ev);
#if defined(SDL_VIDEO_DRIVER_X11)
    std::array<pollfd, 2> fds{pollfd{.fd = *connection_, .events = POLLIN, .revents = 0},
                              pollfd{.fd = pads_.hotplug().value_or(-1), .events = POLLIN, .revents = 0}};
    poll(fds.data(), fds.size(), timeout);
    if (fds[1].revents & POLLIN) pads_.drainHotplug(now());
#endif
    return SDL_PollEvent(&ev);
  }

  void handle(const SDL_Event& ev) {
    if (pads_.handle(ev, session_.ui())) return;
    switch (ev.type) {
      case SDL_QUIT: session_.close(); break;
      case SDL_WINDOWEVENT: handleWindow(ev.window); break;
      case SDL_MOUSEMOTION:
        session_.mouseMove(place_.gameX(ev.motion.x), place_.gameY(ev.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handleButton(ev.button); break;
      case SDL_MOUSEWHEEL:
        // SDL counts a turn away from the player as positive.
        session_.wheel(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? ev.wheel.y : -ev.wheel.y);
        break;
      case SDL_KEYDOWN:
        if (ev.key.repeat) break;
        if (ev.key.keysym.sym == SDLK_F11) toggleFullScreen();
        if (auto k = keyOf(ev.key.keysym.sym, (ev.key.keysym.mod & KMOD_SHIFT) != 0)) session_.key(*k);
        break;
      default: break;
    }
  }

  void handleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE: session_.close(); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: session_.activate(); break;
      case SDL_WINDOWEVENT_LEAVE: session_.mouseLeave(); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        remade_ = true;  // SDL makes the window a new surface
        present(/*whole=*/true);
        break;
      case SDL_WINDOWEVENT_EXPOSED: present(/*whole=*/true); break;
      default: break;
    }
  }

  void handleButton(const SDL_MouseButtonEvent& e) {
    // A double click is reported as a press with clicks == 2: to the game it
    // is just another press.
    auto b = buttonOf(e.button);
    if (!b) return;
    int x = place_.gameX(e.x), y = place_.gameY(e.y);
    if (e.type == SDL_MOUSEBUTTONUP) {
      session_.mouseUp(x, y, *b);
      return;
    }
    session_.mouseDown(x, y, *b, heldBesides(e.button));
  }

  void toggleFullScreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Where the session draws. When the window's surface is the game's size
  // and pixel layout (most of the time: unscaled, on a 24-bit display) it
  // draws straight into it, which spares a second frame's memory and a copy
  // of every change; otherwise into its own frame, which present() scales
  // onto the surface. Asked before every drawing: SDL makes a new surface
  // whenever the window changes size.
  SDL_Surface* aim() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return nullptr;
    if (surface == surface_ && surface->pixels == surfacePixels_ && !remade_) return surface;
    remade_ = false;
    surface_ = surface;
    surfacePixels_ = surface->pixels;
    direct_ = surface->w == kWindowWidth && surface->h == kWindowHeight &&
              surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0;
    if (frame_) SDL_FreeSurface(frame_);
    frame_ = nullptr;
    if (direct_) {
      session_.drawInto(FrameView{static_cast<std::uint32_t*>(surface->pixels), kWindowWidth,
                                  kWindowHeight, surface->pitch / 4});
      return surface;
    }
    session_.drawInto(std::nullopt);
    // The session's frame stays where it is until the next drawInto(), so
    // the surface can wrap it until then.
    auto* pixels = const_cast<std::uint32_t*>(session_.frame().pixels.data());
    frame_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, kWindowWidth, kWindowHeight, 32,
                                                kWindowWidth * 4, SDL_PIXELFORMAT_RGB888);
    return frame_ ? surface : nullptr;
  }

  // Brings the window up to date: the session draws what changed, and the
  // window shows those parts, or all of itself when `whole`. When the
  // session draws into its own frame, that is shown at the largest whole
  // scale the window holds, centred, black around it when the window is
  // larger (full screen).
  void present(bool whole) {
    SDL_Surface* surface = aim();
    if (!surface) return;
    if (!session_.draw() && !whole) return;
    Placement p = direct_ ? Placement{} : placeIn(surface->w, surface->h);
    if (p.x != place_.x || p.y != place_.y || p.scale != place_.scale || !placed_) {
      if (!direct_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      whole = true;
    }
    place_ = p;
    placed_ = true;
    std::vector<Rect> parts = whole ? std::vector<Rect>{kWindowRect}
                                    : session_.damage();
    std::vector<SDL_Rect> shown;
    for (const Rect& r : parts) {
      SDL_Rect from{r.x, r.y, r.w, r.h};
      SDL_Rect to{p.x + r.x * p.scale, p.y + r.y * p.scale, r.w * p.scale, r.h * p.scale};
      if (!direct_ && p.scale == 1) SDL_BlitSurface(frame_, &from, surface, &to);
      if (!direct_ && p.scale > 1) SDL_BlitScaled(frame_, &from, surface, &to);  // nearest neighbour
      shown.push_back(whole ? SDL_Rect{0, 0, surface->w, surface->h} : to);
    }
    SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
  }

  void updateCursor() {
    // The pad's pointer is the game's own arrow: the mouse's would be a second.
    if (const bool padPointer = session_.ui().state().pointer.has_value(); padPointer != cursorHidden_) {
      cursorHidden_ = padPointer;
      SDL_ShowCursor(padPointer ? SDL_DISABLE : SDL_ENABLE);
    }
    Cursor c = session_.cursor();
    if (c == cursor_) return;
    cursor_ = c;
    if (SDL_Cursor* sc = cursors_[static_cast<std::size_t>(c)]) SDL_SetCursor(sc);
  }

  SDL_Window* window_ = nullptr;
  std::optional<int> connection_;
  Placement place_;
  bool placed_ = false;
  Session session_;
  SdlPads pads_;
  std::unique_ptr<Speech> speech_;
  std::optional<SpeechFollow> follow_;  // after speech_: goes before it
  bool speaking_ = false;  // as the settings last asked
  std::optional<std::string> settingsFile_ = settingsPath();
  SDL_Surface* surface_ = nullptr;  // the window's, as last aimed at
  void* surfacePixels_ = nullptr;
  bool remade_ = false;
  bool direct_ = false;
  SDL_Surface* frame_ = nullptr;  // wraps the session's own frame when not direct_
  std::array<SDL_Cursor*, kCursors.size()> cursors_{};
  Cursor cursor_ = Cursor::Arrow;
  bool cursorHidden_ = false;
  Uint64 start_ = 0;
};

// Where the game runs: the window's name for the desktop, no GPU, the kind of
// display that is named and no other.
void prepareSdl(const char* chosen) {
  SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // a resting game need not keep the screen on
  if (kWindows) return;
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kAppName, 1);
  // The game takes no typed text, only clicks and a few plain keys, yet
  // reading the X input method's compose table was most of what it cost to
  // connect to the display (measured: two thirds of the instructions up to
  // the first frame). Pointed at nothing, it costs nothing.
  SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
  bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  // Only the kind of display that is named is tried, so a wrong one fails
  // with our message and without the other library's complaints.
  if (!chosen && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
}

// Opens the window on the display SDL connected to and plays until it closes.
int play(Shell& shell, const Options& options) {
  SDL_StopTextInput();  // no typed text, only the keys of session/keys.h
  std::string title(text(options.lang, phraseText(Phrase::Title)));
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED,
                                        kWindowWidth, kWindowHeight,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window) return fail(std::string("cannot open the game window: ") + SDL_GetError());
  if (!kWindows) setWindowIcon(window);
  int status = 0;
  if (shell.open(window, options)) {
    SDL_ShowWindow(window);
    shell.run();
  } else {
    status = fail(std::string("cannot draw into the game window: ") + SDL_GetError());
  }
  SDL_DestroyWindow(window);
  return status;
}

}  // namespace
}  // namespace kravalon

int main(int argc, char** argv) {
  using namespace kravalon;
  auto options = readOptions(argc, argv);
  if (!options)
    return complain(
        "usage: kravalon [--scale N] [--lang cs|en] [--speak]   (N a whole number from 1 to 16)", 2);
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  // Without a display SDL would fall back to drawing off screen, and the game
  // would run on unseen; say so and stop instead.
  if (!kWindows && !chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
    return fail(displayProblem(chosen));
  prepareSdl(chosen);

  // Connecting to the speech service happens behind the speaker, while the
  // display is connected and the first frame made.
  std::unique_ptr<Speech> speech;
  if (options->speak) speech = openSpeech(options->lang, complainOfSpeech);

  // Connecting to the display takes a while; the first frame is made
  // meanwhile. The event loop later runs on this thread alone.
  std::optional<Shell> shell;
  std::string failure;
  std::thread firstFrame([&] {
    try {
      shell.emplace(options->lang, options->speak);
    } catch (const std::exception& e) {
      failure = e.what();
    }
  });
  bool video = SDL_Init(SDL_INIT_VIDEO) == 0;
  firstFrame.join();
  std::string_view driver = video ? SDL_GetCurrentVideoDriver() : "";
  if (!video || (!chosen && (driver == "offscreen" || driver == "dummy"))) {
    std::string why = displayProblem(chosen);
    SDL_Quit();
    return fail(why);
  }
  if (shell && speech) shell->speakWith(std::move(speech));
  int status = shell ? play(*shell, *options) : fail(failure);
  shell.reset();
  SDL_Quit();
  return status;
}
