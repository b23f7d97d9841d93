// The reading aids: the pace of the lines, the history, the pages over the
// game and their keys, the hint as the player sees it, and the driver's
// commands for them.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game_fixture.h"
#include "graph/moves.h"
#include "session/aids/aloud.h"
#include "session/aids/texts.h"
#include "session/draw/fonts.h"
#include "session/aids/clue.h"
#include "tools/commands.h"
#include "tools/explorer.h"

namespace kravalon {
namespace {

// The tests send commands to the driver and read the outcome from two sides: the window's look
// through look(), and the driver's JSON reply through answer(). look() refers to the Ui's live
// state, so each call shows what the last command left. A command the driver holds back, such as
// one that leaves the Yes/No box up, gives no reply, and answer() turns that into an empty string.
class AidsTest : public GameTest {
 protected:
  const AidsLook& look() { return driver.ui().state().aids; }
  std::string answer(std::string_view c) { return driver.handle(c).value_or(""); }
  // Into the small gym and asks for the lighter: a four-line exchange.
  void startExchange() {
    // The first line is 37; the tests below rely on 55 and 56 coming after it. The ASSERT leaves
    // only this helper when it fails, so the calling test still runs on.
    startGame();
    walkTo(7);
    run({"click SpeedButton1"});
    ASSERT_EQ(message(), 37u);
  }
};

// [SECTION] Pace ---------------------------------------------------------------

struct PaceCase {
  const char* pace;
  int waitMs;
  bool nextShown;
};

class PaceTest : public AidsTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTest, NextLineComesAfterItsDelay) {
  startExchange();
  run({std::string("pace ") + GetParam().pace});
  run({"wait " + std::to_string(GetParam().waitMs)});
  EXPECT_EQ(message(), GetParam().nextShown ? 55u : 37u);
  // A click on the line brings the next one at any pace.
  run({"click Texty"});
  // The click moves on exactly one line from wherever the wait ended: 55 to 56, or 37 to 55.
  EXPECT_EQ(message(), GetParam().nextShown ? 56u : 55u);
}

INSTANTIATE_TEST_SUITE_P(Paces, PaceTest,
                         ::testing::Values(PaceCase{"normal", 4999, false}, PaceCase{"normal", 5000, true},
                                           PaceCase{"slow", 9999, false}, PaceCase{"slow", 10000, true},
                                           PaceCase{"click", 20000, false}),
                         [](const auto& c) {
                           // A googletest case name may hold only letters, digits and underscores
                           // and must be unique in its suite, hence names like slow_9999.
                           return std::string(c.param.pace) + "_" + std::to_string(c.param.waitMs);
                         });

TEST_F(AidsTest, AtTheClickPaceNothingWakesAndTheTimerRulesStand) {
  startExchange();
  run({"pace click"});
  EXPECT_EQ(driver.session().nextWake(), std::nullopt) << "no wake-up while the line waits";
  run({"wait 20000"});
  EXPECT_TRUE(game.okno.timerEnabled()) << "the exchange still runs";
  // The game's timer stays enabled while its tick count stands still: the pace holds back the
  // ticks, not the exchange itself.
  EXPECT_EQ(game.stav.Tiky, 0);
  // A question cut in still replaces the pending line, and the scene press
  // still skips first.
  run({"press MalaTEV left"});
  EXPECT_EQ(message(), 55u);
  // Back to normal: the rest plays out on the timer, 5 s a line.
  run({"pace normal", "wait 5000"});
  // The 20 s waited at the click pace are not made up for: 5 s at the normal pace bring one line,
  // 55 to 56.
  EXPECT_EQ(message(), 56u);
}

// At the click pace a line that waits for its click carries a small mark at
// the right end of the message line; the last line of an exchange, and any
// line at the other paces, is drawn as ever.
TEST_F(AidsTest, AtTheClickPaceALineThatWaitsIsMarked) {
  startExchange();
  Session& s = driver.session();
  const Rect band = windowRect(El::Texty);
  // Copies the message band row by row, so entry i of the result lies in column i % band.w; the
  // column search below depends on that order.
  auto line = [&] {
    s.draw();
    std::vector<std::uint32_t> px;
    for (int y = band.y; y < band.y + band.h; ++y)
      for (int x = band.x; x < band.x + band.w; ++x) px.push_back(s.frame().at(x, y));
    return px;
  };
  // Compares the picture as drawn after the last event with one drawn again after invalidate(). A
  // mark left behind by a partial redraw would show as a difference. The first picture has to be
  // copied, since the second draw goes to the same frame.
  auto asAWholeRedraw = [&] {
    s.draw();
    const std::vector<std::uint32_t> drawn = s.frame().pixels;
    s.invalidate();
    s.draw();
    return drawn == s.frame().pixels;
  };
  const auto plain = line();
  run({"pace slow"});
  EXPECT_EQ(line(), plain);
  run({"pace click"});
  const auto marked = line();
  std::vector<int> changedColumns;
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != marked[i]) changedColumns.push_back(static_cast<int>(i) % band.w);
  // Must stop the test here: min_element of an empty list gives its end, which may not be
  // dereferenced.
  ASSERT_FALSE(changedColumns.empty()) << "no mark";
  EXPECT_GE(*std::min_element(changedColumns.begin(), changedColumns.end()), band.w - 20)
      << "the mark stands at the right end only";

  // Line by line to the end of the exchange: the mark goes with the last.
  while (game.okno.timerEnabled()) {
    // Each click brings one line, and the loop ends when the game switches its timer off because
    // no line is pending.
    run({"click Texty"});
    EXPECT_TRUE(asAWholeRedraw()) << "after line " << message();
  }
  const auto last = line();
  run({"pace normal"});
  EXPECT_EQ(line(), last);
}

// [SECTION] History ------------------------------------------------------------

TEST_F(AidsTest, HistoryIsEveryLineShownInOrderAndANewGameEmptiesIt) {
  acceptNotice();
  std::vector<ShownLine> shown;
  std::uint64_t seen = game.linesShown();
  const ExplorerReport r = explore();
  for (std::size_t i = 5; i < r.shortestPlay.size(); ++i) {
    std::istringstream lines(r.shortestPlay[i]);
    for (std::string line; std::getline(lines, line);) run({line});
    // The counter is watched rather than the caption, so that the same words shown twice running
    // count as two lines. Only the caption left at the end of an entry is recorded, so an entry
    // that showed two lines would make the comparison with the history fail.
    if (game.linesShown() != seen) {
      seen = game.linesShown();
      shown.push_back({game.okno.caption(), game.okno.captionColour()});
    }
  }
  ASSERT_GT(shown.size(), 100u);
  EXPECT_EQ(driver.ui().aids().history(), shown);

  const std::string json = answer("history");
  EXPECT_EQ(json.rfind(R"({"history":[{"speaker":"Vypravěč","text":"Přečti si příběh)", 0), 0u) << json;
  EXPECT_NE(json.find(R"({"speaker":"ŽBLUNK","text":"Zastupování? Klidně ho zruším, proč ne.","colour":[255,0,0]})"),
            std::string::npos) << json;
  EXPECT_NE(json.find(R"({"speaker":"Hrubomil","text":"Můj kabinet. A co teď?)"), std::string::npos);

  // The answer is settled beforehand, so the click's question is answered without stopping the
  // driver, and the history is left with the new game's opening line alone.
  run({"answer yes", "click NewGame"});
  ASSERT_EQ(driver.ui().aids().history().size(), 1u);
  EXPECT_EQ(driver.ui().aids().history()[0].text, game.okno.caption());
}

// [SECTION] Pages and keys ----------------------------------------------------

TEST_F(AidsTest, PagesOpenAndCloseWithTheirKeyEscapeOrAClickThatGoesNoFurther) {
  startGame();
  // The third way is a click on a game button that would normally ask something; the message
  // checked after the loop proves that the page swallowed it.
  for (const char* close : {"key F1", "key Escape", "click SpeedButton1"}) {
    run({"key F1"});
    EXPECT_EQ(look().overlay, Overlay::Help);
    run({close});
    EXPECT_EQ(look().overlay, Overlay::None) << close;
  }
  EXPECT_EQ(message(), kOwnOffice) << "the click closed the page and asked nothing";
  run({"key F3"});
  EXPECT_EQ(look().overlay, Overlay::History);
  run({"key F1"});
  EXPECT_EQ(look().overlay, Overlay::Help) << "one page at a time";
  run({"key F1", "key Tab"});
  EXPECT_EQ(look().overlay, Overlay::None);
}

// The help turns its pages by the keys that scroll the history, stops at
// either end, and opens again at its first page; each page is said whole.
TEST_F(AidsTest, HelpTurnsItsPagesAndSaysEach) {
  startGame();
  driver.ui().listen(true);
  // takeSaid() hands over what has gathered, so each call returns only what was said since the one
  // before. The bare call below throws away what starting the game said.
  auto said = [&] {
    std::vector<std::string> out;
    for (const Utterance& u : driver.ui().takeSaid()) out.push_back(u.text);
    return out;
  };
  said();
  run({"key F1"});
  EXPECT_EQ(said().at(1), "Hraje se myší:");
  // The steps build on each other: page 0 to 1, held at 1, back to 0, held at 0, End to 1,
  // Shift+Tab to 0. A key that cannot turn further must also say nothing. Without a pad there are
  // two pages, so End lands on page 1.
  const struct {
    const char* key;
    int page;
    bool says;
  } steps[] = {{"PageDown", 1, true}, {"Down", 1, false}, {"PageUp", 0, true},
               {"Up", 0, false},      {"End", 1, true},   {"Shift+Tab", 0, true}};
  for (const auto& s : steps) {
    run({std::string("key ") + s.key});
    EXPECT_EQ(look().helpPage, s.page) << s.key;
    const auto words = said();
    EXPECT_EQ(!words.empty(), s.says) << s.key;
    if (s.says) {
      EXPECT_EQ(words.at(1), s.page ? "Hraje se klávesami:" : "Hraje se myší:") << s.key;
    }
  }
  run({"key PageDown", "key F1", "key F1"});
  EXPECT_EQ(look().helpPage, 0);
  EXPECT_EQ(look().overlay, Overlay::Help);
}

TEST_F(AidsTest, HistoryScrollsAndStaysWithTheNewestLine) {
  startExchange();
  // Fills the history beyond one page, so that there is something to scroll.
  for (int i = 0; i < 30; ++i) run({"text 50"});
  const int all = static_cast<int>(driver.ui().aids().history().size());
  run({"key F3"});
  EXPECT_EQ(look().historyFirst, all - kHistoryRows);
  EXPECT_EQ(look().historyInView.back(), driver.ui().aids().history().back());
  run({"key Up", "key Up"});
  EXPECT_EQ(look().historyFirst, all - kHistoryRows - 2);
  // Negative notches go up, and a turn far beyond the start must stop at row 0.
  driver.session().wheel(-100);
  EXPECT_EQ(look().historyFirst, 0);
  run({"key End"});
  EXPECT_EQ(look().historyFirst, all - kHistoryRows);
  run({"tick 50"});  // a new line while the newest is in view
  EXPECT_EQ(look().historyInView.back(), driver.ui().aids().history().back());
}

TEST_F(AidsTest, ASettingShowsANoteBrieflyNeverOnTheMessageLine) {
  startGame();
  const std::string line = game.okno.caption();
  run({"key F2"});
  EXPECT_EQ(driver.ui().aids().settings().pace, Pace::Slow);
  EXPECT_EQ(look().note, "Tempo čtení: pomalé (10 s)");
  // The pace goes round in a ring: normal, slow, click, and back to normal.
  run({"key F2", "key F2"});
  EXPECT_EQ(driver.ui().aids().settings().pace, Pace::Normal);
  run({"key F4"});
  EXPECT_TRUE(driver.ui().aids().settings().reveal);
  EXPECT_EQ(look().note, "Aktivní místa: ukázaná");
  EXPECT_EQ(game.okno.caption(), line);
  run({"wait 1500"});
  EXPECT_EQ(look().note, std::nullopt);
  // With the note gone nothing may remain due, or the front end would wake for no reason.
  EXPECT_EQ(driver.session().nextWake(), std::nullopt);
}

// [SECTION] The hint as the player asks it -------------------------------------

TEST_F(AidsTest, HintFirstSaysWhereThenExactlyWhatAndGoesWhenTheGameMovesOn) {
  startGame();
  const std::string state = answer("state");
  const std::string first = answer("hint");
  EXPECT_EQ(first, R"({"hint":"Zajdi do ručních dílen za Drabusem.","next":"press Kabinet right"})");
  const std::string again = answer("hint");
  EXPECT_NE(again.find("Zajdi do ručních dílen za Drabusem. Klikni pravým tlačítkem"), std::string::npos)
      << again;
  std::string after = answer("state");
  // After the hint the state also carries the aids' fields, from "pace" on. Cutting there and
  // closing the brace again leaves the part to compare with the state from before. Were "pace"
  // absent, the whole text would get a second brace and the check would fail.
  EXPECT_EQ(after.substr(0, after.find(R"(,"pace")")) + "}", state) << "asking changed nothing";
  run({"key F5"});
  EXPECT_EQ(look().clue, std::nullopt) << "a third time, away with it";
  run({"key F5", "press Kabinet right"});
  EXPECT_EQ(look().clue, std::nullopt);
}

TEST_F(AidsTest, HintAtTheEndAndWithTheBoxUp) {
  const ExplorerReport r = explore();
  for (const auto& c : r.shortestPlay) {
    std::istringstream lines(c);
    for (std::string line; std::getline(lines, line);) run({line});
  }
  EXPECT_NE(answer("hint").find(R"(,"next":null})"), std::string::npos);
  // Leaves the question standing instead of answering it, so the click gets no reply yet, while a
  // hint can still be asked.
  run({"answer box"});
  EXPECT_EQ(driver.handle("click NewGame"), std::nullopt) << "answered once the box is gone";
  EXPECT_EQ(answer("hint"),
            R"({"hint":"Nejdřív odpověz na otázku: „Ne“ tě vrátí do rozehrané hry.","next":"key Escape"})");
}

// Every hint of every state met on many games, asked once and twice, fits
// the box it stands in, in either language.
class HintBox : public ::testing::TestWithParam<Lang> {};

TEST_P(HintBox, EveryHintFits) {
  Renderer renderer;
  // The seed is fixed, so every run walks the same games and a failure can be repeated.
  std::mt19937 random(7);
  std::vector<Move> moves;
  std::size_t asked = 0;
  for (int game = 0; game < 40; ++game) {
    Driver d;
    d.session().setLang(GetParam());
    for (int i = 0; i < 400 && !d.game().okno.visible(El::Ending); ++i) {
      for (bool exact : {false, true}) {
        Clue h = clueFor(d.game(), exact, false);
        ++asked;
        ASSERT_LE(renderer.clueLines(h.text), Renderer::kClueMostLines) << h.text;
      }
      // Mostly the hint's own way, now and then astray.
      Clue h = clueFor(d.game(), false, false);
      std::string next = commandFor(h).value_or("");
      // About one step in three is a random legal move, which reaches states the hints alone would
      // not. New games are taken out, since they would throw the walk back to its start; the pick
      // needs at least one other move to be left.
      if (random() % 3 == 0 && d.game().stav.Misto != kNoGame) {
        movesFrom(d.game(), moves);
        std::erase_if(moves, [](const Move& m) { return m.kind == Move::Kind::NewGame; });
        next = commandFor(moves[random() % moves.size()]);
      }
      ASSERT_EQ(d.handle(next), R"({"ok":true})") << next;
    }
  }
  // Guards against walks that end early and prove nothing: two hints are asked per state, so over
  // 500 states must have been met.
  EXPECT_GT(asked, 1000u);
}

INSTANTIATE_TEST_SUITE_P(Langs, HintBox, ::testing::ValuesIn(kLangs),
                         [](const auto& lang) { return std::string(nameOf(lang.param)); });

// The help page's columns, the notes, the history's title and keys: each
// text of each language fits where it is drawn, in letters the fonts have.
TEST(AidTexts, EveryTextFitsItsPlaceInBothLanguages) {
  Fonts fonts;
  const int pageRight = kWindowWidth - 8;
  const int scene = def(El::Plocha).rect.w;
  for (Lang lang : kLangs) {
    const aid_text::AidTexts& t = aid_text::aidTexts(lang);
    auto fits = [&](FontId font, std::string_view text, int room) {
      EXPECT_LE(fonts.width(font, text), room) << nameOf(lang) << ": " << text;
    };
    // Every page, the pad's with the buttons of each make.
    for (PadKind pad : {PadKind::Letters, PadKind::Xbox, PadKind::PlayStation, PadKind::Nintendo}) {
      AidsLook look;
      look.pad = pad;
      for (int page = 0; page < aid_text::helpPages(look); ++page)
        for (const aid_text::HelpLine& l : aid_text::helpPage(t, page)) {
          // A line without keys is a heading and may run to the page's right edge. Otherwise the
          // keys must end 6 pixels before the column that explains them.
          if (l.keys.empty()) {
            fits(FontId::SansBold11, aid_text::helpWords(t, look, l), pageRight - Renderer::kHelpHeadingX);
          } else {
            fits(FontId::SansBold11, aid_text::helpKeys(t, look, l),
                 Renderer::kHelpWhatX - Renderer::kHelpKeysX - 6);
            fits(FontId::Sans11, l.what, pageRight - Renderer::kHelpWhatX);
          }
        }
    }
    for (auto note : {t.paceNotes[0], t.paceNotes[1], t.paceNotes[2], t.revealOn, t.revealOff,
                      t.contrastOn, t.contrastOff, t.speakOn, t.speakOff})
      fits(FontId::SansBold11, note, scene - 16);
    // Measured with three-digit numbers throughout, so the title has room for a history of up to
    // 999 lines.
    const std::string title = std::string(t.historyTitle) + "  (999–999" +
                              std::string(t.historyOf) + "999)";
    fits(FontId::SansBold11, title, pageRight);
    fits(FontId::Sans11, t.historyKeys, pageRight);
    fits(FontId::MonoBold11, t.historyEmpty, pageRight);
    aid_text::forEachText(t, [&](std::string_view text) {
      for (FontId font : {FontId::Sans11, FontId::SansBold11})
        EXPECT_EQ(fonts.missingGlyphs(font, text), U"") << nameOf(lang) << ": " << text;
    });
  }
}

// Both tables say the same things: where Czech has a text, English has its
// own, and the same words only for names.
TEST(AidTexts, EnglishHasATextOfItsOwnWhereCzechHasOne) {
  std::vector<std::string_view> cs, en;
  aid_text::forEachText(aid_text::aidTexts(Lang::Cs), [&](auto s) { cs.push_back(s); });
  aid_text::forEachText(aid_text::aidTexts(Lang::En), [&](auto s) { en.push_back(s); });
  ASSERT_EQ(cs.size(), en.size());
  // Texts that may be the same in both languages: key and button names, placeholders for pad
  // buttons, proper names, and the empty text.
  const std::set<std::string_view> names = {"", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F11",
                                            "Tab", "Tab, Shift+Tab", "Backspace", "Shift+Enter", "Enter, Esc", "Esc",
                                            "{a}", "{b}", "{a} + {b}", "{lb}, {rb}", "{x}", "{y}",
                                            "{start}", "{back}", "A", "B", "X", "Y", "LB", "RB",
                                            "Start", "Back", "Menu", "View", "L1", "R1", "Options",
                                            "Share", "L", "R", "+", "-",
                                            "Hrubomil", "Kravalon", "A2"};
  for (std::size_t i = 0; i < cs.size(); ++i) {
    EXPECT_EQ(cs[i].empty(), en[i].empty()) << i << ": " << cs[i] << " / " << en[i];
    if (!names.contains(cs[i])) {
      EXPECT_NE(cs[i], en[i]) << i;
    }
  }
}

TEST_F(AidsTest, InEnglishTheAidsSpeakEnglish) {
  run({"lang en"});
  startExchange();
  run({"key F2"});
  EXPECT_EQ(look().note, "Reading pace: slow (10 s)");
  EXPECT_EQ(pictureName(game), "Kravalon: the small gym");
  EXPECT_TRUE(answer("hint").starts_with(R"({"hint":"Listen to what's being said. A click on)"));
  // A press may be spent on skipping a pending line before it leads out of the gym, so it is
  // repeated until the plan is reached, five times at most.
  for (int i = 0; i < 5 && game.stav.Misto != kPlanB; ++i) run({"press MalaTEV right"});
  // The first asking only says where to go; the second, checked below, adds what to click.
  answer("hint");
  const std::string hint = answer("hint");
  EXPECT_TRUE(hint.starts_with(R"({"hint":"Go to )")) << hint;
  EXPECT_NE(hint.find(". On the plan, click "), std::string::npos) << hint;
  const std::string history = answer("history");
  EXPECT_NE(history.find(R"("speaker":"narrator")"), std::string::npos) << history;
  EXPECT_NE(history.find(R"("speaker":"KLIŠ","text":"Got a lighter, sure.)"), std::string::npos);
}

// [SECTION] Read aloud -------------------------------------------------------------

TEST_F(AidsTest, ReadAloudFollowsTheLineTheAidsAndThePlace) {
  EXPECT_EQ(pictureName(game), "Kravalon: upozornění před hrou");
  startExchange();
  EXPECT_EQ(pictureName(game), "Kravalon: malá tělocvična");
  EXPECT_EQ(aloud(game, driver.ui().state()),
            "Hrubomil: Promiň, Kliši, že ti ruším volejbal. Nemáš zapalovač?");
  run({"click Texty"});
  answer("hint");
  // An open hint is read after the message line, on a line of its own, whereas an open page, as
  // checked next, is read from its title.
  EXPECT_EQ(aloud(game, driver.ui().state()),
            "KLIŠ: Zapalovač mám, jasně. A k čemu ho potřebuješ, ty kuřáku?\n"
            "Rada: Poslouchej, co se říká. Kliknutím na řádek zprávy rozhovor popoženeš.");
  run({"key F1"});
  EXPECT_TRUE(aloud(game, driver.ui().state()).starts_with("Nápověda\nHraje se myší:\n"));
  run({"key F1"});
  for (int i = 0; i < 5 && game.stav.Misto != kPlanB; ++i) run({"press MalaTEV right"});
  EXPECT_EQ(pictureName(game), "Kravalon: plánek budovy B");
}

// [SECTION] The driver's contract ------------------------------------------------

TEST_F(AidsTest, StateTellsThePaceAndOutlinesOnlyOnceTheyAreTouched) {
  EXPECT_EQ(answer("state").find("\"pace\""), std::string::npos);
  run({"reveal on"});
  const std::string s = answer("state");
  // Touching the outlines alone brings out both fields, the pace at its default, and they stand
  // after all the others.
  EXPECT_TRUE(s.ends_with(R"("question":null,"pace":"normal","reveal":true})")) << s;
  EXPECT_EQ(answer("pace fast"), R"({"ok":false,"error":"pace normal, slow or click"})");
  EXPECT_EQ(answer("reveal"), R"({"ok":false,"error":"usage: reveal on|off"})");
  EXPECT_EQ(answer("key F6"), R"({"ok":false,"error":"key Tab, space, Return or Escape: F6"})");
}

}  // namespace
}  // namespace kravalon
