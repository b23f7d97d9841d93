// Speech on the desktop, for players who listen rather than look: the
// system's own speech service (speech-dispatcher on Linux, SAPI on Windows)
// says what the game hands it. Opt-in: nothing of it is loaded or started
// unless the player asks for speech.
//
// Everything the frame loop calls returns at once. The service is reached
// from a thread of the speaker's own, which sleeps while nothing is to be
// said; a service that is missing or fails costs one line of complaint and
// never the game, which then plays on silently.
#pragma once

#include <memory>
#include <string_view>

#include "form/lang.h"

namespace kravalon {

// What a line is to the listener. A message (what someone says, a place's
// name, a note) is never cut short: it waits its turn after what is queued.
// A focus announcement is only good while the focus stays: the next one
// replaces it, whether it is still waiting or already being said, and
// leaves every message alone.
enum class Said { Message, Focus };

class Speech {
 public:
  virtual ~Speech() = default;
  // A line of UTF-8; line breaks in it are read as spaces.
  virtual void say(std::string_view utf8, Said kind) = 0;
  // The language of the lines said after this one.
  virtual void setLang(Lang lang) = 0;
};

// Gets the one line to tell the player that speech failed, from whatever
// thread found it out.
using SpeechComplaint = void (*)(std::string_view why);

// The system's speaker in `lang`, or nothing where the platform has none.
// Connecting happens behind it: a service found missing afterwards makes
// the speaker say nothing, after one call to `complain`.
std::unique_ptr<Speech> openSpeech(Lang lang, SpeechComplaint complain);

}  // namespace kravalon
