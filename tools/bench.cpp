// Times what the window spends its CPU on, in-process, each against the least
// the same job could cost, taken side by side in turns so that the load of
// the machine falls on both alike:
//
//   full redraw        Session::draw() after invalidate()     a clear and a copy of the frame
//   message line       Session::draw() after a new line       a clear and a copy of the frame
//   photograph decode  decodeJpeg() into a reused picture     libjpeg-turbo alone, to BGRX
//   drawing decode     decodePackedBmp() of a plan            zlib's uncompress of the same bytes
//
// and counts the heap allocations of steady frames: the same screen drawn
// again, a new line, a tooltip shown and gone (none is the goal).
//
// Prints one line per measure: medians, ranges and the median of the
// per-round ratios; with --json, one JSON object per line for bench/run.sh.
//
//   kravalon-bench [--rounds N] [--json]
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <new>

#include "session/aids/clue.h"
#include "session/draw/pictures.h"
#include "session/session.h"

// Every heap allocation of the program, counted while `gCounting` is set:
// this program's own operator new, for the bench alone.
namespace {
bool gCounting = false;
std::size_t gAllocations = 0;

void* allocate(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (gCounting) ++gAllocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
  return operator new(size, t);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace kravalon {
namespace {

volatile std::uint32_t gSink;  // keeps the compiler from dropping work nobody reads

double microseconds(const std::function<void()>& job) {
  const auto start = std::chrono::steady_clock::now();
  job();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const double at = q * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(at);
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

struct Pair {
  const char* name;
  const char* subject;
  const char* reference;
  std::function<void(int)> prepare;  // before each round, untimed
  std::function<void(int)> measured;
  std::function<void(int)> least;
};

void run(const Pair& p, int rounds, bool json) {
  std::vector<double> subject, reference, ratio;
  for (int r = -rounds / 10; r < rounds; ++r) {  // the first tenth warms up, unrecorded
    // Which goes first alternates, so neither always finds the caches the
    // other left.
    double s = 0, l = 0;
    auto subjectTurn = [&] {
      p.prepare(r);
      s = microseconds([&] { p.measured(r); });
    };
    if (r % 2 == 0) {
      subjectTurn();
      l = microseconds([&] { p.least(r); });
    } else {
      l = microseconds([&] { p.least(r); });
      subjectTurn();
    }
    if (r < 0) continue;
    subject.push_back(s);
    reference.push_back(l);
    ratio.push_back(s / l);
  }
  const double sm = quantile(subject, 0.5), lm = quantile(reference, 0.5);
  const double rm = quantile(ratio, 0.5), r1 = quantile(ratio, 0.25), r3 = quantile(ratio, 0.75);
  const auto [smin, smax] = std::minmax_element(subject.begin(), subject.end());
  const auto [lmin, lmax] = std::minmax_element(reference.begin(), reference.end());
  if (json) {
    std::printf(
        "{\"name\":\"%s\",\"rounds\":%d,\"subject_us\":[%.2f,%.2f,%.2f],"
        "\"reference_us\":[%.2f,%.2f,%.2f],\"ratio\":[%.3f,%.3f,%.3f]}\n",
        p.name, rounds, *smin, sm, *smax, *lmin, lm, *lmax, r1, rm, r3);
  } else {
    std::printf("%-18s %s: %.1f us (%.1f-%.1f); %s: %.1f us (%.1f-%.1f); ratio %.2f (%.2f-%.2f)\n",
                p.name, p.subject, sm, *smin, *smax, p.reference, lm, *lmin, *lmax, rm, r1, r3);
  }
  std::fflush(stdout);
}

// libjpeg-turbo as a program would call it with nothing around it: its own
// error handler, the same decoding choices as ours, rows straight into a
// buffer made once.
void rawDecode(std::span<const std::uint8_t> jpeg, std::vector<std::uint32_t>& into,
               std::vector<JSAMPROW>& rows) {
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&cinfo);
  const std::size_t w = cinfo.output_width, h = cinfo.output_height;
  if (into.size() < w * h) into.resize(w * h);
  rows.resize(h);
  for (std::size_t y = 0; y < h; ++y) rows[y] = reinterpret_cast<JSAMPROW>(&into[y * w]);
  while (cinfo.output_scanline < cinfo.output_height)
    jpeg_read_scanlines(&cinfo, rows.data() + cinfo.output_scanline,
                        cinfo.output_height - cinfo.output_scanline);
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
}

// A place in the middle of the game: its photograph, the questions, three
// things carried.
void inTheMiddleOfTheGame(TOkno& game) {
  game.okno.hide(El::VAROVANI);
  game.okno.show(El::Panel7);
  game.stav.Misto = 7;
  for (int i = index(kFirstQuestion); i <= index(kLastQuestion); ++i) game.okno.show(static_cast<El>(i));
  for (El item : {El::Naboje, El::Penize, El::Bulka}) game.okno.show(item);
}

// That place (and a line of the exchange) drawn whole and after a new line,
// against what any window pays to show a frame at all: clear it and copy it
// out.
void benchDrawing(int rounds, bool json) {
  FixedAnswer no{false};
  Session session(&no);
  TOkno& game = session.game();
  inTheMiddleOfTheGame(game);
  session.draw();

  Framebuffer cleared;
  std::vector<std::uint32_t> shown(cleared.pixels.size());
  auto clearAndCopy = [&](int) {
    std::fill(cleared.pixels.begin(), cleared.pixels.end(), std::uint32_t{0xD4D0C8});
    std::memcpy(shown.data(), cleared.pixels.data(), shown.size() * sizeof(std::uint32_t));
    gSink = shown[shown.size() / 2];
  };
  auto drawAndPresent = [&](int) {
    session.draw();
    gSink = session.frame().pixels[session.frame().pixels.size() / 2];
  };
  run({"full_redraw", "draw() of the whole frame", "clear and copy",
       [&](int) { session.invalidate(); }, drawAndPresent, clearAndCopy},
      rounds, json);
  run({"message_line", "draw() after a new line", "clear and copy",
       [&](int r) { game.Text(r % 2 ? kPlanAPlaces : kPlanBPlaces); }, drawAndPresent,
       clearAndCopy},
      rounds, json);
}

// Frames a player meets again and again, each drawn once untimed first so
// that the texts and pictures they show are laid out and decoded: then
// `rounds` times each, counting what draw() allocates.
void countSteadyFrames(int rounds, bool json) {
  FixedAnswer no{false};
  Session session(&no);
  TOkno& game = session.game();
  inTheMiddleOfTheGame(game);
  const Rect question = windowRect(El::SpeedButton1);
  std::int64_t now = 0;
  auto frames = [&](bool counted) {
    auto frame = [&] {
      gCounting = counted;
      session.draw();
      gCounting = false;
      gSink = session.frame().pixels[session.frame().pixels.size() / 2];
    };
    session.invalidate();  // the same screen again
    frame();
    for (std::uint32_t line : {kPlanAPlaces, kPlanBPlaces}) {  // a line changed
      game.Text(line);
      frame();
    }
    session.mouseMove(question.x + 5, question.y + 5);  // a tooltip shown, then gone
    now += kHintPauseMs;
    session.advanceTo(now);
    frame();
    session.mouseMove(question.x + 5, question.y + 150);  // the empty panel below
    now += kHintPauseMs;
    session.advanceTo(now);
    frame();
  };
  frames(false);
  gAllocations = 0;
  for (int r = 0; r < rounds; ++r) frames(true);
  if (json)
    std::printf("{\"name\":\"steady_frame_allocations\",\"count\":%zu}\n", gAllocations);
  else
    std::printf("%-18s %zu heap allocations over %d rounds of five frames\n", "steady_frame",
                gAllocations, rounds);
  std::fflush(stdout);
}

// Every photograph in turn (the same one for both sides of a round) against
// libjpeg-turbo alone, and a plan against zlib alone.
void benchDecoding(int rounds, bool json) {
  std::vector<std::span<const std::uint8_t>> photos;
  for (int i = 0; i < kElementCount; ++i) {
    const StoredPicture s = storedPicture(static_cast<El>(i));
    if (s.format == StoredFormat::Jpeg && !s.bytes.empty()) photos.push_back(s.bytes);
  }
  Bitmap decoded;
  std::vector<std::uint32_t> raw;
  std::vector<JSAMPROW> rows;
  auto photo = [&](int r) { return photos[static_cast<std::size_t>(r + rounds) % photos.size()]; };
  run({"photograph_decode", "decodeJpeg()", "libjpeg-turbo alone", [](int) {},
       [&](int r) {
         decodeJpeg(photo(r), decoded);
         gSink = decoded.pixels[0];
       },
       [&](int r) {
         rawDecode(photo(r), raw, rows);
         gSink = raw[0];
       }},
      rounds, json);

  const StoredPicture plan = storedPicture(El::Image2);
  std::vector<std::uint8_t> inflated(320 * 240 * 3 + 4096);
  run({"drawing_decode", "decodePackedBmp() of a plan", "zlib's uncompress alone", [](int) {},
       [&](int) {
         decodePackedBmp(plan.bytes, decoded);
         gSink = decoded.pixels[0];
       },
       [&](int) {
         uLongf size = static_cast<uLongf>(inflated.size());
         uncompress(inflated.data(), &size, plan.bytes.data(), static_cast<uLong>(plan.bytes.size()));
         gSink = inflated[size / 2];
       }},
      rounds, json);
}

// A hint in the office at the start, far from the ending and a walk of
// several places from its goal (asked twice: the exact action too), against
// a whole frame drawn.
void benchHint(int rounds, bool json) {
  FixedAnswer no{false};
  Session session(&no);
  session.draw();
  FixedAnswer yes{true};
  TOkno start(yes);
  start.FormCreate();
  start.okno.hide(El::VAROVANI);
  start.NewGameClick();
  start.JduDoTohoClick();
  run({"hint", "clueFor() at the start", "draw() of the whole frame", [](int) {},
       [&](int) { gSink = static_cast<std::uint32_t>(clueFor(start, true, false).text.size()); },
       [&](int) {
         session.invalidate();
         session.draw();
         gSink = session.frame().pixels[session.frame().pixels.size() / 2];
       }},
      rounds, json);
}

}  // namespace
}  // namespace kravalon

int main(int argc, char** argv) {
  using namespace kravalon;
  int rounds = 400;
  bool json = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--json") == 0) {
      json = true;
    } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(10, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: kravalon-bench [--rounds N] [--json]\n");
      return 2;
    }
  }
  benchDrawing(rounds, json);
  countSteadyFrames(rounds, json);
  benchDecoding(rounds, json);
  benchHint(rounds, json);
  return 0;
}
