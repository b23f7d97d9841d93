// A running game kept as text and brought back in a fresh session, as a
// reloaded page does: the same frame, and the same game from there on;
// anything else offered to it refused without harm.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "session/snapshot.h"
#include "tools/driver.h"

namespace kravalon {
namespace {

void run(Driver& d, std::initializer_list<std::string_view> commands) {
  for (std::string_view c : commands) {
    auto answer = d.handle(c);
    ASSERT_TRUE(answer.has_value()) << c;
    ASSERT_EQ(answer->find(R"("ok":false)"), std::string::npos) << c << ": " << *answer;
  }
}

void acceptNotice(Driver& d) {
  run(d, {"click CheckBox1", "click CheckBox2", "click CheckBox3", "click CheckBox4", "click Button1"});
}

void intoOffice(Driver& d) {
  acceptNotice(d);
  run(d, {"click NewGame", "click JduDoToho"});
}

// Across to the next room, and an exchange started there and under way:
// the timer runs and has counted part of the way to the next line.
void midExchange(Driver& d) {
  intoOffice(d);
  run(d, {"press Kabinet right", "click Place4", "click SpeedButton1", "wait 2345"});
  ASSERT_TRUE(d.game().okno.timerEnabled());
  ASSERT_GT(d.game().stav.Tiky, 0);
}

struct Point {
  const char* name;
  std::function<void(Driver&)> reach;
};

const Point kPoints[] = {
    {"Notice", [](Driver&) {}},
    {"NoticeHalfTickedFocusMoved", [](Driver& d) { run(d, {"click CheckBox2", "key Tab", "key Tab"}); }},
    {"MidExchange", midExchange},
    {"MidExchangeSlowPaceEnglish",
     [](Driver& d) {
       intoOffice(d);
       run(d, {"lang en", "pace slow", "press Kabinet right", "click Place4", "click SpeedButton1",
               "wait 3456"});
       ASSERT_TRUE(d.game().okno.timerEnabled());
     }},
    {"TooltipUp",
     [](Driver& d) {
       intoOffice(d);
       run(d, {"move 420 60", "wait 700"});
       ASSERT_TRUE(d.ui().state().tooltip);
     }},
    {"NewGameBoxUp",
     [](Driver& d) {
       midExchange(d);
       run(d, {"answer box"});
       d.handle("click NewGame");  // answered once the box is gone
       run(d, {"wait 150"});
       ASSERT_TRUE(d.ui().state().box.up);
     }},
    {"HistoryOpenOutlinedNoteStanding",
     [](Driver& d) {
       midExchange(d);
       d.session().key(Key::F3);
       d.session().key(Key::F4);
       run(d, {"wait 300"});
       ASSERT_EQ(d.ui().state().aids.overlay, Overlay::History);
       ASSERT_TRUE(d.ui().state().aids.note);
     }},
    {"HintAskedTwiceClickPace",
     [](Driver& d) {
       midExchange(d);
       run(d, {"pace click"});
       d.session().key(Key::F5);
       d.session().key(Key::F5);
       ASSERT_TRUE(d.ui().state().aids.clue);
     }},
    {"KeysInPlayHighContrast",
     [](Driver& d) {
       intoOffice(d);
       run(d, {"key Tab", "key Tab", "contrast on"});
       ASSERT_TRUE(d.ui().state().focusShown);
     }},
    {"HelpOnItsSecondPage",
     [](Driver& d) {
       intoOffice(d);
       run(d, {"key F1", "key PageDown"});
       ASSERT_EQ(d.ui().state().aids.helpPage, 1);
     }},
    {"OnAPlan", [](Driver& d) {
       intoOffice(d);
       run(d, {"press Kabinet right", "wait 80"});
       ASSERT_LT(d.game().stav.Misto, 0);
     }},
};

const std::vector<std::uint32_t>& frameOf(Driver& d) {
  d.session().draw();
  return d.session().frame().pixels;
}

// What both sessions are given after the restore: time for lines to come,
// a tooltip and a note to go, and a press or two wherever they land.
void goOn(Driver& d, int step) {
  switch (step) {
    case 0: run(d, {"wait 1234"}); break;
    case 1: run(d, {"move 240 320", "wait 5000"}); break;
    case 2: run(d, {"down 240 320 left", "up 240 320 left", "wait 777"}); break;
    case 3: run(d, {"key Return", "key Escape", "wait 10000"}); break;
    default: run(d, {"click Texty", "wait 2600"}); break;
  }
}

class Restored : public ::testing::TestWithParam<Point> {};

TEST_P(Restored, DrawsTheSameFrameAndGoesOnIdentically) {
  Driver played, fresh;
  ASSERT_NO_FATAL_FAILURE(GetParam().reach(played));
  const std::string kept = snapshotOf(played.session());

  std::string why;
  ASSERT_TRUE(restoreSnapshot(fresh.session(), kept, &why)) << why;
  EXPECT_EQ(snapshotOf(fresh.session()), kept) << "all of it comes back";
  EXPECT_EQ(fresh.session().ui().now(), played.session().ui().now());
  ASSERT_EQ(frameOf(fresh), frameOf(played));
  EXPECT_EQ(fresh.session().cursor(), played.session().cursor());
  EXPECT_EQ(fresh.session().nextWake(), played.session().nextWake());

  for (int step = 0; step < 5; ++step) {
    ASSERT_NO_FATAL_FAILURE(goOn(played, step));
    ASSERT_NO_FATAL_FAILURE(goOn(fresh, step));
    ASSERT_EQ(frameOf(fresh), frameOf(played)) << "after step " << step;
    ASSERT_EQ(fresh.game().stav, played.game().stav) << "after step " << step;
    ASSERT_EQ(fresh.ui().aids().history(), played.ui().aids().history()) << "after step " << step;
    ASSERT_EQ(snapshotOf(fresh.session()), snapshotOf(played.session())) << "after step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Points, Restored, ::testing::ValuesIn(kPoints),
                         [](const auto& point) { return std::string(point.param.name); });

TEST(Restored, SettingsThatChangeAreAChangeTheFrontEndSees) {
  Driver played, fresh;
  run(played, {"pace slow"});
  const auto before = fresh.ui().aids().settingsRevision();
  ASSERT_TRUE(restoreSnapshot(fresh.session(), snapshotOf(played.session())));
  EXPECT_NE(fresh.ui().aids().settingsRevision(), before);
  EXPECT_EQ(fresh.ui().aids().settings().pace, Pace::Slow);
}

// A session that refused stays the one the front end built: the notice.
void expectUntouched(Driver& d, const std::string& text) {
  Driver pristine;
  EXPECT_EQ(snapshotOf(d.session()), snapshotOf(pristine.session())) << text.substr(0, 60);
  EXPECT_EQ(frameOf(d), frameOf(pristine));
}

TEST(Refused, ForeignOrDamagedTextsLeaveTheSessionAsItWas) {
  Driver played;
  midExchange(played);
  const std::string good = snapshotOf(played.session());
  const std::string body = *unsealSnapshot(good);

  std::vector<std::string> bad = {
      "",
      "pace=slow\nreveal=on\n",
      "not base64 at all!",
      good + "=",
      good.substr(0, good.size() - 4),
      good.substr(4),
      sealSnapshot(""),
      sealSnapshot(body + "x"),
      sealSnapshot(body.substr(0, body.size() - 1)),
      std::string(5 << 20, 'A'),
  };
  // Every character of the text changed, and the text cut anywhere: the
  // seal catches each.
  for (std::size_t cut = 4; cut < good.size(); cut += 4) bad.push_back(good.substr(0, cut));
  for (std::size_t at = 0; at < good.size(); ++at)
    for (char c : {'A', 'z', '+', '0'})
      if (good[at] != c && good[at] != '=') {
        std::string t = good;
        t[at] = c;
        bad.push_back(t);
      }
  for (const std::string& text : bad) {
    Driver fresh;
    std::string why;
    ASSERT_FALSE(restoreSnapshot(fresh.session(), text, &why)) << text.substr(0, 60);
    EXPECT_FALSE(why.empty());
    expectUntouched(fresh, text);
  }
}

// Each field out of its range, well sealed, as a forger would send it.
TEST(Refused, ARecordWithAFieldOutOfRange) {
  Driver played;
  midExchange(played);
  const std::string body = *unsealSnapshot(snapshotOf(played.session()));
  // Offsets from the record's start: the place, the pending line, the ticks
  // (each 4 bytes, little-endian), then the six flags.
  struct Forgery {
    std::size_t at;
    std::string bytes;
    const char* why;
  };
  const Forgery forged[] = {
      {0, std::string("\x13\0\0\0", 4), "no such place"},
      {0, std::string("\xFD\xFF\xFF\xFF", 4), "no such place"},
      {4, std::string("\x37\x01\0\0", 4), "no such line"},
      {8, std::string("\x32\0\0\0", 4), "a tick count out of range"},
      {8, std::string("\xFF\xFF\xFF\xFF", 4), "a tick count out of range"},
      {12, std::string("\x02", 1), "a yes or no that is neither"},
  };
  for (const Forgery& f : forged) {
    std::string b = body;
    b.replace(f.at, f.bytes.size(), f.bytes);
    Driver fresh;
    std::string why;
    EXPECT_FALSE(restoreSnapshot(fresh.session(), sealSnapshot(b), &why)) << f.why;
    EXPECT_EQ(why, f.why);
    expectUntouched(fresh, f.why);
  }
}

// Random bytes of a record changed and sealed again: whatever is taken in
// must draw and play on without fault (the sanitizer build runs this too),
// and what is kept of it then be taken again.
TEST(Refused, ForgedRecordsNeverHarmTheSession) {
  std::vector<std::string> bodies;
  for (const Point& p : kPoints) {
    Driver played;
    p.reach(played);
    bodies.push_back(*unsealSnapshot(snapshotOf(played.session())));
  }
  std::mt19937 random(28);
  int taken = 0;
  for (int trial = 0; trial < 600; ++trial) {
    std::string b = bodies[random() % bodies.size()];
    for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) {
      std::size_t at = random() % b.size();
      switch (random() % 3) {
        case 0: b[at] = static_cast<char>(random()); break;
        case 1: b[at] = static_cast<char>(b[at] ^ (1 << (random() % 8))); break;
        default: b.erase(at, 1 + random() % 8); break;
      }
    }
    Driver fresh;
    const std::string text = sealSnapshot(b);
    if (!restoreSnapshot(fresh.session(), text)) {
      expectUntouched(fresh, text);
      continue;
    }
    ++taken;
    Driver again;
    EXPECT_TRUE(restoreSnapshot(again.session(), snapshotOf(fresh.session())));
    frameOf(fresh);
    for (int step = 0; step < 5; ++step) {
      goOn(fresh, step);
      frameOf(fresh);
    }
  }
  EXPECT_GT(taken, 0) << "some forgeries are in range; they must play";
}

}  // namespace
}  // namespace kravalon
