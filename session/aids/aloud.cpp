/*
 * Puts the window into words by reading the game and the ui state, changing neither. An open help
 * or history page is read alone, in place of the message line, clue and controls. screenName
 * serves both the picture's title and the check in Aids that keeps a screen from being named
 * twice.
 */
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
    for (const ct::HelpLine& h : ct::helpPage(t, aids.helpPage)) line(ct::helpWords(t, aids, h));
    return out;
  }
  // Aids::catchUp fills historyInView, so a scroll is heard here only after the next catchUp.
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

// The first match wins, so a visible notice outranks the place in stav.Misto. Aids keeps the
// returned view between calls, so it must point at lasting storage.
std::string_view screenName(const TOkno& g) {
  const ct::AidTexts& t = ct::aidTexts(g.okno.lang());
  if (g.okno.visible(El::VAROVANI)) return t.noticeName;
  if (g.okno.visible(El::OHre)) return t.aboutName;
  if (g.okno.visible(El::Ending)) return t.endingName;
  if (g.stav.Misto == kIntro) return t.introName;
  if (auto p = ct::placeWords(g.okno.lang(), g.stav.Misto)) return p->name;
  return t.gameName;
}

std::string pictureName(const TOkno& g) {
  const std::string_view game = ct::aidTexts(g.okno.lang()).gameName, name = screenName(g);
  std::string out(game);
  if (name != game) out += ": " + std::string(name);
  return out;
}

}  // namespace kravalon
