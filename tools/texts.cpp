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
//   kravalon-texts [--lang cs|en] --shared     each line that more than one
//                                              question, item or place shows,
//                                              and under it every one of them,
//                                              so a reply can be read against
//                                              all its prompts

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include <string>
#include <string_view>
#include <vector>

#include "form/layout.h"
#include "game/script/catalogue.h"
#include "game/script/texts.h"
#include "session/aids/texts.h"
#include "tools/prompts.h"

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

// Each line shown by more than one prompt, then its prompts one a line: what
// was clicked, the places it was clicked in, and the line that opened the
// exchange if another. Lines the script repeats word for word under other
// numbers count as one: the player reads the same reply.
void printShared(kravalon::Lang lang) {
  using namespace kravalon;
  auto say = [lang](TextId id) { return std::string(text(lang, id)); };
  auto name = [&](El e) -> std::string {
    if (auto item = aid_text::itemWords(lang, e); !item.empty()) return std::string(item);
    if (def(e).kind == Kind::Picture) return lang == Lang::En ? "the photograph" : "fotografie";
    return "\"" + say(captionText(e)) + "\"";
  };
  const auto lines = promptsOfLines();
  std::vector<bool> done(kMessageCount);
  for (std::uint32_t n = 0; n < kMessageCount; ++n) {
    if (done[n]) continue;
    const std::string line = say(lineText(n));
    std::vector<std::uint32_t> same;
    std::vector<Prompt> all;
    for (std::uint32_t m = n; m < kMessageCount; ++m)
      if (say(lineText(m)) == line) {
        done[m] = true;
        same.push_back(m);
        all.insert(all.end(), lines[m].begin(), lines[m].end());
      }
    if (all.empty() || !shared(all)) continue;
    std::string numbers;
    for (std::uint32_t m : same) numbers += (numbers.empty() ? "" : ", ") + std::to_string(m);
    std::printf("%s\t%s\n", numbers.c_str(), line.c_str());
    for (std::uint32_t m : same) {
      const std::vector<Prompt>& prompts = lines[m];
      for (std::size_t i = 0; i < prompts.size();) {
        std::size_t j = i;
        std::string places;
        for (; j < prompts.size() && name(prompts[j].element) == name(prompts[i].element) &&
               prompts[j].opener == prompts[i].opener;
             ++j)
          places += (j == i ? "" : ", ") + std::string(aid_text::placeWords(lang, prompts[j].place)->name);
        std::printf("\t%s: %s\n", name(prompts[i].element).c_str(), places.c_str());
        if (prompts[i].opener != m)
          std::printf("\t\tafter %u\t%s\n", prompts[i].opener, say(lineText(prompts[i].opener)).c_str());
        i = j;
      }
    }
  }
}

}  // namespace

namespace {

using namespace kravalon;

enum class Dump { Everything, Catalogue, Labels, Shared };

struct Options {
  Lang lang = Lang::Cs;
  Dump dump = Dump::Everything;
};

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto choose = [&](Dump d) {
      if (o.dump != Dump::Everything) return false;  // one of them at most
      o.dump = d;
      return true;
    };
    if (arg == "--lang" && i + 1 < argc && langNamed(argv[i + 1])) {
      o.lang = *langNamed(argv[++i]);
    } else if (!((arg == "--labels" && choose(Dump::Labels)) ||
                 (arg == "--catalogue" && choose(Dump::Catalogue)) ||
                 (arg == "--shared" && choose(Dump::Shared)))) {
      return std::nullopt;
    }
  }
  return o;
}

// Every line by number, the polite variant of 41 after them.
void printCatalogue(Lang lang, bool numbered) {
  auto line = [&](std::uint32_t n, TextId id) {
    const std::string t(text(lang, id));
    if (numbered)
      std::printf("%u\t%s\n", n, t.c_str());
    else
      std::printf("%s\n", t.c_str());
  };
  for (std::uint32_t n = 0; n < kMessageCount; ++n) line(n, lineText(n));
  line(41, politeLine41Text());
}

// The labels' captions; with `where`, each with its panel, name, face and width.
void printLabels(Lang lang, bool where) {
  for (const ElementDef& e : kLayout) {
    if (e.kind != Kind::Label) continue;
    const std::string caption(text(lang, captionText(e.id)));
    if (where)
      std::printf("%s\t%s\t%s\t%d\t%s\n", def(e.parent).name, e.name, fontName(e.font),
                  e.rect.w, caption.c_str());
    else
      std::printf("%s\n", caption.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto o = parse(argc, argv);
  if (!o) {
    std::fprintf(stderr, "usage: %s [--lang cs|en] [--catalogue | --labels | --shared]\n", argv[0]);
    return 2;
  }
  switch (o->dump) {
    case Dump::Shared: printShared(o->lang); break;
    case Dump::Catalogue: printCatalogue(o->lang, true); break;
    case Dump::Labels: printLabels(o->lang, true); break;
    case Dump::Everything:
      printCatalogue(o->lang, false);
      printLabels(o->lang, false);
      aid_text::forEachText(aid_text::aidTexts(o->lang), print);
      break;
  }
  return 0;
}
