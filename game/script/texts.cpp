/*
 * Resolves a TextId in two steps: lineText settles which form of a message the game state calls
 * for, then text looks the id up in the chosen language's table, with no further use of the state.
 */
#include "game/script/texts.h"

#include "form/layout.h"
#include "form/layout_en.h"
#include "game/script/catalogue.h"
#include "game/script/catalogue_en.h"

namespace kravalon {

TextId lineText(std::uint32_t n, const GameState& s) {
  if (n == kCvrkNickname && s[Flag::CvrkUrazen]) return politeLine41Text();
  return lineText(n);
}

std::string_view text(Lang lang, TextId id) {
  const bool en = lang == Lang::En;
  // Only Caption and Hint use e; for the other kinds id.n is no element index.
  const El e = static_cast<El>(id.n);
  switch (id.kind) {
    case TextId::Kind::Line: return en ? kLinesEn[id.n] : kCatalogue[id.n].line;
    case TextId::Kind::PoliteLine41: return en ? kMessage41PoliteEn : kMessage41Polite.line;
    case TextId::Kind::Caption: return en ? kLayoutEn[id.n].caption : def(e).caption;
    case TextId::Kind::Hint: return en ? kLayoutEn[id.n].hint : def(e).hint;
    case TextId::Kind::Phrase: return en ? kPhrasesEn[id.n] : kPhrasesCs[id.n];
  }
  return {};
}

}  // namespace kravalon
