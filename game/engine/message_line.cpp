// The message line and its timed exchanges: Text() shows a line and carries
// out its steps; the timer or a click shows the follow-up.
#include "game/engine/okno.h"

#include "game/script/texts.h"

namespace kravalon {

void TOkno::applyEffects(const Message& m, bool withMoves) {
  for (const Step& s : m.effects) {
    switch (s.kind) {
      case Step::Kind::Show: okno.show(s.element); break;
      case Step::Kind::Hide: okno.hide(s.element); break;
      case Step::Kind::SetFlag: stav[s.flag] = true; break;
      case Step::Kind::Move:
        if (!withMoves) break;
        okno.show(s.element);
        okno.hide(s.from);
        stav.Misto = s.place;
        break;
    }
  }
}

void TOkno::Text(std::uint32_t n) {
  // Black first, on every call: a line without a colour of its own is the
  // player's, and a number past the catalogue only blackens the line.
  okno.setCaptionColour(kBlack);
  lastMessage_ = n;
  if (n >= kMessageCount) return;
  ++linesShown_;

  const Message& m = message(n, stav);
  if (m.colour) okno.setCaptionColour(*m.colour);
  okno.setCaption(text(okno.lang(), lineText(n, stav)));
  applyEffects(m, /*withMoves=*/true);

  switch (m.timer) {
    case TimerStep::Arm:
      // An already running timer keeps its phase: the count goes on.
      okno.setTimerEnabled(true);
      stav.DalsiText = m.followUp;
      break;
    case TimerStep::Stop:
      okno.setTimerEnabled(false);
      break;
    case TimerStep::None:
      break;
  }
}

void TOkno::setLang(Lang l) {
  okno.setLang(l);
  // The line on show is said again in the new language, and only said: its
  // steps were carried out when it first came.
  if (lastMessage_ && *lastMessage_ < kMessageCount)
    okno.setCaption(text(l, lineText(*lastMessage_, stav)));
}

void TOkno::DesetinyTimer() {
  ++stav.Tiky;
  if (stav.Tiky == kTicksPerLine) {
    okno.setTimerEnabled(false);
    stav.Tiky = 0;
    Text(stav.DalsiText);
  }
}

bool TOkno::skip() {
  if (!okno.timerEnabled()) return false;
  // The timer is left running in its old phase, so the line after this one
  // may come sooner than five seconds.
  stav.Tiky = 0;
  Text(stav.DalsiText);
  return true;
}

void TOkno::TextyClick() { skip(); }

}  // namespace kravalon
