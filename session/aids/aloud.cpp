#include "session/aids/aloud.h"

#include "form/layout.h"
#include "game/script/texts.h"
#include "session/aids/texts.h"

namespace kravalon {

namespace ct = aid_text;

std::string aloud(const TOkno& g, const UiState& ui) {
  const Lang lang = g.okno.lang();
  const ct::AidTexts& t = ct::aidTexts(lang);
  std::string out;
  auto line = [&](std::string_view s) {
    if (s.empty()) return;
    if (!out.empty()) out += '\n';
    out += s;
  };
  auto said = [&](const ShownLine& l) {
    const Spoken s = spoken(l, lang);
    line(s.speaker + ": " + s.text);
  };
  const AidsLook& aids = ui.aids;
  if (aids.overlay == Overlay::Help) {
    line(t.helpTitle);
    for (const ct::HelpLine& h : t.help[static_cast<std::size_t>(aids.helpPage)]) line(ct::helpWords(h));
    return out;
  }
  if (aids.overlay == Overlay::History) {
    line(t.historyTitle);
    for (const ShownLine& l : aids.historyInView) said(l);
    return out;
  }
  if (!g.okno.caption().empty()) said({g.okno.caption(), g.okno.captionColour()});
  if (aids.clue) line(std::string(t.clueTitle) + ": " + *aids.clue);
  if (aids.note) line(*aids.note);
  if (ui.tooltip) line(ui.tooltip->text);
  if (ui.focused) line(text(lang, captionText(*ui.focused)));
  if (ui.box.up) line(ui.box.caption + ": " + ui.box.text);
  return out;
}

std::string pictureName(const TOkno& g) {
  const ct::AidTexts& t = ct::aidTexts(g.okno.lang());
  std::string_view name = t.gameName;
  if (g.okno.visible(El::VAROVANI))
    name = t.noticeName;
  else if (g.okno.visible(El::OHre))
    name = t.aboutName;
  else if (g.okno.visible(El::Ending))
    name = t.endingName;
  else if (g.stav.Misto == kIntro)
    name = t.introName;
  else if (auto p = ct::placeWords(g.okno.lang(), g.stav.Misto))
    name = p->name;
  std::string out(t.gameName);
  if (name != t.gameName) out += ": " + std::string(name);
  return out;
}

}  // namespace kravalon
