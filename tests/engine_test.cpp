// The message line, its timed exchanges, and the two resets of the game.
#include <gtest/gtest.h>

#include "game/script/texts.h"
#include "game_fixture.h"

namespace kravalon {
namespace {

using Engine = GameTest;

TEST_F(Engine, StartsUnderTheNoticeWithTheWelcomeLine) {
  EXPECT_TRUE(visible(El::VAROVANI));
  EXPECT_FALSE(visible(El::Button1));
  EXPECT_EQ(message(), 0u);
  EXPECT_EQ(game.okno.captionColour(), (Rgb{80, 80, 80}));
  EXPECT_EQ(game.okno.caption(), kCatalogue[0].line);
  for (El e : {El::SpeedButton1, El::SpeedButton6, El::SpeedButton14, El::Bulka, El::Olej,
               El::Panel1, El::Panel8, El::Ending, El::PlanA, El::PlanB, El::KastlikB, El::OHre})
    EXPECT_FALSE(visible(e)) << nameOf(e);
  EXPECT_FALSE(game.okno.timerEnabled());
  EXPECT_EQ(game.stav.Misto, 0);
}

TEST_F(Engine, NumbersPastTheCatalogueOnlyBlackenTheLine) {
  for (const char* n : {"311", "4294967295"}) {
    run({"text 1"});
    run({std::string("text ") + n});
    EXPECT_EQ(game.okno.caption(), kCatalogue[1].line);
    EXPECT_EQ(game.okno.captionColour(), kBlack);
  }
  // 4294967295 is the largest 32-bit number and still reaches the game; one more does not fit, and
  // the driver refuses it.
  auto bad = driver.handle("text 4294967296");
  EXPECT_NE(bad->find("\"ok\":false"), std::string::npos);
}

TEST_F(Engine, AnUndisturbedExchangeShowsALineEveryFiveSeconds) {
  startGame();
  walkTo(7);
  run({"click SpeedButton1"});  // 37, 55, 56, 57, 58
  const std::uint32_t expected[] = {55, 56, 57, 58};
  for (std::uint32_t n : expected) {
    // The 49th tick must still show the old line and the 50th the new one, with the count back at
    // 0. Four lines thus take 200 ticks.
    run({"tick 49"});
    EXPECT_NE(message(), n);
    run({"tick"});
    EXPECT_EQ(message(), n);
    EXPECT_EQ(game.stav.Tiky, 0);
  }
  EXPECT_FALSE(game.okno.timerEnabled());
  EXPECT_FALSE(visible(El::SpeedButton1));
  EXPECT_TRUE(visible(El::SpeedButton7));
}

TEST_F(Engine, ClickingTheLineSkipsAndKeepsThePhase) {
  startGame();
  run({"click Texty"});  // nothing runs: nothing happens
  EXPECT_EQ(message(), 2u);
  walkTo(7);
  run({"click SpeedButton1", "tick 30", "click Texty"});
  EXPECT_EQ(message(), 55u);
  EXPECT_EQ(game.stav.Tiky, 0);
  EXPECT_TRUE(game.okno.timerEnabled());
  run({"click Texty", "click Texty"});
  EXPECT_EQ(message(), 57u);
  run({"tick 50"});
  EXPECT_EQ(message(), 58u);
}

TEST_F(Engine, ALineWithoutATimerStepLeavesThePendingFollowUp) {
  startGame();
  walkTo(7);
  run({"click SpeedButton1", "tick 20"});  // 37, pending 55
  // This line neither replaces the pending 55 nor touches the count, so 55 comes after the
  // remaining 30 ticks: 20 + 30 = 50.
  run({"click SpeedButton2"});             // 107: a gym keeping oil
  EXPECT_EQ(message(), 107u);
  EXPECT_EQ(game.stav.DalsiText, 55u);
  run({"tick 30"});
  EXPECT_EQ(message(), 55u);
}

TEST_F(Engine, ArmingWhileRunningReplacesTheFollowUpButNotThePhase) {
  startGame();
  walkTo(7);
  // The second click shows 37 again, but the count stays at 40. Were it reset, 10 more ticks would
  // leave 37 on show instead of bringing 55.
  run({"click SpeedButton1", "tick 40", "click SpeedButton1"});  // 37 again
  EXPECT_EQ(message(), 37u);
  EXPECT_EQ(game.stav.DalsiText, 55u);
  run({"tick 10"});  // the running count reaches 50 first
  EXPECT_EQ(message(), 55u);
}

TEST_F(Engine, StopKeepsThePendingNumber) {
  run({"text 57"});
  EXPECT_TRUE(game.okno.timerEnabled());
  run({"text 58"});
  EXPECT_FALSE(game.okno.timerEnabled());
  EXPECT_EQ(game.stav.DalsiText, 58u);
  run({"tick 100"});  // lost while the timer is off
  EXPECT_EQ(game.stav.Tiky, 0);
}

TEST_F(Engine, FirstNewGameAsksNothingLaterOnesAsk) {
  acceptNotice();
  run({"click NewGame"});
  EXPECT_EQ(game.stav.Misto, 1);
  EXPECT_EQ(message(), 1u);
  EXPECT_TRUE(visible(El::Panel1));
  EXPECT_EQ(driver.handle("state")->find("\"question\":null") != std::string::npos, true);

  // From the intro, a plan, a place mid-exchange: No changes nothing.
  run({"click JduDoToho"});
  walkTo(7);
  // The answer is queued before the click because the question is settled within it. State still
  // reports the question afterwards, which proves it was asked; place, line and count 10 are as
  // before.
  run({"click SpeedButton1", "tick 10", "answer no", "click NewGame"});
  EXPECT_NE(driver.handle("state")->find(
                "\"question\":\"Opravdu chceš začít novou hru? Zruší se tím předchozí postup!\""),
            std::string::npos);
  EXPECT_EQ(game.stav.Misto, 7);
  EXPECT_EQ(message(), 37u);
  EXPECT_TRUE(game.okno.timerEnabled());
  EXPECT_EQ(game.stav.Tiky, 10);

  // Yes ends the exchange and resets everything but the overlays.
  run({"answer yes", "click NewGame", "tick 100"});
  EXPECT_EQ(game.stav.Misto, 1);
  EXPECT_EQ(message(), 1u);
  EXPECT_FALSE(game.okno.timerEnabled());
  EXPECT_EQ(game.stav.Tiky, 0);
  EXPECT_FALSE(visible(El::Panel7));
  EXPECT_FALSE(visible(El::SpeedButton1));
  EXPECT_FALSE(visible(El::VAROVANI));
}

TEST_F(Engine, NewGameClearsWhatThePreviousGameGathered) {
  startGame();
  // Flags and elements are set directly instead of being earned by play. The queued yes is needed:
  // with an empty queue the question counts as No and nothing would be cleared.
  run({"set OlejVylit 1", "set CvrkUrazen 1", "show Olej", "show KastlikB", "show Ending",
       "show SpeedButton13", "answer yes", "click NewGame"});
  EXPECT_FALSE(game.stav[Flag::OlejVylit]);
  EXPECT_FALSE(game.stav[Flag::CvrkUrazen]);
  for (El e : {El::Olej, El::KastlikB, El::Ending, El::SpeedButton13, El::Panel2})
    EXPECT_FALSE(visible(e)) << nameOf(e);
}

TEST_F(Engine, MessageFortyOneDependsOnTheRebuke) {
  startGame();
  walkTo(11);
  run({"click SpeedButton1"});
  EXPECT_EQ(game.stav.DalsiText, 60u);
  const std::string rude = game.okno.caption();
  run({"tick 50"});
  EXPECT_TRUE(game.stav[Flag::CvrkUrazen]);
  waitOut();
  EXPECT_EQ(message(), 62u);
  run({"click SpeedButton1"});
  EXPECT_EQ(game.stav.DalsiText, 61u);
  EXPECT_NE(game.okno.caption(), rude);
  waitOut();
  EXPECT_EQ(message(), 50u);
}

}  // namespace
}  // namespace kravalon

namespace kravalon {
namespace {

// A language change mid-game: the line on show is said again in English, in
// its speaker's colour, and the exchange goes on where it was; the state
// answer names the language only once one was asked for.
TEST_F(Engine, SwitchingLanguageKeepsTheGameAndSaysTheLineAgain) {
  startGame();
  walkTo(7);
  run({"click SpeedButton1", "tick 50", "tick 20"});  // Kliš answers (55), 20 ticks in
  EXPECT_EQ(driver.handle("state")->find("\"lang\""), std::string::npos);
  const Rgb colour = game.okno.captionColour();
  run({"lang en"});
  EXPECT_EQ(game.okno.caption(), text(Lang::En, lineText(55)));
  EXPECT_EQ(game.okno.captionColour(), colour);
  EXPECT_EQ(message(), 55u);
  EXPECT_EQ(game.stav.Tiky, 20);
  // The closing brace in the searched text pins the language as the last field of the answer.
  EXPECT_NE(driver.handle("state")->find(",\"lang\":\"en\"}"), std::string::npos);
  run({"tick 30"});
  EXPECT_EQ(game.okno.caption(), text(Lang::En, lineText(56)));
  run({"answer no", "click NewGame"});
  EXPECT_NE(driver.handle("state")->find(std::string("\"question\":\"") +
                                         std::string(text(Lang::En, phraseText(Phrase::NewGameQuestion)))),
            std::string::npos);
  run({"lang cs"});
  EXPECT_EQ(game.okno.caption(), kCatalogue[56].line);
  // A language the driver does not know is refused and Czech stays. The field also remains in the
  // state answer after the return to Czech.
  EXPECT_NE(driver.handle("lang de")->find("not a language (cs or en): de"), std::string::npos);
  EXPECT_NE(driver.handle("state")->find("\"lang\":\"cs\"}"), std::string::npos);
}

}  // namespace
}  // namespace kravalon
