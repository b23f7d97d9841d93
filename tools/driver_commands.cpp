// The driver's commands, one short method each; the table that names them
// is in driver.cpp.
#include <cctype>
#include <charconv>
#include <cstdint>

#include "form/lang.h"
#include "form/layout.h"
#include "tools/driver.h"
#include "tools/json.h"
#include "tools/png.h"

namespace kravalon {
namespace {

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
      {"PageDown", Key::PageDown}, {"Home", Key::Home}, {"End", Key::End},
      {"Shift+Tab", Key::ShiftTab}, {"Left", Key::Left}, {"Right", Key::Right},
      {"BackSpace", Key::BackSpace}, {"Shift+Return", Key::ShiftReturn},
      {"Shift+Enter", Key::ShiftReturn}};
  for (auto [name, key] : kAids)
    if (sameWord(s, name)) return key;
  return std::nullopt;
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

std::string elementOrNull(std::optional<El> e) {
  return e ? jsonString(nameOf(*e)) : std::string(kJsonNull);
}

std::string boxButtonOrNull(std::optional<BoxButton> b) {
  if (!b) return std::string(kJsonNull);
  return jsonString(*b == BoxButton::Yes ? "Ano" : "Ne");
}

}  // namespace

// [SECTION] What the game and the window show ------------------------------

std::string Driver::cmdState(const Words&) {
  const TOkno& g = game();
  JsonObject f;
  f.number("Misto", g.stav.Misto).number("DalsiText", g.stav.DalsiText).number("Tiky", g.stav.Tiky);
  f.flag("Desetiny", g.okno.timerEnabled());
  for (std::size_t i = 0; i < kFlagCount; ++i) f.flag(kFlagNames[i], g.stav.flags[i]);
  f.json("message", g.lastMessage() ? std::to_string(*g.lastMessage()) : std::string(kJsonNull));
  f.text("text", g.okno.caption());
  Rgb c = g.okno.captionColour();
  f.json("colour", jsonNumbers({c.r, c.g, c.b}));
  std::vector<std::string_view> visible, checked;
  for (const auto& d : kLayout) {
    if (d.id == El::Okno || d.id == El::Desetiny) continue;
    if (g.okno.visible(d.id)) visible.push_back(d.name);
    if (d.kind == Kind::CheckBox && g.okno.checked(d.id)) checked.push_back(d.name);
  }
  f.json("visible", jsonSortedStrings(visible)).json("checked", jsonSortedStrings(checked));
  const auto& question = answers_.lastQuestion;
  f.json("question", question ? jsonString(*question) : std::string(kJsonNull));
  // Only once a language was asked for, so that every answer of a game that
  // never asked stays as it always was.
  if (langAsked_) f.text("lang", nameOf(session_.lang()));
  addAidsState(f);
  return f.done();
}

std::string Driver::cmdUi(const Words&) {
  const UiState& s = ui().state();
  JsonObject f;
  f.json("hovered", elementOrNull(s.hovered));
  f.json("pressed", elementOrNull(s.pressed));
  f.json("focused", elementOrNull(s.focused));
  std::string tooltip(kJsonNull), box(kJsonNull);
  if (s.tooltip)
    tooltip = JsonObject{}
                  .text("text", s.tooltip->text)
                  .number("x", s.tooltip->anchorX)
                  .number("y", s.tooltip->anchorY)
                  .done();
  if (s.box.up)
    box = JsonObject{}
              .text("text", s.box.text)
              .text("caption", s.box.caption)
              .json("focus", boxButtonOrNull(s.box.focus))
              .json("pressed", boxButtonOrNull(s.box.pressed))
              .done();
  f.json("tooltip", tooltip).json("box", box);
  f.text("cursor", namesOf(ui().cursor()).name).number("time", ui().now());
  if (s.pointer) f.json("pointer", jsonNumbers({s.pointer->x, s.pointer->y}));
  return f.done();
}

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
  return ok();
}

// Where an element stands in the window, and whether it can be seen: what a
// test driving a real window needs to aim its clicks as `click` does.
// An element, or while the Yes/No box is up one of its buttons, so that a
// script can press them where a player would.
std::string Driver::cmdWhere(const Words& w) {
  auto answer = [](Rect r, bool showing) {
    return JsonObject{}
        .number("x", r.x)
        .number("y", r.y)
        .number("w", r.w)
        .number("h", r.h)
        .json("centre", jsonNumbers({r.x + r.w / 2, r.y + r.h / 2}))
        .flag("showing", showing)
        .done();
  };
  if (const MessageBoxState& box = ui().state().box; box.up && (w[1] == "Ano" || w[1] == "Ne")) {
    BoxGeometry g = session_.renderer().boxGeometry(box);
    return answer(w[1] == "Ano" ? g.yes : g.no, true);
  }
  auto e = windowElement(w[1]);
  if (!e) return failure("unknown element: " + quoted(w[1]));
  return answer(windowRect(*e), game().okno.showing(*e));
}

// The language of every text from now on; the game goes on where it was.
std::string Driver::cmdLang(const Words& w) {
  auto l = langNamed(w[1]);
  if (!l) return failure("not a language (cs or en): " + quoted(w[1]));
  session_.setLang(*l);
  langAsked_ = true;
  return ok();
}

std::string Driver::cmdQuit(const Words&) {
  quitting_ = true;
  return ok();
}

// [SECTION] Input, as a player gives it ------------------------------------

std::string Driver::cmdMove(const Words& w) {
  auto x = number<int>(w[1]), y = number<int>(w[2]);
  if (!x || !y) return failure("not a position: " + quoted(w[1]) + " " + quoted(w[2]));
  session_.mouseMove(*x, *y);
  return ok();
}

// The mouse off the picture, as a lifted finger leaves it.
std::string Driver::cmdLeave(const Words&) {
  session_.mouseLeave();
  return ok();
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
  return ok();
}

std::string Driver::cmdKey(const Words& w) {
  auto k = keyNamed(w[1]);
  if (!k) return failure("key Tab, space, Return or Escape: " + quoted(w[1]));
  if (*k >= Key::F1) aidsTouched_ = true;
  session_.key(*k);
  return ok();
}

std::string Driver::cmdWait(const Words& w) {
  auto ms = number<std::int64_t>(w[1]);
  if (!ms || *ms < 0 || *ms > kLongestWaitMs)
    return failure("not a wait in ms (0 to " + std::to_string(kLongestWaitMs) + "): " + quoted(w[1]));
  session_.runUntil(session_.ui().now() + *ms);
  return ok();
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
  return ok();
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
  return ok();
}

std::string Driver::cmdText(const Words& w) {
  auto n = number<std::uint32_t>(w[1]);
  if (!n) return failure("not a message number: " + quoted(w[1]));
  game().Text(*n);
  return ok();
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
  return ok();
}

std::string Driver::cmdAnswer(const Words& w) {
  if (w[1] == "box") {
    answers_.queued.push_back(Answer::Box);
    return ok();
  }
  if (w[1] != "yes" && w[1] != "no") return failure("answer yes or no");
  answers_.queued.push_back(w[1] == "yes" ? Answer::Yes : Answer::No);
  return ok();
}

namespace {

// Sets one numeric field of the game state from its word.
template <typename T>
bool setNumber(T& field, std::string_view value) {
  auto v = number<T>(value);
  if (v) field = *v;
  return v.has_value();
}

}  // namespace

std::string Driver::cmdSet(const Words& w) {
  std::string_view field = w[1], value = w[2];
  GameState& s = game().stav;
  if (field == "Misto")
    return setNumber(s.Misto, value) ? ok() : failure("not a place code: " + quoted(value));
  if (field == "DalsiText")
    return setNumber(s.DalsiText, value) ? ok() : failure("not a message number: " + quoted(value));
  if (field == "Tiky")
    return setNumber(s.Tiky, value) ? ok() : failure("not a tick count: " + quoted(value));
  for (std::size_t i = 0; i < kFlagCount; ++i) {
    if (field != kFlagNames[i]) continue;
    if (value != "0" && value != "1") return failure("a flag is 0 or 1");
    s.flags[i] = value == "1";
    return ok();
  }
  return failure("unknown field: " + quoted(field));
}

std::string Driver::cmdShowHide(const Words& w) {
  auto e = windowElement(w[1]);
  if (!e) return failure("unknown element: " + quoted(w[1]));
  game().okno.setVisible(*e, w[0] == "show");
  return ok();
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
  return ok();
}

}  // namespace kravalon
