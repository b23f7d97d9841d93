// The game without a window: one command in, one line of JSON out. Its
// answers are a contract that outside checks rely on; new commands may be
// added, but what an existing command answers never changes.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "app/input.h"
#include "engine/okno.h"

namespace kravalon {

class Driver {
 public:
  Driver();

  // Answers one command line; an empty optional for a blank line.
  std::optional<std::string> handle(std::string_view line);
  bool quitting() const { return quitting_; }

  TOkno& game() { return game_; }

 private:
  class ScriptedAnswers : public YesNo {
   public:
    bool ask(std::string_view text, std::string_view caption) override;
    std::deque<bool> queued;
    std::optional<std::string> lastQuestion;
  };

  std::string state() const;

  ScriptedAnswers answers_;
  TOkno game_{answers_};
  Input input_{game_};
  bool quitting_ = false;
};

}  // namespace kravalon
