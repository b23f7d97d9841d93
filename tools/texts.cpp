// Prints every Czech text the game can show, one per line, as UTF-8: the
// catalogue 0 to 310, the polite form of message 41, then the caption of
// every label of the stored layout. tests/language/check.sh spell-checks and
// measures this output, so a bad line is caught before anybody plays it.
//
//   kravalon-texts              the texts alone
//   kravalon-texts --catalogue  message number, tab, line (41 twice)
//   kravalon-texts --labels     one label a line: page, name, font, width,
//                               text, separated by tabs

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "form/layout.h"
#include "game/script/catalogue.h"

namespace {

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
  const bool labels = argc == 2 && std::strcmp(argv[1], "--labels") == 0;
  const bool catalogue = argc == 2 && std::strcmp(argv[1], "--catalogue") == 0;
  if (argc > 2 || (argc == 2 && !labels && !catalogue)) {
    std::fprintf(stderr, "usage: %s [--catalogue | --labels]\n", argv[0]);
    return 2;
  }
  if (catalogue) {
    for (std::size_t n = 0; n < kCatalogue.size(); ++n)
      std::printf("%zu\t%s\n", n, kCatalogue[n].line);
    std::printf("41\t%s\n", kMessage41Polite.line);
    return 0;
  }
  if (!labels) {
    for (const Message& m : kCatalogue) std::printf("%s\n", m.line);
    std::printf("%s\n", kMessage41Polite.line);
  }
  for (const ElementDef& e : kLayout) {
    if (e.kind != Kind::Label) continue;
    if (labels)
      std::printf("%s\t%s\t%s\t%d\t%s\n", def(e.parent).name, e.name, fontName(e.font),
                  e.rect.w, e.caption);
    else
      std::printf("%s\n", e.caption);
  }
  return 0;
}
