// The modal Yes/No question of a new game, put without blocking. The window
// puts up its message box and returns at once; the player's answer comes
// later, as an event of its own (TOkno::NewGameAnswer). A script (the driver,
// the explorer) may know the answer straight away and give it back.
#pragma once

#include <optional>
#include <string_view>

namespace kravalon {

class YesNo {
 public:
  virtual ~YesNo() = default;
  // The answer if it is known at once; nothing when the question is now up
  // and its answer will follow.
  virtual std::optional<bool> ask(std::string_view text, std::string_view caption) = 0;
};

}  // namespace kravalon
