// The script as a whole: who speaks each line in which colour, how the
// exchanges chain, and what the lines do.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/script/catalogue.h"

namespace kravalon {
namespace {

struct Speaker {
  const char* label;  // nullptr for the player and the narrator
  Rgb colour;
  std::vector<std::uint32_t> messages;
};

// Who says what, as the casting sheet has it.
const std::vector<Speaker>& cast() {
  // The player has no entry here. EverySpeakerHasTheirColourAndLabel takes every number missing
  // from these lists as the player's, so a new line for anyone else must be added here or it is
  // expected to have no colour.
  static const std::vector<Speaker> kCast = {
      {nullptr, kNarrator, {0, 1, 310}},
      {"ŠMÍDLOVÁ", {128, 128, 0}, {66, 129, 145, 178, 257, 259}},
      {"BRUMLAVÝ", {0, 0, 255}, {49, 101, 146, 179, 219, 221}},
      {"KVAPA", {0, 128, 0}, {51, 67, 102, 121, 147, 180, 212, 213, 214, 216, 218}},
      {"DRABUS", {128, 0, 0}, {52, 54, 68, 117, 125, 148, 306}},
      {"KLIŠ", {128, 0, 128}, {55, 57, 71, 94, 139, 149, 199, 239}},
      {"ŽBLUNK", {255, 0, 0}, {150, 200, 240, 253, 270, 272, 276, 277}},
      {"KULÍŠEK", {0, 64, 64}, {59, 79, 140, 169, 201, 241, 266, 278}},
      {"CVRK", {128, 128, 128}, {60, 61, 69, 109, 141, 170, 202, 203}},
      {"ŠKVOR", {0, 255, 0}, {171}},
      {"RAMBAL", {250, 120, 20}, {63, 70, 142, 173, 205, 210, 243}},
      {"PRODAVAČ", {250, 120, 20}, {174}},
      {"PLOUŽEK", {0, 0, 128}, {143, 176, 244, 297}},
      {"CHRASTOVÁ", {0, 128, 128}, {64, 89, 98, 144, 177, 206}},
      {"ŠKOLNÍK", {255, 100, 180}, {245, 246, 247, 249, 289, 291, 292, 300}},
      {"ŠKOLNÍK", {192, 192, 192}, {207}},
      {"BRZDĚLÝ", {128, 64, 0}, {258, 261, 281, 283, 285}},
      {"ŽÁCI", {192, 192, 192}, {242}},
  };
  return kCast;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "ŽÁCI" is
// six bytes but counts as 4, because Ž and Á take two bytes each. The string must be non-null and
// end in a zero byte.
std::size_t codePoints(const char* s) {
  std::size_t n = 0;
  for (; *s; ++s)
    if ((static_cast<unsigned char>(*s) & 0xC0) != 0x80) ++n;
  return n;
}

TEST(Catalogue, EverySpeakerHasTheirColourAndLabel) {
  std::set<std::uint32_t> others;
  for (const Speaker& s : cast()) {
    for (std::uint32_t n : s.messages) {
      SCOPED_TRACE(n);
      others.insert(n);
      // Has to stop the test, since the next line dereferences the optional.
      ASSERT_TRUE(kCatalogue[n].colour.has_value());
      EXPECT_EQ(*kCatalogue[n].colour, s.colour);
      // An empty line passes here without its label; LinesAreWrittenFitAndRepeatWhereTheyShould is
      // what rejects it.
      if (s.label && *kCatalogue[n].line) {
        std::string prefix = std::string(s.label) + ":";
        // With a start position of 0, rfind can match only at the very beginning, so a label later
        // in the line does not count.
        EXPECT_EQ(std::string(kCatalogue[n].line).rfind(prefix, 0), 0u) << kCatalogue[n].line;
      }
    }
  }
  int player = 0;
  for (std::uint32_t n = 0; n < kMessageCount; ++n) {
    if (others.count(n)) continue;
    SCOPED_TRACE(n);
    ++player;
    EXPECT_FALSE(kCatalogue[n].colour.has_value()) << "the player speaks in black";
  }
  // The lists in cast() hold 99 numbers, and 99 + 212 makes 311 lines. A line moved between the
  // player and someone else shifts this count.
  EXPECT_EQ(player, 212);
  EXPECT_FALSE(kMessage41Polite.colour.has_value());
}

TEST(Catalogue, TimerStepsAndChains) {
  const std::set<std::uint32_t> stops = {50,  58,  62,  90,  95,  99,  116, 122,
                                         137, 151, 172, 175, 204, 210, 218, 250,
                                         254, 262, 267, 273, 286, 293, 301, 307};
  int armed = 0, none = 0;
  for (std::uint32_t n = 0; n < kMessageCount; ++n) {
    SCOPED_TRACE(n);
    const Message& m = kCatalogue[n];
    // Checks both ways: each listed line stops the timer, and no unlisted one does.
    EXPECT_EQ(m.timer == TimerStep::Stop, stops.count(n) == 1);
    if (m.timer == TimerStep::None) ++none;
    if (m.timer != TimerStep::Arm) continue;
    ++armed;
    // Following the chain must reach a stopping line, never a line without
    // a timer step, and never loop.
    std::uint32_t at = m.followUp;
    // The bound keeps a looping chain from hanging the test: after 20 hops the line reached is
    // still an arming one, so the check for Stop below fails. A genuine chain longer than that
    // would fail too.
    for (int steps = 0; steps < 20 && kCatalogue[at].timer == TimerStep::Arm; ++steps)
      at = kCatalogue[at].followUp;
    ASSERT_LT(at, kMessageCount);
    EXPECT_EQ(kCatalogue[at].timer, TimerStep::Stop) << "chain ends in " << at;
  }
  // With the 24 stops, 187 + 100 accounts for all 311 lines.
  EXPECT_EQ(armed, 187);
  EXPECT_EQ(none, 100);
  EXPECT_EQ(kCatalogue[41].followUp, 60u);
  EXPECT_EQ(kMessage41Polite.timer, TimerStep::Arm);
  // The polite variant sits outside kCatalogue, so the loop above never reaches it. It differs in
  // where it leads: 61 instead of 60.
  EXPECT_EQ(kMessage41Polite.followUp, 61u);
}

TEST(Catalogue, ClosingLineFollowsFiftyOneRefusals) {
  int toFifty = 0;
  for (const Message& m : kCatalogue)
    if (m.timer == TimerStep::Arm && m.followUp == 50) ++toFifty;
  EXPECT_EQ(toFifty, 51);
}

TEST(Catalogue, FourLinesMoveThePlayerAndNothingElseDoes) {
  struct Move {
    std::uint32_t n;
    El from, to;
    std::int32_t place;
  };
  const Move moves[] = {{213, El::Panel5, El::Panel8, 8},
                        {277, El::Panel9, El::Panel10, 10},
                        {280, El::Panel10, El::Panel3, 3},
                        {299, El::Panel15, El::Panel17, 17}};
  for (const Move& mv : moves) {
    SCOPED_TRACE(mv.n);
    const Message& m = kCatalogue[mv.n];
    // Guards the read of steps[0], and also means the move is the line's sole effect.
    ASSERT_EQ(m.effects.count, 1);
    const Step& s = m.effects.steps[0];
    EXPECT_EQ(s.kind, Step::Kind::Move);
    EXPECT_EQ(s.from, mv.from);
    EXPECT_EQ(s.element, mv.to);
    EXPECT_EQ(s.place, mv.place);
  }
  int moving = 0;
  for (const Message& m : kCatalogue)
    for (const Step& s : m.effects) moving += s.kind == Step::Kind::Move;
  // As each of the four lines above has exactly one step, a total of 4 leaves no move anywhere
  // else.
  EXPECT_EQ(moving, 4);
}

TEST(Catalogue, LinesAreWrittenFitAndRepeatWhereTheyShould) {
  auto same = [](std::uint32_t a, std::uint32_t b) {
    // One side must be a std::string, or == would compare the two pointers instead of the text.
    return std::string(kCatalogue[a].line) == kCatalogue[b].line;
  };
  for (std::uint32_t n = 0; n < kMessageCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_GT(codePoints(kCatalogue[n].line), 0u);
    // The limit is in characters, not bytes, so accented letters cost no more than plain ones.
    EXPECT_LE(codePoints(kCatalogue[n].line), 68u);
  }
  EXPECT_GT(codePoints(kMessage41Polite.line), 0u);
  EXPECT_LE(codePoints(kMessage41Polite.line), 68u);
  // Repeated text still needs its own number, because timer, follow-up and effects belong to the
  // number.
  EXPECT_TRUE(same(187, 183));
  EXPECT_TRUE(same(201, 140));
  EXPECT_TRUE(same(238, 198));
  EXPECT_STRNE(kCatalogue[41].line, kMessage41Polite.line);

  struct Fixed {
    std::uint32_t n;
    const char* line;
  };
  const Fixed fixed[] = {
      {0, "Vítej ve hře the Kravalon at Secondary Technical School..."},
      {1, "Přečti si příběh a potvrď ho tlačítkem JDU DO TOHO!"},
      {4, "Zde jsou místa budovy B, kam mohu jít..."},
      {22, "Bezdůvodně tam NEPOLEZU! (!vpravo zvol, na co se zeptat!)"},
      {25, "Zde jsou místa budovy A, kam mohu jít..."},
      {50, "Hmm, tak nic..."},
      {310, "Chá, chá! A máš po všem!"},
  };
  // Compared byte for byte, so a changed space or dot fails as well.
  for (const Fixed& f : fixed) EXPECT_STREQ(kCatalogue[f.n].line, f.line);
}

}  // namespace
}  // namespace kravalon
