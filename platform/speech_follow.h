// What the desktop says while the player plays: the session's own account
// of what happens (Ui::takeSaid), handed to the system's voice in the order
// it happened. A focus announcement goes as one that the next may cut short
// (see Said); everything else as a message.
#pragma once

#include "form/lang.h"
#include "platform/speech.h"
#include "session/session.h"

namespace kravalon {

class SpeechFollow {
 public:
  // From now on the session says what happens, beginning with what the
  // window shows as it stands.
  SpeechFollow(Speech& speech, Session& session);
  // The session stops keeping words for nobody.
  ~SpeechFollow();
  SpeechFollow(const SpeechFollow&) = delete;
  SpeechFollow& operator=(const SpeechFollow&) = delete;

  // After each event: hands on what was said since.
  void pass();

 private:
  Speech& speech_;
  Session& session_;
  Lang lang_;  // the voice's
};

}  // namespace kravalon
