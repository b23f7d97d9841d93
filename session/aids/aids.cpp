// The keys the aids take are in the one key table, session/keys.h. While a
// page stands over the game it takes every key, and a press anywhere closes
// it (its release is spent too). The clue box takes nothing: it goes as
// soon as the game moves on.
#include "session/aids/aids.h"

#include <algorithm>

#include "form/layout.h"
#include "game/script/catalogue.h"
#include "game/script/texts.h"
#include "session/aids/aloud.h"
#include "session/aids/texts.h"

namespace kravalon {

Spoken spoken(const ShownLine& line, Lang lang) {
  const std::string& t = line.text;
  const std::size_t colon = t.find(": ");
  if (line.colour != kBlack && colon != std::string::npos && colon > 0) {
    std::string_view name(t.data(), colon);
    // Capitals only: the player's and the narrator's lines name nobody.
    const bool capitals =
        std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (capitals) return {std::string(name), t.substr(colon + 2)};
  }
  const aid_text::AidTexts& words = aid_text::aidTexts(lang);
  if (line.colour == kNarrator) return {std::string(words.narrator), t};
  return {std::string(words.player), t};
}

void Aids::setSettings(const Settings& s) {
  if (s == look_.settings) return;
  look_.settings = s;
  ++settingsRevision_;
}

void Aids::note(std::string_view text, std::int64_t now) {
  look_.note = std::string(text);
  noteGone_ = now + kNoteMs;
  say(text);
}

void Aids::say(std::string_view text, bool focus) {
  if (listening_ && !text.empty()) said_.push_back({std::string(text), focus});
}

void Aids::nameScreen(bool sayIt) {
  const std::string_view name = screenName(game_);
  if (name == screenSaid_) return;
  screenSaid_ = name;
  if (sayIt) say(name);
}

void Aids::sayScreen() {
  if (!listening_) return;
  if (look_.note) say(*look_.note);  // the note of the key that turned speech on
  screenSaid_ = {};
  nameScreen(true);
  if (!game_.okno.caption().empty()) {
    const Spoken line = spoken({game_.okno.caption(), game_.okno.captionColour()}, game_.okno.lang());
    say(line.speaker + ": " + line.text);
  }
  if (look_.clue) say(*look_.clue);
}

// In the order the player meets them: the place come to, the line it shows,
// the items that came or went with it, the ending.
void Aids::sayWhatChanged(bool newLine) {
  const Lang lang = game_.okno.lang();
  const aid_text::AidTexts& t = aid_text::aidTexts(lang);
  nameScreen(true);
  if (newLine) {
    const Spoken line = spoken(history_.back(), lang);
    say(line.speaker + ": " + line.text);
  }
  for (std::size_t i = 0; i < kItemCount; ++i) {
    const bool carried = game_.okno.visible(static_cast<El>(index(kFirstItem) + static_cast<int>(i)));
    if (carried == itemsSaid_[i]) continue;
    itemsSaid_[i] = carried;
    const aid_text::Gap item[] = {{"item", t.focus.items[i]}};
    say(aid_text::fillGaps(carried ? t.focus.itemIn : t.focus.itemOut, item));
  }
  const bool ending = game_.okno.visible(El::Ending);
  if (ending && !endingSaid_) {
    auto [first, last] = childrenOf(El::Ending);
    for (int i = first; i < last; ++i) say(text(lang, captionText(static_cast<El>(i))));
  }
  endingSaid_ = ending;
}

void Aids::advanceTo(std::int64_t now) {
  if (noteGone_ && *noteGone_ <= now) {
    look_.note.reset();
    noteGone_.reset();
  }
}

Clue Aids::askClue(bool boxUp) {
  const bool again = look_.clue && clueAsked_ == game_.okno.revision();
  Clue c = clueFor(game_, again, boxUp);
  look_.clue = c.text;
  say(c.text);
  clueAsked_ = game_.okno.revision();
  clueExact_ = again;
  look_.overlay = Overlay::None;
  return c;
}

void Aids::showHistory() {
  look_.overlay = Overlay::History;
  look_.historyFirst = std::max(0, static_cast<int>(history_.size()) - kHistoryRows);
}

void Aids::scrollHistory(int by) {
  const int last = std::max(0, static_cast<int>(history_.size()) - kHistoryRows);
  look_.historyFirst = std::clamp(look_.historyFirst + by, 0, last);
}

void Aids::wheel(int notches) {
  if (look_.overlay == Overlay::History) scrollHistory(3 * notches);
}

void Aids::togglePage(Overlay page) {
  if (look_.overlay == page)
    look_.overlay = Overlay::None;
  else if (page == Overlay::History)
    showHistory();
  else
    look_.overlay = page;
  look_.helpPage = 0;
  if (look_.overlay == Overlay::Help) sayHelpPage();
}

void Aids::togglePadHelp() {
  if (look_.overlay == Overlay::Help) {
    look_.overlay = Overlay::None;
    return;
  }
  look_.overlay = Overlay::Help;
  look_.helpPage = aid_text::helpPages(look_) - 1;
  sayHelpPage();
}

void Aids::sayHelpPage() {
  if (!listening_) return;
  const aid_text::AidTexts& t = aid_text::aidTexts(game_.okno.lang());
  say(t.helpTitle);
  for (const aid_text::HelpLine& h : aid_text::helpPage(t, look_.helpPage))
    say(aid_text::helpWords(t, look_, h));
}

void Aids::helpKey(Key k) {
  const int last = aid_text::helpPages(look_) - 1;
  int page = look_.helpPage;
  switch (k) {
    case Key::PageDown: case Key::Down: case Key::Right: case Key::Tab: ++page; break;
    case Key::PageUp: case Key::Up: case Key::Left: case Key::ShiftTab: --page; break;
    case Key::Home: page = 0; break;
    case Key::End: page = last; break;
    default: return;
  }
  page = std::clamp(page, 0, last);
  if (page == look_.helpPage) return;
  look_.helpPage = page;
  sayHelpPage();
}

void Aids::sayHistoryLine() {
  if (!listening_ || history_.empty()) return;
  const Spoken line = spoken(history_[static_cast<std::size_t>(look_.historyFirst)], game_.okno.lang());
  say(line.speaker + ": " + line.text, /*focus=*/true);
}

void Aids::pageKey(Key k) {
  const int page = kHistoryRows - 1;
  if (k == Key::Escape) {
    look_.overlay = Overlay::None;
    return;
  }
  if (look_.overlay == Overlay::Help) return helpKey(k);
  switch (k) {
    case Key::Up: scrollHistory(-1); break;
    case Key::Down: scrollHistory(1); break;
    case Key::PageUp: scrollHistory(-page); break;
    case Key::PageDown: scrollHistory(page); break;
    case Key::Home: scrollHistory(-static_cast<int>(history_.size())); break;
    case Key::End: scrollHistory(static_cast<int>(history_.size())); break;
    default: return;
  }
  sayHistoryLine();
}

bool Aids::key(Key k, std::int64_t now) {
  const aid_text::AidTexts& words = aid_text::aidTexts(game_.okno.lang());
  Settings s = look_.settings;
  switch (k) {
    case Key::F1: togglePage(Overlay::Help); return true;
    case Key::F2:
      s.pace = s.pace == Pace::Normal ? Pace::Slow : s.pace == Pace::Slow ? Pace::Click : Pace::Normal;
      setSettings(s);
      note(words.paceNotes[static_cast<std::size_t>(s.pace)], now);
      return true;
    case Key::F3: togglePage(Overlay::History); return true;
    case Key::F4:
      s.reveal = !s.reveal;
      setSettings(s);
      note(s.reveal ? words.revealOn : words.revealOff, now);
      return true;
    case Key::F7:
      s.contrast = !s.contrast;
      setSettings(s);
      note(s.contrast ? words.contrastOn : words.contrastOff, now);
      return true;
    case Key::F8:
      s.speak = !s.speak;
      setSettings(s);
      note(s.speak ? words.speakOn : words.speakOff, now);
      return true;
    case Key::F5:
      if (look_.clue && clueExact_ && clueAsked_ == game_.okno.revision())
        look_.clue.reset();
      else
        askClue(false);  // the box, when up, has taken the key before the aids
      return true;
    default: break;
  }
  if (pageUp()) {
    pageKey(k);
    return true;
  }
  if (k == Key::Escape && look_.clue) {
    look_.clue.reset();
    return true;
  }
  return false;
}

bool Aids::mouseDown() {
  if (overlayCapture_) return true;
  if (!pageUp()) return false;
  look_.overlay = Overlay::None;
  overlayCapture_ = true;
  return true;
}

bool Aids::mouseUp() {
  if (!overlayCapture_) return false;
  overlayCapture_ = false;
  return true;
}

// The lines the game showed meanwhile go into the history (the last of them,
// as only it stood on the line), the place entered is marked visited, and a
// clue of a state gone goes with it.
void Aids::catchUp() {
  const bool newLine = game_.linesShown() != linesSeen_;
  if (newLine) {
    linesSeen_ = game_.linesShown();
    if (game_.lastMessage() == kReadTheStory) {  // a new game
      history_.clear();
      look_.visited.reset();
    }
    history_.push_back({game_.okno.caption(), game_.okno.captionColour()});
    if (look_.overlay == Overlay::History &&
        look_.historyFirst + kHistoryRows + 1 >= static_cast<int>(history_.size()))
      scrollHistory(1);  // kept at the newest line when it was in view
  }
  if (listening_) sayWhatChanged(newLine);
  if (placeWithCode(game_.stav.Misto)) look_.visited.set(static_cast<std::size_t>(game_.stav.Misto));
  if (look_.clue && game_.okno.revision() != clueAsked_) look_.clue.reset();
  // Only what the open page shows is part of the look, so that a line shown
  // behind no page asks for no drawing of its own.
  const bool open = look_.overlay == Overlay::History;
  look_.historyCount = open ? static_cast<int>(history_.size()) : 0;
  look_.historyInView.clear();
  if (open) {
    auto first = history_.begin() + std::min<std::ptrdiff_t>(look_.historyFirst, look_.historyCount);
    look_.historyInView.assign(first, first + std::min<std::ptrdiff_t>(kHistoryRows, history_.end() - first));
  }
}

}  // namespace kravalon
