// The reading aids on the window: the pace of the lines, the history of
// what was said, the help and history pages over the game, the hot-spots
// outlined, the hint, and the short note a changed setting shows. None of
// it touches the game: a player who never asks sees the window as it was.
//
//   key         what happens
//   ---------   ----------------------------------------------------------
//   F1          the help page, or away with it
//   F2          the next pace: normal, slow, click (noted briefly)
//   F3          the history page, or away with it
//   F4          hot-spots outlined, or not (noted briefly)
//   F5          the hint; again in the same state, the exact action too;
//               a third time, away with it
//   Escape      away with the page, else with the hint
//   arrows...   scroll the history while it is open
//
// While a page stands over the game it takes every key, and a press
// anywhere closes it (its release is spent too). The hint box takes
// nothing: it goes as soon as the game moves on.
#include <algorithm>

#include "session/aids/texts.h"
#include "session/aids/clue.h"
#include "session/ui.h"

namespace kravalon {

Spoken spoken(const ShownLine& line, Lang lang) {
  constexpr Rgb kNarratorGrey{80, 80, 80};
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
  if (line.colour == kNarratorGrey) return {std::string(words.narrator), t};
  return {std::string(words.player), t};
}

void Ui::setSettings(const Settings& s) {
  Settings& now = state_.aids.settings;
  if (s == now) return;
  if (s.pace != now.pace) {
    timer_.setInterval(timerInterval(s.pace));
    if (timer_.running()) timer_.start(now_);  // the new pace from this moment
  }
  now = s;
  ++settingsRevision_;
  settle();
}

void Ui::note(std::string_view text) {
  state_.aids.note = std::string(text);
  noteGone_ = now_ + kNoteMs;
}

Clue Ui::askClue() {
  AidsLook& c = state_.aids;
  const bool again = c.clue && clueAsked_ == game_.okno.revision();
  Clue h = clueFor(game_, again, state_.box.up);
  c.clue = h.text;
  clueAsked_ = game_.okno.revision();
  clueExact_ = again;
  c.overlay = Overlay::None;
  settle();
  return h;
}

void Ui::showHistory() {
  state_.aids.overlay = Overlay::History;
  state_.aids.historyFirst = std::max(0, static_cast<int>(history_.size()) - kHistoryRows);
}

void Ui::scrollHistory(int by) {
  AidsLook& c = state_.aids;
  const int last = std::max(0, static_cast<int>(history_.size()) - kHistoryRows);
  c.historyFirst = std::clamp(c.historyFirst + by, 0, last);
}

void Ui::wheel(int notches) {
  if (state_.aids.overlay == Overlay::History) scrollHistory(3 * notches);
  settle();
}

bool Ui::aidsKey(Key k) {
  AidsLook& c = state_.aids;
  auto openPage = [&](Overlay page) {
    if (c.overlay == page) {
      c.overlay = Overlay::None;
      return;
    }
    input_.cancel();
    hideTooltip();
    tooltipDue_.reset();
    if (page == Overlay::History)
      showHistory();
    else
      c.overlay = page;
  };
  const aid_text::AidTexts& words = aid_text::aidTexts(game_.okno.lang());
  Settings s = c.settings;
  switch (k) {
    case Key::F1: openPage(Overlay::Help); return true;
    case Key::F2:
      s.pace = s.pace == Pace::Normal ? Pace::Slow : s.pace == Pace::Slow ? Pace::Click : Pace::Normal;
      setSettings(s);
      note(words.paceNotes[static_cast<std::size_t>(s.pace)]);
      return true;
    case Key::F3: openPage(Overlay::History); return true;
    case Key::F4:
      s.reveal = !s.reveal;
      setSettings(s);
      note(s.reveal ? words.revealOn : words.revealOff);
      return true;
    case Key::F5:
      if (c.clue && clueExact_ && clueAsked_ == game_.okno.revision())
        c.clue.reset();
      else
        askClue();
      return true;
    default: break;
  }
  if (c.overlay != Overlay::None) {
    const int page = kHistoryRows - 1;
    switch (k) {
      case Key::Escape: c.overlay = Overlay::None; break;
      case Key::Up: scrollHistory(-1); break;
      case Key::Down: scrollHistory(1); break;
      case Key::PageUp: scrollHistory(-page); break;
      case Key::PageDown: scrollHistory(page); break;
      case Key::Home: scrollHistory(-static_cast<int>(history_.size())); break;
      case Key::End: scrollHistory(static_cast<int>(history_.size())); break;
      default: break;
    }
    return true;
  }
  if (k == Key::Escape && c.clue) {
    c.clue.reset();
    return true;
  }
  // The scrolling keys mean nothing without the history.
  return k != Key::Tab && k != Key::Space && k != Key::Return && k != Key::Escape;
}

bool Ui::aidsMouseDown() {
  if (overlayCapture_) return true;
  if (state_.aids.overlay == Overlay::None) return false;
  state_.aids.overlay = Overlay::None;
  overlayCapture_ = true;
  return true;
}

bool Ui::aidsMouseUp() {
  if (!overlayCapture_) return false;
  overlayCapture_ = false;
  return true;
}

// After every event: the lines the game showed meanwhile go into the
// history (the last of them, as only it stood on the line), the place
// entered is marked visited, and a hint of a state gone goes with it.
void Ui::noteLines() {
  AidsLook& c = state_.aids;
  if (game_.linesShown() != linesSeen_) {
    linesSeen_ = game_.linesShown();
    if (game_.lastMessage() == kReadTheStory) {  // a new game
      history_.clear();
      c.visited.reset();
    }
    history_.push_back({game_.okno.caption(), game_.okno.captionColour()});
    if (c.overlay == Overlay::History &&
        c.historyFirst + kHistoryRows + 1 >= static_cast<int>(history_.size()))
      scrollHistory(1);  // kept at the newest line when it was in view
  }
  if (game_.stav.Misto >= kOffice && game_.stav.Misto <= kCabinet)
    c.visited.set(static_cast<std::size_t>(game_.stav.Misto));
  if (c.clue && game_.okno.revision() != clueAsked_) c.clue.reset();
  // Only what the open page shows is part of the look, so that a line shown
  // behind no page asks for no drawing of its own.
  c.historyCount = c.overlay == Overlay::History ? static_cast<int>(history_.size()) : 0;
  c.historyInView.clear();
  if (c.overlay == Overlay::History) {
    auto first = history_.begin() + std::min<std::ptrdiff_t>(c.historyFirst, c.historyCount);
    c.historyInView.assign(first, first + std::min<std::ptrdiff_t>(kHistoryRows, history_.end() - first));
  }
}

}  // namespace kravalon
