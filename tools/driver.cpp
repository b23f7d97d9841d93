#include "tools/driver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>
#include <vector>

#include "app/layout.h"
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

void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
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

bool Driver::ScriptedAnswers::ask(std::string_view text, std::string_view caption) {
  lastQuestion = std::string(text);
  if (queued.empty()) return false;
  Answer a = queued.front();
  queued.pop_front();
  if (a == Answer::Box) return box->ask(text, caption);
  return a == Answer::Yes;
}

Driver::Driver(std::istream& in, std::ostream& out)
    : in_(in),
      out_(out),
      ui_(game_, [this](const MessageBoxState& box) { return renderer_.boxGeometry(box); }) {
  answers_.box = &ui_;
  ui_.setPump([this] { return pump(); });
  game_.FormCreate();
  ui_.activate();  // the window opens active
}

// One turn of the loop while the modal box is up: the next command line.
bool Driver::pump() {
  std::string line;
  if (!std::getline(in_, line)) return false;
  if (auto answer = handle(line)) out_ << *answer << '\n' << std::flush;
  return !quitting_;
}

std::string Driver::uiState() const {
  const UiState& s = ui_.state();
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
  out += cursorName(ui_.cursor());
  out += "\",\"time\":" + std::to_string(ui_.now()) + "}";
  return out;
}

// The commands that are input to the window, as a player gives it.
std::optional<std::string> Driver::handleInput(const std::vector<std::string_view>& w) {
  std::string_view cmd = w[0];
  auto args = w.size() - 1;
  if ((cmd == "move" && args == 2) || ((cmd == "down" || cmd == "up") && args == 3)) {
    auto x = number<int>(w[1]), y = number<int>(w[2]);
    if (!x || !y) return failure("not a position: " + std::string(w[1]) + " " + std::string(w[2]));
    if (cmd == "move") {
      ui_.mouseMove(*x, *y);
      return kOk;
    }
    auto b = buttonNamed(w[3]);
    if (!b) return failure("button left, right or middle: " + std::string(w[3]));
    if (cmd == "down")
      ui_.mouseDown(*x, *y, *b);
    else
      ui_.mouseUp(*x, *y, *b);
    return kOk;
  }
  if (cmd == "key" && args == 1) {
    auto k = keyNamed(w[1]);
    if (!k) return failure("key Tab, space, Return or Escape: " + std::string(w[1]));
    ui_.key(*k);
    return kOk;
  }
  if (cmd == "wait" && args == 1) {
    auto ms = number<std::int64_t>(w[1]);
    if (!ms || *ms < 0 || *ms > kLongestWaitMs) return failure("not a wait in ms: " + std::string(w[1]));
    // Step from deadline to deadline, so every tick that falls due in the
    // wait is delivered, as the window's timer would deliver it.
    std::int64_t until = ui_.now() + *ms;
    for (;;) {
      auto next = ui_.nextDeadline();
      if (!next || *next > until) break;
      ui_.advanceTo(*next);
    }
    ui_.advanceTo(until);
    return kOk;
  }
  return std::nullopt;
}

std::string Driver::state() const {
  const TOkno& g = game_;
  std::string out = "{";
  auto field = [&](std::string_view name, const std::string& value) {
    if (out.size() > 1) out += ',';
    appendJsonString(out, name);
    out += ':';
    out += value;
  };
  auto boolean = [](bool b) { return std::string(b ? "true" : "false"); };
  field("Misto", std::to_string(g.Misto));
  field("DalsiText", std::to_string(g.DalsiText));
  field("Tiky", std::to_string(g.Tiky));
  field("Desetiny", boolean(g.okno.timerEnabled()));
  field("ChceBystu", boolean(g.ChceBystu));
  field("SmiTridnici", boolean(g.SmiTridnici));
  field("BystaVzata", boolean(g.BystaVzata));
  field("CvrkUrazen", boolean(g.CvrkUrazen));
  field("OlejVylit", boolean(g.OlejVylit));
  field("BulkaSnedena", boolean(g.BulkaSnedena));
  field("message", g.lastMessage() ? std::to_string(*g.lastMessage()) : "null");
  std::string text;
  appendJsonString(text, g.okno.caption());
  field("text", text);
  Rgb c = g.okno.captionColour();
  field("colour", "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + "]");

  auto nameList = [](std::vector<std::string_view> names) {
    std::sort(names.begin(), names.end());
    std::string list = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i) list += ',';
      appendJsonString(list, names[i]);
    }
    return list + "]";
  };
  std::vector<std::string_view> visible, checked;
  for (const auto& d : kLayout) {
    if (d.id == El::Okno || d.id == El::Desetiny) continue;
    if (g.okno.visible(d.id)) visible.push_back(d.name);
    if (d.kind == Kind::CheckBox && g.okno.checked(d.id)) checked.push_back(d.name);
  }
  field("visible", nameList(visible));
  field("checked", nameList(checked));
  std::string question = "null";
  if (answers_.lastQuestion) {
    question.clear();
    appendJsonString(question, *answers_.lastQuestion);
  }
  field("question", question);
  return out + "}";
}

std::optional<std::string> Driver::handle(std::string_view line) {
  auto w = words(line);
  if (w.empty()) return std::nullopt;
  std::string_view cmd = w[0];
  auto args = w.size() - 1;

  if (cmd == "state" && args == 0) return state();

  // The picture the window would show now, as a PNG file.
  if (cmd == "render" && args == 1) {
    Framebuffer fb;
    renderer_.draw(game_.okno, ui_.state(), fb);
    std::string error;
    if (!writePng(std::string(w[1]), fb, &error)) return failure(error);
    return kOk;
  }

  if (cmd == "ui" && args == 0) return uiState();
  if (auto answer = handleInput(w)) return answer;

  if (cmd == "quit" && args == 0) {
    quitting_ = true;
    return kOk;
  }

  if ((cmd == "click" && args == 1) || (cmd == "press" && args == 2)) {
    auto e = windowElement(w[1]);
    if (!e) return failure("unknown element: " + std::string(w[1]));
    Buttons b{MouseButton::Left, {}};
    if (cmd == "press") {
      auto parsed = buttonsNamed(w[2]);
      if (!parsed) return failure("unknown buttons: " + std::string(w[2]));
      b = *parsed;
    }
    Rect r = windowRect(*e);
    int x = r.x + r.w / 2, y = r.y + r.h / 2;
    ui_.mouseMove(x, y);
    ui_.mouseDown(x, y, b.pressed, b.alreadyHeld);
    ui_.mouseUp(x, y, b.pressed);
    if (b.alreadyHeld.ssLeft) ui_.mouseUp(x, y, MouseButton::Left);
    return kOk;
  }

  if (cmd == "call" && (args == 1 || args == 2)) {
    auto h = handlerNamed(w[1]);
    if (!h) return failure("unknown handler: " + std::string(w[1]));
    Shift shift = kLeftPress;
    if (args == 2) {
      auto parsed = buttonsNamed(w[2]);
      if (!parsed) return failure("unknown buttons: " + std::string(w[2]));
      shift = shiftOf(*parsed);
    }
    game_.fire(*h, shift);
    return kOk;
  }

  if (cmd == "text" && args == 1) {
    auto n = number<std::uint32_t>(w[1]);
    if (!n) return failure("not a message number: " + std::string(w[1]));
    game_.Text(*n);
    return kOk;
  }

  if (cmd == "tick" && args <= 1) {
    std::uint64_t n = 1;
    if (args == 1) {
      auto parsed = number<std::uint64_t>(w[1]);
      if (!parsed) return failure("not a tick count: " + std::string(w[1]));
      n = *parsed;
    }
    // A tick that falls while the timer is off is lost, as with a real
    // timer; once the timer is off only a handler could turn it on again.
    for (std::uint64_t i = 0; i < n && game_.okno.timerEnabled(); ++i) game_.DesetinyTimer();
    return kOk;
  }

  if (cmd == "answer" && args == 1) {
    if (w[1] == "box") {
      answers_.queued.push_back(Answer::Box);
      return kOk;
    }
    if (w[1] != "yes" && w[1] != "no") return failure("answer yes or no");
    answers_.queued.push_back(w[1] == "yes" ? Answer::Yes : Answer::No);
    return kOk;
  }

  if (cmd == "set" && args == 2) {
    std::string_view field = w[1], value = w[2];
    if (field == "Misto") {
      auto v = number<std::int32_t>(value);
      if (!v) return failure("not a place code: " + std::string(value));
      game_.Misto = *v;
      return kOk;
    }
    if (field == "DalsiText") {
      auto v = number<std::uint32_t>(value);
      if (!v) return failure("not a message number: " + std::string(value));
      game_.DalsiText = *v;
      return kOk;
    }
    if (field == "Tiky") {
      auto v = number<std::int32_t>(value);
      if (!v) return failure("not a tick count: " + std::string(value));
      game_.Tiky = *v;
      return kOk;
    }
    static constexpr std::pair<std::string_view, Flag> kFlags[] = {
        {"ChceBystu", Flag::ChceBystu},   {"SmiTridnici", Flag::SmiTridnici},
        {"BystaVzata", Flag::BystaVzata}, {"CvrkUrazen", Flag::CvrkUrazen},
        {"OlejVylit", Flag::OlejVylit},   {"BulkaSnedena", Flag::BulkaSnedena}};
    for (auto [name, f] : kFlags) {
      if (field != name) continue;
      if (value != "0" && value != "1") return failure("a flag is 0 or 1");
      game_.flag(f) = value == "1";
      return kOk;
    }
    return failure("unknown field: " + std::string(field));
  }

  if ((cmd == "show" || cmd == "hide") && args == 1) {
    auto e = windowElement(w[1]);
    if (!e) return failure("unknown element: " + std::string(w[1]));
    game_.okno.setVisible(*e, cmd == "show");
    return kOk;
  }

  if (cmd == "check" && args == 2) {
    auto e = windowElement(w[1]);
    if (!e || def(*e).kind != Kind::CheckBox) return failure("not a check box: " + std::string(w[1]));
    if (w[2] != "0" && w[2] != "1") return failure("check 0 or 1");
    bool on = w[2] == "1";
    if (game_.okno.checked(*e) != on) {
      game_.okno.setChecked(*e, on);
      game_.fire(def(*e).click);
    }
    return kOk;
  }

  return failure("unknown command: " + std::string(line));
}

}  // namespace kravalon
