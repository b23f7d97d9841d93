// What the desktop says while the player plays: what the window shows a
// screen reader (Session::aloud()), as it changes. Each line is said
// once, when it comes on show; the picture's name when the player enters a
// place or a plan. A caption that has the keyboard focus and a tooltip are
// focus announcements, the rest messages (see Said).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/speech.h"
#include "session/session.h"

namespace kravalon {

class SpeechFollow {
 public:
  explicit SpeechFollow(Speech& speech) : speech_(speech) {}

  // After each frame drawn: says what is new on show since the last look.
  void look(const Session& session);

 private:
  Speech& speech_;
  std::optional<Lang> lang_;
  std::string picture_;
  std::vector<std::string> shown_;
};

}  // namespace kravalon
