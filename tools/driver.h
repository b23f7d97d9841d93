// The game without a window: one command in, one line of JSON out. Its
// answers are a contract that outside checks rely on; new commands may be
// added, but what an existing command answers never changes.
#pragma once

#include <charconv>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/yes_no.h"
#include "session/session.h"
#include "tools/json.h"

namespace kravalon {

// A command's number, the whole word of it; nothing if it is not one.
template <typename T>
std::optional<T> number(std::string_view s) {
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

class Driver {
 public:
  Driver();

  // Answers one command line. A command
  // that put up the modal box is answered once the box is gone, after the
  // answer of the command that took it down, as the driver always has: so
  // the text returned may then hold two lines.
  std::optional<std::string> handle(std::string_view line);
  // What is still owed when the input ends: the answer of a command whose
  // box was never answered.
  std::optional<std::string> finish();
  bool quitting() const { return quitting_; }

  Session& session() { return session_; }
  TOkno& game() { return session_.game(); }
  Ui& ui() { return session_.ui(); }

 private:
  using Words = std::vector<std::string_view>;
  struct Command;
  static const Command kCommands[];

  // Yes and No answer a question at once, without a box; Box puts up the
  // modal box, which later commands answer. A question with nothing queued
  // is answered No.
  enum class Answer { Yes, No, Box };

  class ScriptedAnswers : public YesNo {
   public:
    std::optional<bool> ask(std::string_view text, std::string_view caption) override;
    std::deque<Answer> queued;
    std::optional<std::string> lastQuestion;
    YesNo* box = nullptr;
  };

  std::string run(std::string_view line);

  // What every command answers with: done, or refused and why; and at most
  // the first 80 characters of a word or line an error quotes.
  static std::string ok();
  static std::string failure(std::string_view why);
  static std::string quoted(std::string_view input);

  // The commands, one short method each (driver_commands.cpp); driver.cpp
  // has the table that names them.
  std::string cmdState(const Words& w);
  std::string cmdUi(const Words& w);
  std::string cmdRender(const Words& w);
  std::string cmdQuit(const Words& w);
  std::string cmdMove(const Words& w);
  std::string cmdLeave(const Words& w);
  std::string cmdDownUp(const Words& w);
  std::string cmdKey(const Words& w);
  std::string cmdWait(const Words& w);
  std::string cmdClick(const Words& w);
  std::string cmdCall(const Words& w);
  std::string cmdText(const Words& w);
  std::string cmdTick(const Words& w);
  std::string cmdAnswer(const Words& w);
  std::string cmdSet(const Words& w);
  std::string cmdShowHide(const Words& w);
  std::string cmdCheck(const Words& w);
  std::string cmdWhere(const Words& w);
  std::string cmdLang(const Words& w);
  // The reading aids (tools/driver_aids.cpp).
  std::string cmdPace(const Words& w);
  std::string cmdReveal(const Words& w);
  std::string cmdHistory(const Words& w);
  std::string cmdHint(const Words& w);
  std::string cmdSpoken(const Words& w);
  std::string cmdFocus(const Words& w);
  std::string cmdContrast(const Words& w);
  // A pad (tools/driver_pad.cpp).
  std::string cmdPad(const Words& w);
  std::string cmdStick(const Words& w);
  // What `state` adds once the aids have been touched.
  void addAidsState(JsonObject& fields) const;

  ScriptedAnswers answers_;
  Session session_{&answers_};
  std::optional<std::string> owed_;  // answer held back while the box is up
  std::string_view line_;            // the line being run
  bool quitting_ = false;
  bool langAsked_ = false;
  // Set by the first command of the reading aids; until then every answer
  // is as it was before there were any.
  bool aidsTouched_ = false;
};

}  // namespace kravalon
