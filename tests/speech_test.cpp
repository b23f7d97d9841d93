// The desktop's speech without a speech service: the order lines are handed
// to the service in, what the window says as the game goes on, and the
// declarations the game makes of speech-dispatcher's library.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/speech_follow.h"
#include "platform/speech_queue.h"

#if defined(__linux__)
#include "platform/speechd_abi.h"
#if __has_include(<speech-dispatcher/libspeechd.h>)
#include <speech-dispatcher/libspeechd.h>
// Tests speech in three layers, none of which needs a running service. The queue is driven by
// short scripts that stand in for the service taking and ending lines. The follower is attached to
// a real game session and a recording speaker, and is passed once after each command, as the
// window would after a frame. Last, compile-time checks compare the game's own declarations with
// the library's header; this macro turns them on only where that header is installed.
#define KRAVALON_HAVE_LIBSPEECHD_HEADER 1
#endif
#endif

namespace kravalon {
namespace {

// [SECTION] The queue ------------------------------------------------------------

// One step: a line added ("m text" a message, "f text" a focus announcement),
// or ">" the service taking the next line, or "." the line being said ending.
struct QueueCase {
  const char* what;
  std::vector<std::string> steps;
  std::string said;  // what the service was handed, "|" between; "!" where it was told to stop
};

std::string play(const std::vector<std::string>& steps) {
  SpeechQueue q;
  std::string said;
  // Takes at most one line; an empty answer from the queue leaves the record as it was.
  auto take = [&] {
    if (auto u = q.next()) said += (said.empty() ? "" : "|") + u->text;
  };
  for (const std::string& s : steps) {
    if (s == ">") take();
    else if (s == ".") q.finished();
    else if (q.add(s.substr(2), s[0] == 'f' ? Said::Focus : Said::Message)) said += "!";
  }
  // Drains what the steps left behind, ending the current line before taking the next. The limit
  // of 100 lets a queue that never empties fail the comparison instead of hanging the test.
  for (int i = 0; i < 100 && (q.busy() || q.waiting()); ++i) {
    q.finished();
    take();
  }
  return said;
}

TEST(SpeechQueue, FocusReplacesFocusAndNeverAMessage) {
  const QueueCase cases[] = {
      {"lines in the order given", {"m a", "m b", "f c"}, "a|b|c"},
      {"a newer focus drops a waiting one", {"m a", ">", "f b", "f c", "m d"}, "a|c|d"},
      {"and stops one being said", {"f a", ">", "f b"}, "a!|b"},
      {"a message being said is not stopped", {"m a", ">", "f b", "f c"}, "a|c"},
      {"a focus never drops a message", {"m a", ">", "m b", "f c", "m d", "f e"}, "a|b|d|e"},
      {"an ended focus needs no stop", {"f a", ">", ".", "f b"}, "a|b"},
  };
  for (const QueueCase& c : cases) EXPECT_EQ(play(c.steps), c.said) << c.what;
}

TEST(SpeechQueue, AServiceThatTakesNothingCostsBoundedMemory) {
  SpeechQueue q;
  q.addLang(Lang::En);
  // Nothing is taken while these are added, so the queue has to drop old lines to stay within its
  // limit.
  for (int i = 0; i < 1000; ++i) q.add("line " + std::to_string(i), Said::Message);
  // The language was set before the flood, so it must outlive the lines dropped after it and
  // arrive with the first thing taken.
  auto first = q.next();
  ASSERT_TRUE(first && first->lang) << "the language is kept";
  q.finished();
  std::vector<std::string> rest;
  while (auto u = q.next()) {
    rest.push_back(u->text);
    q.finished();
  }
  // One less than the limit, because the first was already taken above.
  ASSERT_EQ(rest.size(), SpeechQueue::kMostWaiting - 1);
  EXPECT_EQ(rest.back(), "line 999") << "the newest lines are kept";
}

// [SECTION] What the window says -------------------------------------------------

class Recorder : public Speech {
 public:
  void say(std::string_view utf8, Said kind) override {
    // The kind is kept as a prefix, so a single list shows both the order and whether a line was a
    // message or a focus announcement.
    said.push_back((kind == Said::Focus ? "focus: " : "") + std::string(utf8));
  }
  void setLang(Lang lang) override { said.push_back("lang " + std::string(nameOf(lang))); }
  std::vector<std::string> said;
};

class Follow : public GameTest {
 protected:
  Recorder speech;
  // Declared after the recorder so that it is destroyed first, while the speaker it was given
  // still exists. It is optional so that a test chooses when following starts and ends.
  std::optional<SpeechFollow> follow;

  void start() { follow.emplace(speech, driver.session()); }
  // What the window says after these commands, each passed on as a frame.
  std::vector<std::string> after(std::initializer_list<std::string_view> commands) {
    // Drops what was said earlier, including by passes made outside this call, so the result
    // covers these commands alone.
    speech.said.clear();
    for (std::string_view c : commands) {
      run({c});
      // A pass after each command keeps changes apart: Tab then space on one box gives two
      // announcements, unticked and then ticked, where a single pass at the end would see only the
      // last state.
      follow->pass();
    }
    return speech.said;
  }
};

using Lines = std::vector<std::string>;

TEST_F(Follow, SaysWhatIsShownThenEachThingOnceAsItHappens) {
  start();
  // The first pass has no command before it, so it must say what already stands in the window: the
  // notice, the narrator's line and the focused box.
  follow->pass();
  EXPECT_EQ(speech.said, (Lines{"upozornění před hrou",
                                "Vypravěč: Vítej ve hře the Kravalon at Secondary Technical School...",
                                "focus: Nebudu trestat autora (zvláště když není důvod), "
                                "zaškrtávací políčko, nezaškrtnuto, 1 z 4"}));
  EXPECT_EQ(after({"key Tab", "key space"}),
            (Lines{"focus: Chci hrát hru pouze pro pobavení, zaškrtávací políčko, nezaškrtnuto, 2 z 4",
                   "focus: Chci hrát hru pouze pro pobavení, zaškrtávací políčko, zaškrtnuto, 2 z 4"}));
  acceptNotice();
  follow->pass();
  EXPECT_EQ(after({"click NewGame", "click JduDoToho"}),
            (Lines{"příběh", "Vypravěč: Přečti si příběh a potvrď ho tlačítkem JDU DO TOHO!",
                   "tvůj kabinet",
                   "Hrubomil: Můj kabinet. A co teď? Kafe, svačinu, nebo rovnou trochu žhářství?"}));
  EXPECT_EQ(after({"wait 100"}), Lines{}) << "nothing new, nothing said";
  walkTo(7);
  // Only the last line is compared, since the walk and the question may be spoken before it; the
  // ticks carry the exchange on to this reply.
  EXPECT_EQ(after({"click SpeedButton1", "tick 50"}).back(),
            "KLIŠ: Zapalovač mám, jasně. A k čemu ho potřebuješ, ty kuřáku?")
      << "an exchange goes on by itself";
}

TEST_F(Follow, FollowsTheLanguageAndStopsWithTheSpeaker) {
  start();
  follow->pass();
  const Lines english = after({"lang en", "key Tab"});
  // Stops here on an empty list, as front and back below need at least one line.
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(english.front(), "lang en");
  EXPECT_EQ(english.back(), "focus: I want to play just for the fun of it, check box, not ticked, 2 of 4");
  // Destroying the follower must also switch off the listening it caused in the game.
  follow.reset();
  EXPECT_FALSE(driver.ui().aids().listening()) << "no words kept for nobody";
}

// [SECTION] speech-dispatcher's library as the game declares it -----------------

#if defined(KRAVALON_HAVE_LIBSPEECHD_HEADER)
namespace abi = speechd_abi;
// Callbacks are set by storing pointers inside the library's connection, so an offset that
// differed would write over some other field. Comparing offsets stops the build instead.
static_assert(offsetof(SPDConnection, callback_begin) == offsetof(abi::ConnectionHead, callbackBegin));
static_assert(offsetof(SPDConnection, callback_end) == offsetof(abi::ConnectionHead, callbackEnd));
static_assert(offsetof(SPDConnection, callback_cancel) ==
              offsetof(abi::ConnectionHead, callbackCancel));
// These constants cross the library's boundary as plain numbers, so no compiler check elsewhere
// would notice a different value.
static_assert(SPD_MODE_THREADED == abi::kModeThreaded && SPD_TEXT == abi::kText &&
              SPD_END == abi::kEnd && SPD_CANCEL == abi::kCancel);
// Enums are passed as the ints the game declares.
static_assert(sizeof(SPDConnectionMode) == sizeof(int) && sizeof(SPDPriority) == sizeof(int) &&
              sizeof(SPDNotification) == sizeof(int) && sizeof(SPDNotificationType) == sizeof(int));
// Comparing the whole pointer type catches a change in the return type as well as in the number,
// order or type of the parameters.
static_assert(std::is_same_v<decltype(&spd_say), int (*)(SPDConnection*, SPDPriority, const char*)>);
static_assert(std::is_same_v<decltype(&spd_open2),
                             SPDConnection* (*)(const char*, const char*, const char*,
                                                SPDConnectionMode, const SPDConnectionAddress*, int,
                                                char**)>);
static_assert(std::is_same_v<decltype(&spd_set_language), int (*)(SPDConnection*, const char*)>);
static_assert(std::is_same_v<decltype(&spd_set_notification_on),
                             int (*)(SPDConnection*, SPDNotification)>);
static_assert(std::is_same_v<decltype(&spd_cancel), int (*)(SPDConnection*)>);
static_assert(std::is_same_v<decltype(&spd_close), void (*)(SPDConnection*)>);
// The library calls this one back, so here the game's function must accept just what the library
// passes.
static_assert(std::is_same_v<SPDCallback, void (*)(size_t, size_t, SPDNotificationType)>);
#endif

}  // namespace
}  // namespace kravalon
