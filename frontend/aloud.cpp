/*
 * Turns the state of the game and its reading aids into plain text, one newline-separated line per
 * thing shown, and gives the picture a short name. An open help or history overlay replaces
 * everything else; otherwise the message line comes first and an open question box last. Both
 * functions only read the state they are given.
 */
#include "frontend/aloud.h"

#include "form/layout.h"
#include "frontend/comfort_texts.h"

namespace kravalon {

namespace ct = comfort_text;

std::string aloud(const TOkno& g, const UiState& ui) {
  std::string out;
  auto line = [&](std::string_view s) {
    if (s.empty()) return;
    if (!out.empty()) out += '\n';
    out += s;
  };
  auto said = [&](const ShownLine& l) {
    const Spoken s = spoken(l);
    line(s.speaker + ": " + s.text);
  };
  const ComfortLook& aids = ui.comfort;
  if (aids.overlay == Overlay::Help) {
    line(ct::kHelpTitle);
    for (const ct::HelpLine& h : ct::kHelp)
      line(h.keys.empty() ? std::string(h.what) : std::string(h.keys) + ": " + std::string(h.what));
    return out;
  }
  if (aids.overlay == Overlay::History) {
    line(ct::kHistoryTitle);
    for (const ShownLine& l : aids.historyInView) said(l);
    return out;
  }
  // An empty caption has to be stopped here: said would still add ": ", and line drops only
  // strings that are wholly empty.
  if (!g.okno.caption().empty()) said({g.okno.caption(), g.okno.captionColour()});
  if (aids.hint) line(std::string(ct::kHintTitle) + ": " + *aids.hint);
  if (aids.note) line(*aids.note);
  if (ui.tooltip) line(ui.tooltip->text);
  if (ui.focused) line(def(*ui.focused).caption);
  if (ui.box.up) line(ui.box.caption + ": " + ui.box.text);
  return out;
}

std::string pictureName(const TOkno& g) {
  std::string_view name = ct::kGameName;
  // These three pages win over whatever place Misto holds; a code without words leaves just the
  // game name.
  if (g.okno.visible(El::VAROVANI))
    name = ct::kNoticeName;
  else if (g.okno.visible(El::OHre))
    name = ct::kAboutName;
  else if (g.okno.visible(El::Ending))
    name = ct::kEndingName;
  else if (g.stav.Misto == kIntro)
    name = ct::kIntroName;
  else if (auto p = ct::placeWords(g.stav.Misto))
    name = p->name;
  std::string out(ct::kGameName);
  if (name != ct::kGameName) out += ": " + std::string(name);
  return out;
}

}  // namespace kravalon
