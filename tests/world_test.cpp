// Places, questions and items: what each click shows where, and the whole
// story played through the driver.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game_fixture.h"

namespace kravalon {
namespace {

using World = GameTest;
using Expected = std::optional<std::uint32_t>;

// A question with a line of its own in every place: place code plus an
// offset, with the named exceptions.
Expected fullTableRule(int button, int place, bool away, int offset, bool sharesOwnOffice) {
  // The two plans come first, with one answer whatever the question. Places 0 and 1 then yield
  // nothing, meaning the message on show stays.
  if (place == -1 || place == -2) return 31u;
  if (place < 2 || place > 18) return std::nullopt;
  // These are question 1's own answers, 30 plus the place, so the questions with this flag set
  // share them: question 8 in place 9 gives 39, not 79.
  if (sharesOwnOffice && (place == 2 || place == 9 || place == 17))
    return place == 2 ? 32u : place == 9 ? 39u : 47u;
  // Single exceptions that replace the sum: question 2 in place 16 would otherwise give 116, and
  // question 3 in place 5 would give 125.
  if (button == 2 && place == 16) return 107u;
  if (button == 3 && place == 5) return 86u;
  // Once the roll is eaten, place 11 has one answer for all the questions that use this rule.
  if (place == 11 && away) return 231u;
  // For example, question 5 in place 7 gives 150 + 7 = 157.
  return static_cast<std::uint32_t>(place + offset);
}

// The questions' answers worked out from their rules rather than read off a
// table.
Expected questionRule(int button, int place, bool away) {
  const bool inPlace = place >= 2 && place <= 18;
  auto fullTable = [&](int offset, bool sharesOwnOffice) {
    return fullTableRule(button, place, away, offset, sharesOwnOffice);
  };
  switch (button) {
    case 1: return fullTable(30, true);
    case 2: return fullTable(100, true);
    case 3: return fullTable(120, true);
    case 5: return fullTable(150, false);
    case 8: return fullTable(70, true);
    case 9: {
      // The roll makes no difference to this question in place 11, as 220 + 11 is already 231.
      Expected e = fullTable(220, false);
      return (place == 11) ? Expected(231u) : e;
    }
    // The one question with no separate answer for the plans: 119 there as well.
    case 4: return place == 5 ? 120u : 119u;
    // Here, and in the similar cases below, place > 0 takes in the intro's 1, while 0 and both
    // plans give 31.
    case 6: return place == 17 ? 288u : place > 0 ? 287u : 31u;
    case 7:
      if (place == 7) return 86u;
      if (place == 16) return 87u;
      if (place == 18) return 91u;
      // The named places must be tested before this, since they lie in the same range.
      if (inPlace) return 72u;
      if (place == -1 || place == -2) return 31u;
      return std::nullopt;
    case 10: return place == 9 ? 251u : place > 0 ? 252u : 31u;
    case 11: return place == 3 ? 256u : place > 0 ? 255u : 31u;
    case 12: return place == 10 ? 264u : place > 0 ? 263u : 31u;
    case 13:
      if (place == 9) return 39u;
      if (place == 7 || place == 16) return 295u;
      if (place == 15) return 296u;
      return place > 0 ? 294u : 31u;
    case 14: return place == 9 ? 269u : place > 0 ? 268u : 31u;
  }
  return std::nullopt;
}

TEST_F(World, EveryQuestionInEveryPlace) {
  for (bool away : {false, true}) {
    // The range takes in both plans and the codes 0 and 1 as well as the places proper, so the "no
    // answer" results are covered too.
    for (int place = -2; place <= 18; ++place) {
      for (int button = 1; button <= 14; ++button) {
        SCOPED_TRACE("button " + std::to_string(button) + " place " + std::to_string(place) +
                     (away ? " roll eaten" : ""));
        // Message 311 is a marker, above the numbers either rule returns. If the click says
        // nothing it is still there, which is what value_or(311) checks below.
        run({"text 311", "set Misto " + std::to_string(place),
             std::string("set BulkaSnedena ") + (away ? "1" : "0"),
             "call SpeedButton" + std::to_string(button) + "Click"});
        Expected want = questionRule(button, place, away);
        EXPECT_EQ(message(), want.value_or(311));
        EXPECT_EQ(game.stav.Misto, place) << "a question never moves the player";
        // Lets an exchange the click may have started run out, so that it cannot speak or act in
        // the next case.
        run({"tick 1000"});
      }
    }
  }
}

// An empty result again means the message stays. The roll is the one item with a line per place,
// 180 plus the code: 191 in place 11.
Expected itemRule(El item, int place) {
  switch (item) {
    case El::Naboje: return place == 5 ? 211u : 92u;
    case El::Penize: return place == 13 ? 209u : 92u;
    case El::Bulka:
      if (place >= 2 && place <= 18) return static_cast<std::uint32_t>(180 + place);
      if (place == -1 || place == -2) return 181u;
      return std::nullopt;
    case El::Mic: return place == 7 ? 93u : 92u;
    case El::Tridnice: return place == 16 ? 97u : place == 7 ? 96u : 92u;
    case El::Puska:
      if (place == 12) return 302u;
      if (place == 5) return 303u;
      if (place == 6) return 305u;
      return place > 0 ? 304u : 31u;
    case El::Bysta: return place == 9 ? 275u : place > 0 ? 274u : 31u;
    case El::Olej: return place == 12 ? 309u : 308u;
    case El::Zapalovac: return place == 12 ? 100u : 208u;
    default: return std::nullopt;
  }
}

TEST_F(World, EveryItemInEveryPlace) {
  for (El item : {El::Naboje, El::Penize, El::Bulka, El::Zapalovac, El::Mic, El::Tridnice,
                  El::Puska, El::Bysta, El::Olej}) {
    for (int place = -2; place <= 18; ++place) {
      SCOPED_TRACE(std::string(nameOf(item)) + " place " + std::to_string(place));
      // The oil's flag is cleared each time because the lighter in place 12 gives 100 only while
      // the oil is unpoured; afterwards it ends the game with 310.
      run({"text 311", "set Misto " + std::to_string(place), "set OlejVylit 0",
           "call " + std::string(nameOf(item)) + "Click"});
      EXPECT_EQ(message(), itemRule(item, place).value_or(311));
      run({"tick 1000"});
    }
  }
}

// The place table against the layout and the handlers it is wired to: each
// place's photograph lies on its panel, its hot-spot on its building's plan,
// the hot-spot leads in and a right press on the photograph back out.
TEST_F(World, EveryPlaceIsItsPanelPictureAndHotSpot) {
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.code);
    EXPECT_EQ(def(p.picture).parent, p.panel);
    EXPECT_EQ(def(p.panel).kind, Kind::Panel);
    EXPECT_EQ(def(p.hotSpot).parent, planOf(p.building));
    EXPECT_EQ(codeOfScene(p.panel), p.code);
    // Fires the handlers named in the layout directly, so the walk needs no plan on show and the
    // order of the places does not matter.
    game.fire(def(p.hotSpot).click);
    EXPECT_EQ(game.stav.Misto, p.code);
    EXPECT_TRUE(visible(p.panel));
    game.fire(def(p.picture).press, {.ssRight = true});
    EXPECT_EQ(game.stav.Misto, planCode(p.building));
    EXPECT_FALSE(visible(p.panel));
  }
}

TEST_F(World, PlansAndPlacesConnect) {
  startGame();
  EXPECT_TRUE(visible(El::SpeedButton1));
  EXPECT_TRUE(visible(El::SpeedButton2));
  // A started game leaves the player in the office, so its photograph can be pressed straight
  // away.
  run({"press Kabinet right"});
  EXPECT_EQ(game.stav.Misto, -1);
  EXPECT_EQ(message(), 4u);
  EXPECT_TRUE(visible(El::PlanB));
  run({"click Place3"});
  EXPECT_EQ(message(), 16u);
  run({"press Videoucebna left"});
  EXPECT_EQ(message(), 22u);
  run({"press Videoucebna middle"});  // does nothing
  EXPECT_EQ(message(), 22u);
  EXPECT_EQ(game.stav.Misto, 3);
  run({"press Videoucebna right", "click NaPlanA"});
  EXPECT_EQ(game.stav.Misto, -2);
  EXPECT_EQ(message(), 25u);
  EXPECT_FALSE(visible(El::PlanB));
  struct Entry {
    int code;
    std::uint32_t entry, left;
  };
  // Message on entering, then on a left press. Place 3 was checked just above, and 18 has its
  // cabinet test. The office stands last because the step after the loop presses its photograph
  // and needs the player there.
  const Entry entries[] = {{9, 15, 22},  {10, 6, 22},  {11, 7, 22},  {12, 8, 27},
                           {13, 9, 30},  {14, 10, 28}, {15, 11, 29}, {16, 12, 22},
                           {17, 13, 22}, {8, 21, 26},  {4, 17, 22},  {5, 18, 22},
                           {6, 19, 22},  {7, 20, 22},  {2, 2, 3}};
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.code);
    walkTo(e.code);
    EXPECT_EQ(message(), e.entry);
    run({"press " + pictureOf(e.code) + " left"});
    EXPECT_EQ(message(), e.left);
  }
  // The plans, the intro and their pictures take no presses.
  run({"press Kabinet right", "press Image2 left+right"});
  EXPECT_EQ(game.stav.Misto, -1);
}

TEST_F(World, PressesDuringAnExchangeOnlySkip) {
  startGame();
  walkTo(7);
  // The right press would leave for the plan if no exchange were running; here it only brings the
  // next line.
  run({"click SpeedButton1", "press MalaTEV right"});
  EXPECT_EQ(message(), 55u);
  EXPECT_EQ(game.stav.Misto, 7);
  run({"press MalaTEV middle"});
  EXPECT_EQ(message(), 56u);
  // Both buttons together still skip one line, not two.
  run({"press MalaTEV left+right"});
  EXPECT_EQ(message(), 57u);
}

TEST_F(World, TheCabinetYieldsTheBookOnceWhenPromised) {
  startGame();
  walkTo(18);
  run({"press KastlikA left"});
  EXPECT_EQ(message(), 23u);
  EXPECT_FALSE(visible(El::Tridnice));
  // The permission and the question are set by hand, in place of the exchange that grants them.
  // Both buttons in one press show that the left half is done in full before the right half
  // leaves.
  run({"set SmiTridnici 1", "show SpeedButton8", "press KastlikA left+right"});
  EXPECT_TRUE(visible(El::Tridnice));
  EXPECT_TRUE(visible(El::KastlikB));
  EXPECT_FALSE(visible(El::SpeedButton8));
  EXPECT_FALSE(game.stav[Flag::SmiTridnici]);
  EXPECT_EQ(game.stav.Misto, -2) << "left then right: the book taken, then out to the plan";
  // Moving to the plan writes its own line, so this is the one that remains.
  EXPECT_EQ(message(), 25u);
  walkTo(18);
  // The permission was used up by the first press, so the cabinet gives its ordinary answer again.
  run({"press KastlikB left"});
  EXPECT_EQ(message(), 23u);
  EXPECT_TRUE(visible(El::KastlikB));
}

TEST_F(World, TheOfficeGivesTheBustOnlyWhenAskedFor) {
  startGame();
  run({"press Kabinet left"});
  EXPECT_EQ(message(), 3u);
  run({"set ChceBystu 1", "press Kabinet left"});
  // The press that hands over the bust keeps the usual line; the next one, with BystaVzata set, is
  // the first to say 5.
  EXPECT_EQ(message(), 3u);
  EXPECT_TRUE(visible(El::Bysta));
  EXPECT_TRUE(game.stav[Flag::BystaVzata]);
  EXPECT_FALSE(game.stav[Flag::ChceBystu]);
  run({"press Kabinet left"});
  EXPECT_EQ(message(), 5u);
  // No skip step in the office: it acts in full even with the timer on.
  run({"text 57", "press Kabinet right"});
  EXPECT_EQ(game.stav.Misto, -1);
}

TEST_F(World, TheLighterEndsTheGameOnlyAfterTheOil) {
  startGame();
  run({"show Zapalovac", "show Olej"});
  walkTo(12);
  run({"click Zapalovac"});
  EXPECT_EQ(message(), 100u);
  EXPECT_TRUE(visible(El::Zapalovac));
  run({"click Olej"});
  EXPECT_EQ(message(), 309u);
  EXPECT_TRUE(game.stav[Flag::OlejVylit]);
  EXPECT_FALSE(visible(El::Olej));
  // Leaving and coming back shows that the poured oil is remembered beyond the visit.
  walkTo(13);
  walkTo(12);
  run({"click Zapalovac"});
  EXPECT_EQ(message(), 310u);
  EXPECT_TRUE(visible(El::Ending));
  EXPECT_FALSE(visible(El::Zapalovac));
  EXPECT_EQ(game.stav.Misto, 12);
  run({"press A2 right"});  // the ending lies over the picture
  EXPECT_EQ(game.stav.Misto, 12);
}

// --- The whole story ------------------------------------------------------

struct Move {
  int where;            // place to walk to first, or 0 to stay
  const char* command;  // what the player does there
};

// Lighter chain, then the oil chain, then the fire.
const Move kLighterFirst[] = {
    {7, "click SpeedButton1"},  {16, "click SpeedButton7"}, {18, "press KastlikA left"},
    {16, "click Tridnice"},     {7, "click Mic"},           {6, "click SpeedButton2"},
    {5, "click SpeedButton4"},  {13, "click SpeedButton3"}, {14, "click SpeedButton5"},
    {11, "click Bulka"},        {13, "click Penize"},       {5, "click Naboje"},
    {17, "click SpeedButton9"}, {9, "click SpeedButton10"}, {3, "click SpeedButton11"},
    {10, "click SpeedButton12"}, {9, "click SpeedButton14"}, {2, "press Kabinet left"},
    {9, "click Bysta"},         {17, "click SpeedButton6"}, {15, "click SpeedButton13"},
    {6, "click Puska"},         {12, "click Olej"},         {12, "click Zapalovac"},
};

// The oil chain first, with the lighter chain woven in where it fits, and
// the oil poured on an earlier visit to A2 than the fire.
const Move kOilFirst[] = {
    {6, "click SpeedButton2"},  {5, "click SpeedButton4"},   {13, "click SpeedButton3"},
    {7, "click SpeedButton1"},  {14, "click SpeedButton5"},  {11, "click Bulka"},
    {16, "click SpeedButton7"}, {13, "click Penize"},        {5, "click Naboje"},
    {17, "click SpeedButton9"}, {9, "click SpeedButton10"},  {18, "press KastlikA left"},
    {3, "click SpeedButton11"}, {10, "click SpeedButton12"}, {9, "click SpeedButton14"},
    {2, "press Kabinet left"},  {16, "click Tridnice"},      {9, "click Bysta"},
    {17, "click SpeedButton6"}, {15, "click SpeedButton13"}, {6, "click Puska"},
    {12, "click Olej"},         {7, "click Mic"},            {12, "click Zapalovac"},
};

class Story : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(Story, PlaysToTheEnding) {
  startGame();
  const auto play = [&](const auto& moves) {
    for (const Move& m : moves) {
      SCOPED_TRACE(m.command);
      // Compares with where the player really is, not with the row before, since an exchange can
      // move him: the bust's does. The last two rows of kLighterFirst both play in 12, so there is
      // no second walk.
      if (m.where && game.stav.Misto != m.where) walkTo(m.where);
      run({m.command});
      // The exchange has to end first, because a question or item clicked during it would cut it
      // short, and what the next move needs may arrive with its later lines.
      waitOut();
    }
  };
  if (GetParam() == 0)
    play(kLighterFirst);
  else
    play(kOilFirst);
  EXPECT_TRUE(visible(El::Ending));
  EXPECT_EQ(message(), 310u);
  EXPECT_EQ(game.okno.captionColour(), kNarrator);
  EXPECT_EQ(game.stav.Misto, 12);
  // Each question and item should have been used up by now, whichever order was played.
  for (const auto& d : kLayout) {
    if (d.parent == El::Nabidka || d.parent == El::Veci) {
      EXPECT_FALSE(visible(d.id)) << d.name << " left over at the ending";
    }
  }
}

// Each value becomes a test of its own with a fresh game, so one order's leftovers cannot help the
// other.
INSTANTIATE_TEST_SUITE_P(TwoInterleavings, Story, ::testing::Values(0, 1));

// --- Exchanges cut short --------------------------------------------------

TEST_F(World, CuttingTheBallHandOverStillGivesTheLighter) {
  startGame();
  run({"show Mic", "show SpeedButton3"});
  walkTo(7);
  run({"click Mic"});  // 93 hides the ball; 95 would give the lighter
  EXPECT_EQ(message(), 93u);
  run({"click SpeedButton3"});  // 127 cuts in
  EXPECT_EQ(message(), 127u);
  EXPECT_TRUE(visible(El::Zapalovac));
  waitOut();
  EXPECT_EQ(message(), 50u);
}

TEST_F(World, CuttingTheBustHandOverStillTellsTheLocker) {
  startGame();
  run({"show Bysta", "show SpeedButton8"});
  walkTo(9);
  // A line lasts 50 ticks, so 100 of them go two lines on, from 275 to 277.
  run({"click Bysta", "tick 100"});  // 275, 276, 277: now in the CAD classroom
  EXPECT_EQ(game.stav.Misto, 10);
  // Question 8 in place 10: 70 + 10 = 80.
  run({"click SpeedButton8"});  // 80 cuts in before 280 moves us on
  EXPECT_EQ(message(), 80u);
  EXPECT_TRUE(visible(El::SpeedButton6));
  // Only lines and moves are dropped: the player stays where he is.
  EXPECT_EQ(game.stav.Misto, 10);
  EXPECT_TRUE(visible(El::Panel10));
  EXPECT_FALSE(visible(El::Panel3));
  waitOut();
  EXPECT_EQ(message(), 50u);
}

TEST_F(World, OnlyQuestionsAndItemsCut) {
  startGame();
  run({"show Mic"});
  walkTo(7);
  // Puts up 37 and its exchange in place of the running one, without granting what the ball's
  // remaining lines held.
  run({"click Mic", "text 37"});  // Text itself never cuts
  EXPECT_FALSE(visible(El::Zapalovac));
  // Four skips go through 55, 56, 57 and 58, after which the timer is off.
  run({"click Texty", "click Texty", "click Texty", "click Texty"});
  EXPECT_FALSE(game.okno.timerEnabled());
  EXPECT_FALSE(visible(El::Zapalovac)) << "the replaced exchange ran 55 to 58 instead";
  EXPECT_TRUE(visible(El::SpeedButton7));
}

}  // namespace
}  // namespace kravalon
