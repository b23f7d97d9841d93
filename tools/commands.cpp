/*
 * Turns a move into driver command text, and a clue too, by way of its next move.
 */
#include "tools/commands.h"

#include "form/layout.h"

namespace kravalon {

std::string commandFor(const Move& m) {
  switch (m.kind) {
    case Move::Kind::Click: return "click " + std::string(nameOf(m.element));
    case Move::Kind::Press: {
      const char* buttons = m.buttons == kBothPress ? "left+right" : m.buttons.ssLeft ? "left" : "right";
      return "press " + std::string(nameOf(m.element)) + " " + buttons;
    }
    case Move::Kind::Wait: return "tick " + std::to_string(kTicksPerLine);
    case Move::Kind::Skip: return "click Texty";
    // The answer is queued before the click, since the driver answers No to a question with
    // nothing queued.
    case Move::Kind::NewGame: return "answer yes\nclick NewGame";
  }
  return {};
}

std::optional<std::string> commandFor(const Clue& c) {
  // Tested first, so Escape wins even when a next move is set.
  if (c.answerBoxFirst) return "key Escape";
  if (c.next) return commandFor(*c.next);
  return std::nullopt;
}

}  // namespace kravalon
