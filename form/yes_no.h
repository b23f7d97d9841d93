// The modal Yes/No question of a new game, put without blocking. The window
// puts up its message box and returns at once; the player's answer comes
// later, as an event of its own (TOkno::NewGameAnswer). A script (the driver,
// the explorer) may know the answer straight away and give it back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kravalon {

class YesNo {
 public:
  virtual ~YesNo() = default;
  // The answer if it is known at once; nothing when the question is now up
  // and its answer will follow.
  virtual std::optional<bool> ask(std::string_view text, std::string_view caption) = 0;
};

// A question answered the same way every time, without a box, and kept for
// whoever wants to read it: the explorer answers yes, the bench and tests
// that never mean to start again no.
class FixedAnswer : public YesNo {
 public:
  explicit FixedAnswer(bool answer) : answer_(answer) {}
  std::optional<bool> ask(std::string_view text, std::string_view caption) override {
    text_ = text;
    caption_ = caption;
    return answer_;
  }
  const std::string& text() const { return text_; }
  const std::string& caption() const { return caption_; }

 private:
  bool answer_;
  std::string text_, caption_;
};

}  // namespace kravalon
