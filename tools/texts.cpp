// Prints every text the game can show in one language, Czech unless told,
// one per line, as UTF-8: the catalogue 0 to 310, the polite form of message
// 41, the caption of every label of the stored layout, then the texts of
// the reading aids: their phrases with the gaps left out, and every word
// that fills one. tests/language/check.sh
// spell-checks and measures this output, so a bad line is caught before
// anybody plays it.
//
//   kravalon-texts [--lang cs|en]              the texts alone
//   kravalon-texts [--lang cs|en] --catalogue  message number, tab, line (41 twice)
//   kravalon-texts [--lang cs|en] --labels     one label a line: page, name,
//                                              font, width, text, tab-separated

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <string>
#include <string_view>

#include "form/layout.h"
#include "game/script/catalogue.h"
#include "game/script/texts.h"
#include "session/aids/texts.h"

namespace {

void print(std::string_view text) {
  // A phrase's {gaps} are no words of their own.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      i = text.find('}', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    out += text[i];
  }
  std::printf("%s\n", out.c_str());
}

const char* fontName(kravalon::FontId f) {
  switch (f) {
    case kravalon::FontId::Sans11: return "sans";
    case kravalon::FontId::SansBold11: return "sans-bold";
    case kravalon::FontId::SansBold19: return "sans-bold-19";
    case kravalon::FontId::Sans32: return "sans-32";
    case kravalon::FontId::Serif11: return "serif";
    case kravalon::FontId::MonoBold11: return "mono-bold";
    case kravalon::FontId::Count: break;
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kravalon;
  Lang lang = Lang::Cs;
  bool labels = false, catalogue = false, ok = true;
  for (int i = 1; i < argc && ok; ++i) {
    if (std::strcmp(argv[i], "--labels") == 0 && !catalogue) {
      labels = true;
    } else if (std::strcmp(argv[i], "--catalogue") == 0 && !labels) {
      catalogue = true;
    } else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc && langNamed(argv[i + 1])) {
      lang = *langNamed(argv[++i]);
    } else {
      ok = false;
    }
  }
  if (!ok) {
    std::fprintf(stderr, "usage: %s [--lang cs|en] [--catalogue | --labels]\n", argv[0]);
    return 2;
  }
  auto say = [lang](TextId id) { return std::string(text(lang, id)); };
  const std::string polite = say(politeLine41Text());
  if (catalogue) {
    for (std::uint32_t n = 0; n < kMessageCount; ++n)
      std::printf("%u\t%s\n", n, say(lineText(n)).c_str());
    std::printf("41\t%s\n", polite.c_str());
    return 0;
  }
  if (!labels) {
    for (std::uint32_t n = 0; n < kMessageCount; ++n) std::printf("%s\n", say(lineText(n)).c_str());
    std::printf("%s\n", polite.c_str());
  }
  for (const ElementDef& e : kLayout) {
    if (e.kind != Kind::Label) continue;
    const std::string caption = say(captionText(e.id));
    if (labels)
      std::printf("%s\t%s\t%s\t%d\t%s\n", def(e.parent).name, e.name, fontName(e.font),
                  e.rect.w, caption.c_str());
    else
      std::printf("%s\n", caption.c_str());
  }
  if (!labels) aid_text::forEachText(aid_text::aidTexts(lang), print);
  return 0;
}
