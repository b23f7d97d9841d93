// Prints every Czech text the game can show, one per line, as UTF-8: the
// catalogue 0 to 310, the polite form of message 41, the caption of every
// label of the stored layout, then the texts of the reading aids (their
// phrases with the gaps left out, and every word that fills one). tests/language/check.sh spell-checks and
// measures this output, so a bad line is caught before anybody plays it.
//
//   kravalon-texts              the texts alone
//   kravalon-texts --catalogue  message number, tab, line (41 twice)
//   kravalon-texts --labels     one label a line: page, name, font, width,
//                               text, separated by tabs

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <string>
#include <string_view>

#include "form/layout.h"
#include "frontend/comfort_texts.h"
#include "game/script/catalogue.h"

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

void printAids() {
  namespace ct = kravalon::comfort_text;
  print(ct::kHelpTitle);
  for (const auto& h : ct::kHelp) {
    print(h.keys);
    print(h.what);
  }
  for (auto n : ct::kPaceNotes) print(n);
  for (auto t : {ct::kRevealOn, ct::kRevealOff, ct::kHistoryTitle, ct::kHistoryEmpty, ct::kHistoryKeys,
                 ct::kPlayer, ct::kNarrator, ct::kHintTitle, ct::kHintAgain, ct::kGameName,
                 ct::kNoticeName, ct::kIntroName, ct::kAboutName, ct::kEndingName})
    print(t);
  for (std::int32_t code = -2; code <= 18; ++code) {
    if (auto p = ct::placeWords(code)) {
      print(p->name);
      print(p->in);
      print(p->to);
      print(p->onPlan);
    }
    for (bool gone : {false, true})
      if (auto who = ct::personAt(code, gone)) {
        print(who->genitive);
        print(who->dative);
        print(who->instrumental);
      }
  }
  for (int e = 0; e < kravalon::kElementCount; ++e) print(ct::itemWords(static_cast<kravalon::El>(e)));
  const auto& p = ct::kHintPhrases;
  for (auto t : {p.notice, p.continueNotice, p.aboutPage, p.noGame, p.intro, p.introExact, p.ending,
                 p.lost, p.box, p.goTo, p.goToPerson, p.askHere, p.askPersonHere, p.giveHere,
                 p.useHere, p.lookHere, p.askExact, p.askPersonExact, p.giveExact, p.useExact,
                 p.pressExact, p.pressBothExact, p.listen, p.leaveToPlan, p.clickOnPlan,
                 p.toOtherPlan})
    print(t);
  for (auto t : p.whereOnPlan) print(t);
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
  if (!labels) printAids();
  return 0;
}
