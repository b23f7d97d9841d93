// The message line and its timed exchanges: Text() shows a line and carries
// out its steps; the timer or a click shows the follow-up.
#include "engine/okno.h"

namespace kravalon {

void TOkno::applyEffects(const Message& m, bool withMoves) {
  for (const Step& s : m.effects) {
    switch (s.kind) {
      case Step::Kind::Show:
        if (withMoves || m.order == Order::Normal) okno.show(s.element);
        break;
      case Step::Kind::Hide:
        if (withMoves || m.order == Order::Normal) okno.hide(s.element);
        break;
      case Step::Kind::SetFlag:
        flag(s.flag) = true;
        break;
      case Step::Kind::SetMisto:
        if (withMoves) Misto = s.misto;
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

  const Message& m = (n == 41 && CvrkUrazen) ? kMessage41Polite : kCatalogue[n];
  auto colour = [&] {
    if (m.colour) okno.setCaptionColour(*m.colour);
  };
  switch (m.order) {
    case Order::Normal:
      colour();
      okno.setCaption(m.line);
      applyEffects(m, true);
      break;
    case Order::EffectsFirst:
      applyEffects(m, true);
      colour();
      okno.setCaption(m.line);
      break;
    case Order::EffectsAfterColour:
      colour();
      applyEffects(m, true);
      okno.setCaption(m.line);
      break;
  }

  switch (m.timer) {
    case TimerStep::Arm:
      // An already running timer keeps its phase: the count goes on.
      okno.setTimerEnabled(true);
      DalsiText = m.followUp;
      break;
    case TimerStep::Stop:
      okno.setTimerEnabled(false);
      break;
    case TimerStep::None:
      break;
  }
}

void TOkno::DesetinyTimer() {
  ++Tiky;
  if (Tiky == kTicksPerLine) {
    okno.setTimerEnabled(false);
    Tiky = 0;
    Text(DalsiText);
  }
}

bool TOkno::skip() {
  if (!okno.timerEnabled()) return false;
  // The timer is left running in its old phase, so the line after this one
  // may come sooner than five seconds.
  Tiky = 0;
  Text(DalsiText);
  return true;
}

void TOkno::TextyClick() { skip(); }

}  // namespace kravalon
