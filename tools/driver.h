// The game without a window: one command in, one line of JSON out. Its
// answers are a contract that outside checks rely on; new commands may be
// added, but what an existing command answers never changes.
#pragma once

#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/pictures.h"
#include "app/renderer.h"
#include "app/ui.h"
#include "engine/okno.h"

namespace kravalon {

class Driver {
 public:
  // Commands read while the modal box waits for an answer (`answer box`)
  // come from in, and their answers go to out, as the main loop's do.
  explicit Driver(std::istream& in = std::cin, std::ostream& out = std::cout);

  // Answers one command line; an empty optional for a blank line.
  std::optional<std::string> handle(std::string_view line);
  bool quitting() const { return quitting_; }

  TOkno& game() { return game_; }
  Ui& ui() { return ui_; }

 private:
  // Yes and No answer a question at once, without a box; Box puts up the
  // modal box and reads commands until input answers it. A question with
  // nothing queued is answered No.
  enum class Answer { Yes, No, Box };

  class ScriptedAnswers : public YesNo {
   public:
    bool ask(std::string_view text, std::string_view caption) override;
    std::deque<Answer> queued;
    std::optional<std::string> lastQuestion;
    YesNo* box = nullptr;
  };

  std::string state() const;
  std::string uiState() const;
  std::optional<std::string> handleInput(const std::vector<std::string_view>& w);
  bool pump();

  std::istream& in_;
  std::ostream& out_;
  ScriptedAnswers answers_;
  TOkno game_{answers_};
  EmbeddedPictures pictures_;
  Renderer renderer_{&pictures_};
  Ui ui_;
  bool quitting_ = false;
};

}  // namespace kravalon
