// The texts of both languages against each other and against the window:
// every text the game shows exists in each language, and each fits the
// element it is shown in, measured with the glyphs the program draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "form/layout.h"
#include "game/script/catalogue.h"
#include "game/script/texts.h"
#include "session/draw/fonts.h"
#include "session/draw/framebuffer.h"
#include "tools/prompts.h"

namespace kravalon {
namespace {

// A text, the face it is drawn in and the pixels it has there.
struct Placed {
  TextId id;
  FontId font;
  int room;
  std::string where;
};

constexpr int kNoRoom = 1 << 20;  // not drawn by the game: the window's title
constexpr int kPushEdges = 6;        // a push button's bevels and a pixel of air
constexpr int kCheckBoxLead = 13 + 4;  // the box and the gap before the caption
constexpr int kTipPadding = 2 * 4;         // a tooltip stays on one line
constexpr int kBoxTextRoom = 400;          // the Yes/No box's text, on one line
constexpr int kBoxButtonWidth = 75;

std::vector<Placed> everyText() {
  std::vector<Placed> all;
  const int line = def(El::Texty).rect.w;
  for (std::uint32_t n = 0; n < kMessageCount; ++n)
    all.push_back({lineText(n), FontId::MonoBold11, line, "message " + std::to_string(n)});
  all.push_back({politeLine41Text(), FontId::MonoBold11, line, "message 41, polite"});
  for (const ElementDef& d : kLayout) {
    int room = d.rect.w;
    switch (d.kind) {
      case Kind::PushButton: room -= kPushEdges; break;
      case Kind::CheckBox: room -= kCheckBoxLead; break;
      default: break;
    }
    all.push_back({captionText(d.id), d.font, room, std::string(d.name) + "'s caption"});
    all.push_back({hintText(d.id), FontId::Sans11, kWindowWidth - kTipPadding,
                   std::string(d.name) + "'s hint"});
  }
  all.push_back({phraseText(Phrase::Title), FontId::SansBold11, kNoRoom, "the window's title"});
  all.push_back({phraseText(Phrase::NewGameQuestion), FontId::Sans11, kBoxTextRoom,
                 "the Yes/No box's text"});
  all.push_back({phraseText(Phrase::NewGameCaption), FontId::SansBold11, kBoxTextRoom,
                 "the Yes/No box's caption"});
  for (Phrase p : {Phrase::Yes, Phrase::No})
    all.push_back({phraseText(p), FontId::Sans11, kBoxButtonWidth - kPushEdges, "a box button"});
  return all;
}

// Texts an English player reads as they are: names alone.
bool isName(std::string_view s) {
  return s == "the Kravalon at Secondary Technical School" || s == "Brzdělý?";
}

TEST(Texts, EveryTextHasBothLanguagesAndEnglishIsNoCopy) {
  for (const Placed& p : everyText()) {
    std::string_view cs = text(Lang::Cs, p.id), en = text(Lang::En, p.id);
    EXPECT_EQ(cs.empty(), en.empty()) << p.where << ": \"" << cs << "\" / \"" << en << "\"";
    if (!cs.empty() && !isName(cs)) {
      EXPECT_NE(cs, en) << p.where << " is still Czech";
    }
  }
}

TEST(Texts, RepeatedLinesRepeatInEnglishToo) {
  // The lines the script says twice on purpose.
  for (auto [a, b] : {std::pair{183u, 187u}, {140u, 201u}, {198u, 238u}})
    EXPECT_EQ(text(Lang::En, lineText(a)), text(Lang::En, lineText(b))) << a << " and " << b;
  // A speaker's line opens with the same name in both languages.
  for (std::uint32_t n = 0; n < kMessageCount; ++n) {
    std::string_view cs = text(Lang::Cs, lineText(n)), en = text(Lang::En, lineText(n));
    if (!kCatalogue[n].colour || *kCatalogue[n].colour == kNarrator) continue;
    std::string_view who = cs.substr(0, cs.find(": "));
    static const std::set<std::string_view> roles = {"ŠKOLNÍK", "ŽÁCI", "PRODAVAČ"};
    if (!roles.count(who)) {
      EXPECT_EQ(en.substr(0, who.size() + 2), cs.substr(0, who.size() + 2)) << n;
    }
  }
}

TEST(Texts, TheGameSpeaksTheChosenLanguageOnlyThroughTheTable) {
  GameState s;
  EXPECT_EQ(text(Lang::En, lineText(41, s)).substr(0, 4), "Hey,");
  s[Flag::CvrkUrazen] = true;
  EXPECT_EQ(text(Lang::En, lineText(41, s)), text(Lang::En, politeLine41Text()));
  EXPECT_EQ(text(Lang::Cs, lineText(41, s)), kMessage41Polite.line);
}

// Labels were sized to their texts in the original; ours are fixed, so a
// text that grew would be cut. Reports every offender at once.
TEST(Texts, EveryTextFitsItsElementInBothLanguages) {
  Fonts fonts;
  EXPECT_LE(fonts.width(FontId::MonoBold11, std::string(68, 'W')), def(El::Texty).rect.w)
      << "the longest line the script may have";
  for (Lang lang : kLangs) {
    for (const Placed& p : everyText()) {
      std::string_view t = text(lang, p.id);
      EXPECT_LE(fonts.width(p.font, t), p.room)
          << nameOf(lang) << ", " << p.where << " overflows by "
          << fonts.width(p.font, t) - p.room << " px: " << t;
      EXPECT_EQ(fonts.missingGlyphs(p.font, t), U"") << nameOf(lang) << ", " << p.where << ": " << t;
    }
  }
}

// The listing of shared replies is only as good as its reach: each reply
// must come with every click that shows it, through its exchange, and with
// nothing else.
TEST(Texts, EveryReplyKnowsEveryPromptThatLeadsToIt) {
  const auto lines = promptsOfLines();
  const std::vector<std::pair<std::uint32_t, std::vector<Prompt>>> cases = {
      // A follow-up that two questions open.
      {49, {{El::SpeedButton1, 4, 34}, {El::SpeedButton3, 4, 124}}},
      // One line for three questions, each where its asker stands.
      {86, {{El::SpeedButton3, 5, 86}, {El::SpeedButton7, 7, 86}, {El::SpeedButton8, 16, 86}}},
      // Only the polite question reaches Cvrk's polite answer.
      {61, {{El::SpeedButton1, 11, 41}}},
      // Two steps on from the pupils' greeting, for each question it stands in for.
      {242, {{El::SpeedButton1, 11, 231}, {El::SpeedButton2, 11, 231}, {El::SpeedButton3, 11, 231},
             {El::SpeedButton5, 11, 231}, {El::SpeedButton8, 11, 231}, {El::SpeedButton9, 11, 231}}},
      // A press that needs a flag, and the lighter's end.
      {24, {{El::KastlikA, 18, 24}}},
      {310, {{El::Zapalovac, 12, 310}}},
  };
  for (const auto& [n, want] : cases) {
    std::vector<Prompt> got = lines[n];
    EXPECT_EQ(got.size(), want.size()) << n;
    for (const Prompt& p : want)
      EXPECT_NE(std::find(got.begin(), got.end(), p), got.end())
          << n << ": no " << index(p.element) << " in " << p.place << " after " << p.opener;
    EXPECT_EQ(shared(got), want.size() > 1) << n;
  }
  // The common refusal: a left press on the photograph of these places only.
  std::set<std::int32_t> refused;
  for (const Prompt& p : lines[kNoReason]) refused.insert(p.place);
  EXPECT_EQ(refused, (std::set<std::int32_t>{3, 4, 5, 6, 7, 9, 10, 11, 16, 17}));
}

}  // namespace
}  // namespace kravalon
