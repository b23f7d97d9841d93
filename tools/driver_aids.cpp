// The driver's commands for the reading aids: the pace, the outlines, the
// history and the clue (the player's hint). The first of them also makes `state` tell the pace
// and the outlines; until then every answer is as it always was.
#include <iterator>
#include <string>

#include "tools/commands.h"
#include "tools/driver.h"
#include "tools/json.h"

namespace kravalon {
std::string Driver::cmdPace(const Words& w) {
  for (std::size_t i = 0; i < std::size(kPaceNames); ++i)
    if (w[1] == kPaceNames[i]) {
      aidsTouched_ = true;
      Settings s = ui().aids().settings();
      s.pace = static_cast<Pace>(i);
      ui().setSettings(s);
      return ok();
    }
  return failure("pace normal, slow or click");
}

std::string Driver::cmdReveal(const Words& w) {
  if (w[1] != "on" && w[1] != "off") return failure("reveal on or off");
  aidsTouched_ = true;
  Settings s = ui().aids().settings();
  s.reveal = w[1] == "on";
  ui().setSettings(s);
  return ok();
}

std::string Driver::cmdContrast(const Words& w) {
  if (w[1] != "on" && w[1] != "off") return failure("contrast on or off");
  Settings s = ui().aids().settings();
  s.contrast = w[1] == "on";
  ui().setSettings(s);
  return ok();
}

std::string Driver::cmdHistory(const Words&) {
  aidsTouched_ = true;
  std::string lines;
  for (const ShownLine& l : ui().aids().history()) {
    const Spoken s = spoken(l, game().okno.lang());
    if (!lines.empty()) lines += ',';
    lines += JsonObject{}
                 .text("speaker", s.speaker)
                 .text("text", s.text)
                 .json("colour", jsonNumbers({l.colour.r, l.colour.g, l.colour.b}))
                 .done();
  }
  return JsonObject{}.json("history", "[" + lines + "]").done();
}

// As the player asks with F5: the hint box shows the text; asked again in
// the same state, the exact action too.
std::string Driver::cmdHint(const Words&) {
  aidsTouched_ = true;
  const Clue h = ui().askClue();
  const std::optional<std::string> next = commandFor(h);
  return JsonObject{}
      .text("hint", h.text)
      .json("next", next ? jsonString(*next) : std::string(kJsonNull))
      .done();
}

// What the game said since the last `spoken`, oldest first, whether or not
// anything speaks it.
std::string Driver::cmdSpoken(const Words&) {
  std::string said;
  for (const Utterance& u : ui().takeSaid()) {
    if (!said.empty()) said += ',';
    said += jsonString(u.text);
  }
  return JsonObject{}.json("spoken", "[" + said + "]").done();
}

// As the web page's control for the element takes the browser's focus: the
// game's focus goes there, said as the keys would say it.
std::string Driver::cmdFocus(const Words& w) {
  if (!ui().focusElement(w[1])) return failure(std::string(w[1]) + " takes no focus now");
  return ok();
}

void Driver::addAidsState(JsonObject& f) const {
  if (!aidsTouched_) return;
  const Settings& s = session_.ui().aids().settings();
  f.text("pace", kPaceNames[static_cast<std::size_t>(s.pace)]).flag("reveal", s.reveal);
}

}  // namespace kravalon
