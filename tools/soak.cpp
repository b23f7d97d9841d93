// Random input through the whole window path (hit-testing, buttons,
// tooltips, the Yes/No box, the renderer), checking the game's rules after
// every event. A seeded run is repeatable: a failure names its seed and event.
//
//   kravalon-soak [--events N] [--seed S] [--aids]
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "graph/rules.h"
#include "session/session.h"

namespace kravalon {
namespace {

class Soak {
 public:
  // With `aids`, the reading aids' keys and the wheel come into the stream
  // too; without, the stream is what it always was for a seed.
  explicit Soak(std::uint64_t seed, bool aids = false) : rng_(seed), aids_(aids) {}

  // Runs events until n have been taken (those inside the modal box count).
  bool run(std::uint64_t n) {
    while (events_ < n && failure_.empty()) step();
    return failure_.empty();
  }

  std::uint64_t events() const { return events_; }
  std::uint64_t renders() const { return renders_; }
  std::uint64_t newGames() const { return newGames_; }
  std::uint64_t endings() const { return endings_; }
  const std::string& failure() const { return failure_; }

 private:
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A point inside a random element that can be seen, so that the run
  // spends its time on buttons and pictures rather than on empty panels.
  std::pair<int, int> biasedPoint() {
    if (s_.ui().state().box.up && uniform(0, 2) == 0) {
      BoxGeometry g = s_.renderer().boxGeometry(s_.ui().state().box);
      Rect r = uniform(0, 1) ? g.yes : g.no;
      return {r.x + uniform(0, r.w - 1), r.y + uniform(0, r.h - 1)};
    }
    for (int tries = 0; tries < 20; ++tries) {
      const ElementDef& d = kLayout[static_cast<std::size_t>(uniform(1, kElementCount - 1))];
      if (d.kind == Kind::Timer || !s_.game().okno.showing(d.id)) continue;
      Rect r = windowRect(d.id);
      return {r.x + uniform(0, r.w - 1), r.y + uniform(0, r.h - 1)};
    }
    return {uniform(0, kWindowWidth - 1), uniform(0, kWindowHeight - 1)};
  }

  std::pair<int, int> point() {
    // Now and then outside the window: captures and releases must cope.
    if (uniform(0, 49) == 0) return {uniform(-50, kWindowWidth + 50), uniform(-50, kWindowHeight + 50)};
    if (uniform(0, 3) == 0) return {uniform(0, kWindowWidth - 1), uniform(0, kWindowHeight - 1)};
    return biasedPoint();
  }

  MouseButton button() {
    int b = uniform(0, 9);
    return b < 7 ? MouseButton::Left : b < 9 ? MouseButton::Right : MouseButton::Middle;
  }

  void input() {
    int kind = uniform(0, 99);
    if (kind < 30) {
      auto [x, y] = point();
      s_.mouseMove(x, y);
    } else if (kind < 55) {
      auto [x, y] = point();
      MouseButton b = button();
      s_.mouseMove(x, y);
      s_.mouseDown(x, y, b);
      // Usually released where pressed, a click; sometimes dragged away.
      if (failure_.empty() && uniform(0, 4) != 0) s_.mouseUp(x, y, b);
    } else if (kind < 70) {
      auto [x, y] = point();
      s_.mouseUp(x, y, button());
    } else if (kind < 75) {
      static constexpr Key kKeys[] = {Key::Tab, Key::Space, Key::Return, Key::Escape, Key::F1,
                                      Key::F2,  Key::F3,    Key::F4,     Key::F5,     Key::Up};
      const int k = uniform(0, aids_ ? 10 : 3);
      if (k == 10)
        s_.wheel(uniform(-3, 3));
      else
        s_.key(kKeys[k]);
    } else if (kind < 77) {
      s_.mouseLeave();
    } else {
      // Waits: mostly short, sometimes long enough for a line or a tooltip,
      // now and then a stall of the whole program.
      int ms = uniform(0, 9) < 7 ? uniform(0, 700) : uniform(700, 6000);
      if (uniform(0, 199) == 0) ms = 30000;
      s_.runUntil(s_.ui().now() + ms);
    }
  }

  void step() {
    if (!failure_.empty()) return;
    ++events_;
    input();
    check(events_);
    // A box left up by a run of unlucky events is answered, as a player
    // would eventually do, so that the run goes on.
    if (s_.ui().state().box.up && ++boxEvents_ > 300) {
      boxEvents_ = 0;
      s_.key(Key::Escape);
    }
  }

  void fail(std::uint64_t event, const std::string& what) {
    if (failure_.empty()) failure_ = "event " + std::to_string(event) + ": " + what;
  }

  void check(std::uint64_t event) {
    const TOkno& g = s_.game();
    // A new game hides every question and item; that is no use of them.
    const bool inIntro = g.stav.Misto == kIntro && g.lastMessage() == kReadTheStory;
    const bool newGame = inIntro && !inIntro_;
    inIntro_ = inIntro;
    if (newGame) ++newGames_;

    for (const std::string& rule : brokenRules(g)) fail(event, rule);
    if (g.okno.visible(El::Ending) && !sawEnding_) ++endings_;
    sawEnding_ = g.okno.visible(El::Ending);
    if (g.stav.Tiky < 0 || g.stav.Tiky >= kTicksPerLine)
      fail(event, "Tiky " + std::to_string(g.stav.Tiky));
    if (!g.okno.visible(El::VAROVANI)) noticeGone_ = true;
    if (noticeGone_ && g.okno.visible(El::VAROVANI)) fail(event, "the notice came back");
    StoryButtons::Set shown = StoryButtons::shown(g.okno);
    if (auto back = buttons_.step(shown_, shown, newGame))
      fail(event, std::string(nameOf(*back)) + " came back after use");
    shown_ = shown;

    // Draw as the window would: only what changed. Now and then the frame
    // is checked against a whole redraw, which it must equal pixel for pixel.
    if (s_.draw()) {
      ++renders_;
      const Framebuffer& fb = s_.frame();
      if (fb.width != kWindowWidth || fb.height != kWindowHeight ||
          fb.pixels.size() != static_cast<std::size_t>(kWindowWidth * kWindowHeight))
        fail(event, "the framebuffer changed size");
      if (renders_ % kWholeRedrawEvery == 0) {
        s_.renderer().draw(g.okno, s_.ui().state(), whole_);
        if (whole_.pixels != fb.pixels) fail(event, "the frame differs from a whole redraw");
      }
    }
  }

  static constexpr std::uint64_t kWholeRedrawEvery = 7;

  std::mt19937_64 rng_;
  bool aids_ = false;
  Session s_;
  Framebuffer whole_;
  StoryButtons buttons_;
  StoryButtons::Set shown_;
  std::uint64_t events_ = 0, renders_ = 0, newGames_ = 0, endings_ = 0;
  int boxEvents_ = 0;
  bool inIntro_ = false, sawEnding_ = false, noticeGone_ = false;
  std::string failure_;
};

std::uint64_t argument(int argc, char** argv, const char* name, std::uint64_t fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) {
      std::uint64_t v = 0;
      auto [end, ec] = std::from_chars(argv[i + 1], argv[i + 1] + std::strlen(argv[i + 1]), v);
      if (ec == std::errc()) return v;
    }
  return fallback;
}

}  // namespace
}  // namespace kravalon

int main(int argc, char** argv) {
  const std::uint64_t events = kravalon::argument(argc, argv, "--events", 300000);
  const std::uint64_t seed = kravalon::argument(argc, argv, "--seed", 1);
  bool aids = false;
  for (int i = 1; i < argc; ++i) aids = aids || std::strcmp(argv[i], "--aids") == 0;
  kravalon::Soak soak(seed, aids);
  const bool ok = soak.run(events);
  std::printf("seed %llu: %llu events, %llu frames drawn, %llu new games, %llu endings: %s\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(soak.events()),
              static_cast<unsigned long long>(soak.renders()),
              static_cast<unsigned long long>(soak.newGames()),
              static_cast<unsigned long long>(soak.endings()),
              ok ? "no failures" : soak.failure().c_str());
  return ok ? 0 : 1;
}
