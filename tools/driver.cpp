// The driver's protocol: a line split into words, the command table, the
// answers every command shares, and the answer held back while the modal
// box is up. The commands themselves are in driver_commands.cpp.
#include "tools/driver.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "tools/json.h"

namespace kravalon {
namespace {

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// What an error quotes of the input: at most its first 80 characters, so a
// runaway line cannot make a runaway answer.
constexpr std::size_t kQuotedCharacters = 80;

}  // namespace

std::string Driver::ok() { return R"({"ok":true})"; }

std::string Driver::failure(std::string_view why) {
  return JsonObject{}.flag("ok", false).text("error", why).done();
}

std::string Driver::quoted(std::string_view s) {
  std::size_t at = 0;
  for (std::size_t chars = 0; at < s.size() && chars < kQuotedCharacters; ++chars)
    at += std::max<std::size_t>(1, utf8Length(s.substr(at)));
  if (at >= s.size()) return std::string(s);
  return std::string(s.substr(0, at)) + "...";
}

// One row per command: its name, how many words may follow, what it does and
// how it is written. A command with too few or too many words is answered
// with how it is written.
struct Driver::Command {
  std::string_view name;
  std::size_t minArgs, maxArgs;
  std::string (Driver::*run)(const Words&);
  std::string_view usage;
};

constexpr std::size_t kRestOfLine = SIZE_MAX;

// clang-format off
const Driver::Command Driver::kCommands[] = {
  // name    args               action                   usage
  {"state",  0, 0,           &Driver::cmdState,     "state"},
  {"spoken", 0, 0,           &Driver::cmdSpoken,    "spoken"},
  {"contrast", 1, 1,         &Driver::cmdContrast,  "contrast on|off"},
  {"render", 1, kRestOfLine, &Driver::cmdRender,    "render FILE.png (the rest of the line is the path)"},
  {"ui",     0, 0,           &Driver::cmdUi,        "ui"},
  {"move",   2, 2,           &Driver::cmdMove,      "move X Y"},
  {"leave",  0, 0,           &Driver::cmdLeave,     "leave"},
  {"down",   3, 3,           &Driver::cmdDownUp,    "down X Y left|right|middle"},
  {"up",     3, 3,           &Driver::cmdDownUp,    "up X Y left|right|middle"},
  {"key",    1, 1,           &Driver::cmdKey,       "key Tab|space|Return|Escape"},
  {"wait",   1, 1,           &Driver::cmdWait,      "wait MS"},
  {"quit",   0, 0,           &Driver::cmdQuit,      "quit"},
  {"click",  1, 1,           &Driver::cmdClick,     "click ELEMENT"},
  {"press",  2, 2,           &Driver::cmdClick,     "press ELEMENT left|right|middle|left+right"},
  {"call",   1, 2,           &Driver::cmdCall,      "call HANDLER [left|right|middle|left+right]"},
  {"text",   1, 1,           &Driver::cmdText,      "text N"},
  {"tick",   0, 1,           &Driver::cmdTick,      "tick [N]"},
  {"answer", 1, 1,           &Driver::cmdAnswer,    "answer yes|no|box"},
  {"set",    2, 2,           &Driver::cmdSet,       "set FIELD VALUE"},
  {"show",   1, 1,           &Driver::cmdShowHide,  "show ELEMENT"},
  {"hide",   1, 1,           &Driver::cmdShowHide,  "hide ELEMENT"},
  {"check",  2, 2,           &Driver::cmdCheck,     "check CHECKBOX 0|1"},
  {"where",  1, 1,           &Driver::cmdWhere,     "where ELEMENT|Ano|Ne"},
  {"lang",   1, 1,           &Driver::cmdLang,      "lang cs|en"},
  {"pace",   1, 1,           &Driver::cmdPace,      "pace normal|slow|click"},
  {"reveal", 1, 1,           &Driver::cmdReveal,    "reveal on|off"},
  {"history", 0, 0,          &Driver::cmdHistory,   "history"},
  {"hint",   0, 0,           &Driver::cmdHint,      "hint"},
  {"pad",    1, 1,           &Driver::cmdPad,       "pad a|b|a+b|x|y|start|back|lb|rb|up|down|left|right"},
  {"stick",  3, 3,           &Driver::cmdStick,     "stick X Y MS"},
  {"focus",  1, 1,           &Driver::cmdFocus,     "focus ELEMENT|Ano|Ne"},
};
// clang-format on

std::optional<bool> Driver::ScriptedAnswers::ask(std::string_view text,
                                                 std::string_view caption) {
  lastQuestion = std::string(text);
  if (queued.empty()) return false;
  Answer a = queued.front();
  queued.pop_front();
  if (a == Answer::Box) return box->ask(text, caption);
  return a == Answer::Yes;
}

Driver::Driver() {
  answers_.box = &session_.box();
  session_.ui().listen(true);  // for `spoken`
}

std::optional<std::string> Driver::handle(std::string_view line) {
  if (words(line).empty()) return failure("empty command");
  const bool boxWasUp = ui().state().box.up;
  std::string answer = run(line);
  ui().catchUp();  // the lines a command showed, into the history
  const bool boxUp = ui().state().box.up;
  if (!boxWasUp && boxUp) {
    owed_ = std::move(answer);
    return std::nullopt;
  }
  if (owed_ && (!boxUp || quitting_)) {
    answer += '\n';
    answer += *std::exchange(owed_, std::nullopt);
  }
  return answer;
}

std::optional<std::string> Driver::finish() { return std::exchange(owed_, std::nullopt); }

std::string Driver::run(std::string_view line) {
  const Words w = words(line);
  const std::size_t args = w.size() - 1;
  for (const Command& c : kCommands) {
    if (w[0] != c.name) continue;
    if (args < c.minArgs || args > c.maxArgs) return failure("usage: " + std::string(c.usage));
    line_ = line;
    return (this->*c.run)(w);
  }
  return failure("unknown command: " + quoted(line));
}

}  // namespace kravalon
