// The glyph atlas against the texts: the build rasterises a fixed set of
// letters (tools/fontgen), so a text that gains a letter outside it must fail
// here rather than show a box for a missing glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "form/layout.h"
#include "game/engine/okno.h"
#include "game/script/catalogue.h"
#include "session/draw/fonts.h"

namespace kravalon {
namespace {

struct Shown {
  FontId font;
  std::string text;
  std::string where;
};

// Every text the window can show, in the face it is shown in.
std::vector<Shown> everyText() {
  std::vector<Shown> all;
  const FontId messageLine = def(El::Texty).font;
  for (std::size_t n = 0; n < kCatalogue.size(); ++n)
    all.push_back({messageLine, kCatalogue[n].line, "message " + std::to_string(n)});
  all.push_back({messageLine, kMessage41Polite.line, "message 41, polite"});
  for (const ElementDef& e : kLayout) {
    all.push_back({e.font, e.caption, std::string(e.name) + "'s caption"});
    all.push_back({FontId::Sans11, e.hint, std::string(e.name) + "'s hint"});  // the tooltip's face
  }
  FixedAnswer box{false};
  TOkno game{box};
  game.FormCreate();
  game.stav.Misto = 1;  // a game under way: a new one asks first
  game.NewGameClick();
  all.push_back({FontId::Sans11, box.text(), "the Yes/No box's text"});
  all.push_back({FontId::SansBold11, box.caption(), "the Yes/No box's caption"});
  all.push_back({FontId::Sans11, "Ano", "the Yes button"});
  all.push_back({FontId::Sans11, "Ne", "the No button"});
  return all;
}

std::string codePoints(const std::u32string& cps) {
  std::string s;
  for (char32_t c : cps) {
    char buf[16];
    std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
    s += buf;
  }
  return s;
}

TEST(Atlas, HoldsEveryLetterOfEveryText) {
  Fonts fonts;
  std::vector<Shown> all = everyText();
  ASSERT_FALSE(all[all.size() - 4].text.empty()) << "the new-game question was not asked";
  for (const Shown& s : all)
    EXPECT_EQ(codePoints(fonts.missingGlyphs(s.font, s.text)), "") << s.where << ": " << s.text;
}

TEST(Atlas, ReportsALetterItLacksAndStillDrawsIt) {
  Fonts fonts;
  EXPECT_EQ(fonts.missingGlyphs(FontId::Sans11, "Příliš žluťoučký kůň úpěl ďábelské ódy"), U"");
  EXPECT_EQ(fonts.missingGlyphs(FontId::MonoBold11, "5 € a 5 € a \xC5"), U"€\uFFFD");
  // As the face's box for a missing letter, not as nothing.
  const TextMask& m = fonts.text(FontId::Sans11, "€");
  EXPECT_GT(m.width, 0);
  EXPECT_NE(std::count(m.ink.begin(), m.ink.end(), 1), 0);
}

}  // namespace
}  // namespace kravalon
