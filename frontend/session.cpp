/*
 * Runs the game and its window together, stepping time from wake to wake and redrawing only when
 * either one's revision has changed.
 */
#include "frontend/session.h"

namespace kravalon {

Session::Session(YesNo* questions) : questions_(questions) {
  game_.FormCreate();
  ui_.activate();  // the window opens active, its first control focused
}

std::optional<bool> Session::ask(std::string_view text, std::string_view caption) {
  return questions_ ? questions_->ask(text, caption) : ui_.ask(text, caption);
}

void Session::runUntil(std::int64_t until) {
  // The next wake is asked for afresh after each step; one due exactly at `until` still counts.
  for (auto next = nextWake(); next && *next <= until; next = nextWake()) advanceTo(*next);
  advanceTo(until);
}

bool Session::draw() {
  // Without drawn_, a first frame whose revisions matched the initial records would be skipped.
  if (drawn_ && drawnGame_ == game_.okno.revision() && drawnUi_ == ui_.revision()) return false;
  drawnGame_ = game_.okno.revision();
  drawnUi_ = ui_.revision();
  renderer_.draw(game_.okno, ui_.state(), frame_);
  drawn_ = true;
  return true;
}

}  // namespace kravalon
