#include "platform/speech_follow.h"

namespace kravalon {

SpeechFollow::SpeechFollow(Speech& speech, Session& session)
    : speech_(speech), session_(session), lang_(session.lang()) {
  session_.ui().listen(true);
  session_.ui().sayWhatIsShown();
}

SpeechFollow::~SpeechFollow() {
  session_.ui().listen(false);
  session_.ui().takeSaid();
}

void SpeechFollow::pass() {
  std::vector<Utterance> said = session_.ui().takeSaid();
  if (said.empty()) return;
  // The voice that opened in the game's language follows it when it changes.
  if (const Lang lang = session_.lang(); lang != lang_) {
    speech_.setLang(lang);
    lang_ = lang;
  }
  for (const Utterance& u : said) speech_.say(u.text, u.focus ? Said::Focus : Said::Message);
}

}  // namespace kravalon
