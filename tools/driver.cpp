#include "tools/driver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "form/layout.h"
#include "tools/png.h"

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

template <typename T>
std::optional<T> number(std::string_view s) {
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// The length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t utf8Length(std::string_view s) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b = byte(0);
  if (b < 0x80) return 1;
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
  if (n == 0 || b > 0xF4 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (b == 0xE0 && byte(1) < 0xA0) return 0;
  if (b == 0xED && byte(1) >= 0xA0) return 0;
  if (b == 0xF0 && byte(1) < 0x90) return 0;
  if (b == 0xF4 && byte(1) >= 0x90) return 0;
  return n;
}

// A JSON string; a byte that is not part of well-formed UTF-8 becomes
// U+FFFD, so every answer parses whatever the command held.
void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    const std::size_t n = utf8Length(s.substr(i));
    if (n == 0) {
      out += "\\ufffd";
      ++i;
      continue;
    }
    i += n;
    if (n > 1) {
      out.append(s.data() + i - n, n);
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// What an error quotes of the input: at most its first 80 characters, so a
// runaway line cannot make a runaway answer.
constexpr std::size_t kQuotedCharacters = 80;

std::string quoted(std::string_view s) {
  std::size_t at = 0;
  for (std::size_t chars = 0; at < s.size() && chars < kQuotedCharacters; ++chars)
    at += std::max<std::size_t>(1, utf8Length(s.substr(at)));
  if (at >= s.size()) return std::string(s);
  return std::string(s.substr(0, at)) + "...";
}

const std::string kOk = R"({"ok":true})";

std::string failure(std::string_view why) {
  std::string out = R"({"ok":false,"error":)";
  appendJsonString(out, why);
  out += '}';
  return out;
}

// A window element the driver may address: anything named but the window
// itself and the timer.
std::optional<El> windowElement(std::string_view name) {
  auto e = elementNamed(name);
  if (!e || *e == El::Okno || *e == El::Desetiny) return std::nullopt;
  return e;
}

std::optional<MouseButton> buttonNamed(std::string_view s) {
  if (s == "left") return MouseButton::Left;
  if (s == "right") return MouseButton::Right;
  if (s == "middle") return MouseButton::Middle;
  return std::nullopt;
}

bool sameWord(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<Key> keyNamed(std::string_view s) {
  if (sameWord(s, "Tab")) return Key::Tab;
  if (sameWord(s, "space")) return Key::Space;
  if (sameWord(s, "Return") || sameWord(s, "Enter")) return Key::Return;
  if (sameWord(s, "Escape") || sameWord(s, "Esc")) return Key::Escape;
  constexpr std::pair<std::string_view, Key> kAids[] = {
      {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3}, {"F4", Key::F4}, {"F5", Key::F5},
      {"Up", Key::Up}, {"Down", Key::Down}, {"PageUp", Key::PageUp},
      {"PageDown", Key::PageDown}, {"Home", Key::Home}, {"End", Key::End}};
  for (auto [name, key] : kAids)
    if (sameWord(s, name)) return key;
  return std::nullopt;
}

std::string elementOrNull(std::optional<El> e) {
  if (!e) return "null";
  std::string out;
  appendJsonString(out, nameOf(*e));
  return out;
}

const char* cursorName(Cursor c) {
  switch (c) {
    case Cursor::Arrow: return "arrow";
    case Cursor::Hand: return "hand";
    case Cursor::Cross: return "cross";
    case Cursor::IBeam: return "ibeam";
  }
  return "arrow";
}

// Longer waits are refused rather than ticked through: a game set up with a
// count past 50 would otherwise tick on for ever.
constexpr std::int64_t kLongestWaitMs = 24LL * 60 * 60 * 1000;

struct Buttons {
  MouseButton pressed;
  Shift alreadyHeld;
};

std::optional<Buttons> buttonsNamed(std::string_view s) {
  if (s == "left+right") return Buttons{MouseButton::Right, {.ssLeft = true}};
  if (auto b = buttonNamed(s)) return Buttons{*b, {}};
  return std::nullopt;
}

Shift shiftOf(const Buttons& b) { return withButton(b.alreadyHeld, b.pressed); }


}  // namespace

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
  {"render", 1, kRestOfLine, &Driver::cmdRender,    "render FILE.png (the rest of the line is the path)"},
  {"ui",     0, 0,           &Driver::cmdUi,        "ui"},
  {"move",   2, 2,           &Driver::cmdMove,      "move X Y"},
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
  {"where",  1, 1,           &Driver::cmdWhere,     "where ELEMENT"},
  {"pace",   1, 1,           &Driver::cmdPace,      "pace normal|slow|click"},
  {"reveal", 1, 1,           &Driver::cmdReveal,    "reveal on|off"},
  {"history", 0, 0,          &Driver::cmdHistory,   "history"},
  {"hint",   0, 0,           &Driver::cmdHint,      "hint"},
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

Driver::Driver() { answers_.box = &session_.box(); }

std::optional<std::string> Driver::handle(std::string_view line) {
  if (words(line).empty()) return failure("empty command");
  const bool boxWasUp = ui().state().box.up;
  std::string answer = run(line);
  ui().catchUp();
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

// [SECTION] What the game and the window show ------------------------------

namespace {

std::string nameList(std::vector<std::string_view> names) {
  std::sort(names.begin(), names.end());
  std::string list = "[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) list += ',';
    appendJsonString(list, names[i]);
  }
  return list + "]";
}

// A JSON object written field by field, in the order the fields are given.
struct JsonFields {
  std::string out = "{";
  void add(std::string_view name, const std::string& value) {
    if (out.size() > 1) out += ',';
    appendJsonString(out, name);
    out += ':';
    out += value;
  }
  void add(std::string_view name, bool value) { add(name, std::string(value ? "true" : "false")); }
  std::string done() && { return std::move(out) + "}"; }
};

}  // namespace

std::string Driver::state() const {
  const TOkno& g = session_.game();
  JsonFields f;
  f.add("Misto", std::to_string(g.stav.Misto));
  f.add("DalsiText", std::to_string(g.stav.DalsiText));
  f.add("Tiky", std::to_string(g.stav.Tiky));
  f.add("Desetiny", g.okno.timerEnabled());
  for (std::size_t i = 0; i < kFlagCount; ++i) f.add(kFlagNames[i], g.stav.flags[i]);
  f.add("message", g.lastMessage() ? std::to_string(*g.lastMessage()) : "null");
  std::string text;
  appendJsonString(text, g.okno.caption());
  f.add("text", text);
  Rgb c = g.okno.captionColour();
  f.add("colour", "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + "]");
  std::vector<std::string_view> visible, checked;
  for (const auto& d : kLayout) {
    if (d.id == El::Okno || d.id == El::Desetiny) continue;
    if (g.okno.visible(d.id)) visible.push_back(d.name);
    if (d.kind == Kind::CheckBox && g.okno.checked(d.id)) checked.push_back(d.name);
  }
  f.add("visible", nameList(visible));
  f.add("checked", nameList(checked));
  std::string question = "null";
  if (answers_.lastQuestion) {
    question.clear();
    appendJsonString(question, *answers_.lastQuestion);
  }
  f.add("question", question);
  std::string fields = std::move(f).done();
  addComfortState(fields);
  return fields;
}

std::string Driver::uiState() const {
  const Ui& ui = session_.ui();
  const UiState& s = ui.state();
  std::string out = "{\"hovered\":" + elementOrNull(s.hovered);
  out += ",\"pressed\":" + elementOrNull(s.pressed);
  out += ",\"focused\":" + elementOrNull(s.focused);
  out += ",\"tooltip\":";
  if (s.tooltip) {
    out += "{\"text\":";
    appendJsonString(out, s.tooltip->text);
    out += ",\"x\":" + std::to_string(s.tooltip->anchorX) +
           ",\"y\":" + std::to_string(s.tooltip->anchorY) + "}";
  } else {
    out += "null";
  }
  auto boxButton = [](std::optional<BoxButton> b) -> std::string {
    if (!b) return "null";
    return *b == BoxButton::Ano ? "\"Ano\"" : "\"Ne\"";
  };
  out += ",\"box\":";
  if (s.box.up) {
    out += "{\"text\":";
    appendJsonString(out, s.box.text);
    out += ",\"caption\":";
    appendJsonString(out, s.box.caption);
    out += ",\"focus\":" + boxButton(s.box.focus) + ",\"pressed\":" + boxButton(s.box.pressed) + "}";
  } else {
    out += "null";
  }
  out += ",\"cursor\":\"";
  out += cursorName(ui.cursor());
  out += "\",\"time\":" + std::to_string(ui.now()) + "}";
  return out;
}

std::string Driver::cmdState(const Words&) { return state(); }
std::string Driver::cmdUi(const Words&) { return uiState(); }

// The picture the window would show now, as a PNG file. The path is the
// rest of the line, so it may hold spaces.
std::string Driver::cmdRender(const Words& w) {
  std::string_view path = line_.substr(static_cast<std::size_t>(w[1].data() - line_.data()));
  while (!path.empty() && (path.back() == ' ' || path.back() == '\t' || path.back() == '\r'))
    path.remove_suffix(1);
  session_.draw();
  std::string error;
  if (!writePng(std::string(path), session_.frame(), &error))
    return failure("cannot write " + quoted(path) + ": " + error);
  return kOk;
}

// Where an element stands in the window, and whether it can be seen: what a
// test driving a real window needs to aim its clicks as `click` does.
std::string Driver::cmdWhere(const Words& w) {
  auto e = windowElement(w[1]);
  if (!e) return failure("unknown element: " + quoted(w[1]));
  Rect r = windowRect(*e);
  return "{\"x\":" + std::to_string(r.x) + ",\"y\":" + std::to_string(r.y) +
         ",\"w\":" + std::to_string(r.w) + ",\"h\":" + std::to_string(r.h) +
         ",\"centre\":[" + std::to_string(r.x + r.w / 2) + "," + std::to_string(r.y + r.h / 2) +
         "],\"showing\":" + (game().okno.showing(*e) ? "true" : "false") + "}";
}

std::string Driver::cmdQuit(const Words&) {
  quitting_ = true;
  return kOk;
}

// [SECTION] Input, as a player gives it ------------------------------------

std::string Driver::cmdMove(const Words& w) {
  auto x = number<int>(w[1]), y = number<int>(w[2]);
  if (!x || !y) return failure("not a position: " + quoted(w[1]) + " " + quoted(w[2]));
  session_.mouseMove(*x, *y);
  return kOk;
}

std::string Driver::cmdDownUp(const Words& w) {
  auto x = number<int>(w[1]), y = number<int>(w[2]);
  if (!x || !y) return failure("not a position: " + quoted(w[1]) + " " + quoted(w[2]));
  auto b = buttonNamed(w[3]);
  if (!b) return failure("button left, right or middle: " + quoted(w[3]));
  if (w[0] == "down")
    session_.mouseDown(*x, *y, *b);
  else
    session_.mouseUp(*x, *y, *b);
  return kOk;
}

std::string Driver::cmdKey(const Words& w) {
  auto k = keyNamed(w[1]);
  if (!k) return failure("key Tab, space, Return or Escape: " + quoted(w[1]));
  if (*k >= Key::F1) aidsTouched_ = true;
  session_.key(*k);
  return kOk;
}

std::string Driver::cmdWait(const Words& w) {
  auto ms = number<std::int64_t>(w[1]);
  if (!ms || *ms < 0 || *ms > kLongestWaitMs) return failure("not a wait in ms (0 to " + std::to_string(kLongestWaitMs) + "): " + quoted(w[1]));
  session_.runUntil(session_.ui().now() + *ms);
  return kOk;
}

// A press (and release) at the element's centre, through the hit-testing.
std::string Driver::cmdClick(const Words& w) {
  auto e = windowElement(w[1]);
  if (!e) return failure("unknown element: " + quoted(w[1]));
  Buttons b{MouseButton::Left, {}};
  if (w[0] == "press") {
    auto parsed = buttonsNamed(w[2]);
    if (!parsed) return failure("unknown buttons: " + quoted(w[2]));
    b = *parsed;
  }
  Rect r = windowRect(*e);
  int x = r.x + r.w / 2, y = r.y + r.h / 2;
  session_.mouseMove(x, y);
  session_.mouseDown(x, y, b.pressed, b.alreadyHeld);
  session_.mouseUp(x, y, b.pressed);
  if (b.alreadyHeld.ssLeft) session_.mouseUp(x, y, MouseButton::Left);
  return kOk;
}

// [SECTION] The game, directly ---------------------------------------------

std::string Driver::cmdCall(const Words& w) {
  auto h = handlerNamed(w[1]);
  if (!h) return failure("unknown handler: " + quoted(w[1]));
  Shift shift = kLeftPress;
  if (w.size() == 3) {
    auto parsed = buttonsNamed(w[2]);
    if (!parsed) return failure("unknown buttons: " + quoted(w[2]));
    shift = shiftOf(*parsed);
  }
  game().fire(*h, shift);
  return kOk;
}

std::string Driver::cmdText(const Words& w) {
  auto n = number<std::uint32_t>(w[1]);
  if (!n) return failure("not a message number: " + quoted(w[1]));
  game().Text(*n);
  return kOk;
}

std::string Driver::cmdTick(const Words& w) {
  std::uint64_t n = 1;
  if (w.size() == 2) {
    auto parsed = number<std::uint64_t>(w[1]);
    if (!parsed) return failure("not a tick count: " + quoted(w[1]));
    n = *parsed;
  }
  // A tick that falls while the timer is off is lost, as with a real
  // timer; once the timer is off only a handler could turn it on again.
  for (std::uint64_t i = 0; i < n && game().okno.timerEnabled(); ++i) {
    game().DesetinyTimer();
    ui().catchUp();  // every line into the history, not only the last
  }
  return kOk;
}

std::string Driver::cmdAnswer(const Words& w) {
  if (w[1] == "box") {
    answers_.queued.push_back(Answer::Box);
    return kOk;
  }
  if (w[1] != "yes" && w[1] != "no") return failure("answer yes or no");
  answers_.queued.push_back(w[1] == "yes" ? Answer::Yes : Answer::No);
  return kOk;
}

std::string Driver::cmdSet(const Words& w) {
  std::string_view field = w[1], value = w[2];
  GameState& s = game().stav;
  if (field == "Misto") {
    auto v = number<std::int32_t>(value);
    if (!v) return failure("not a place code: " + quoted(value));
    s.Misto = *v;
    return kOk;
  }
  if (field == "DalsiText") {
    auto v = number<std::uint32_t>(value);
    if (!v) return failure("not a message number: " + quoted(value));
    s.DalsiText = *v;
    return kOk;
  }
  if (field == "Tiky") {
    auto v = number<std::int32_t>(value);
    if (!v) return failure("not a tick count: " + quoted(value));
    s.Tiky = *v;
    return kOk;
  }
  for (std::size_t i = 0; i < kFlagCount; ++i) {
    if (field != kFlagNames[i]) continue;
    if (value != "0" && value != "1") return failure("a flag is 0 or 1");
    s.flags[i] = value == "1";
    return kOk;
  }
  return failure("unknown field: " + quoted(field));
}

std::string Driver::cmdShowHide(const Words& w) {
  auto e = windowElement(w[1]);
  if (!e) return failure("unknown element: " + quoted(w[1]));
  game().okno.setVisible(*e, w[0] == "show");
  return kOk;
}

std::string Driver::cmdCheck(const Words& w) {
  auto e = windowElement(w[1]);
  if (!e || def(*e).kind != Kind::CheckBox) return failure("not a check box: " + quoted(w[1]));
  if (w[2] != "0" && w[2] != "1") return failure("check 0 or 1");
  bool on = w[2] == "1";
  if (game().okno.checked(*e) != on) {
    game().okno.setChecked(*e, on);
    game().fire(def(*e).click);
  }
  return kOk;
}

std::string Driver::quote(std::string_view s) {
  std::string out;
  appendJsonString(out, s);
  return out;
}

}  // namespace kravalon
