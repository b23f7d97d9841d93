// [SECTION] The game's timer on the front end's clock
// [SECTION] Mouse: one hit-test per event, then Input's press behaviour
// [SECTION] Keyboard: the box, the aids, the focus in play and on the overlay pages
// [SECTION] Tooltips
// [SECTION] The modal Yes/No box
// [SECTION] Settling the look after every event
#include "session/ui.h"

#include <algorithm>
#include <vector>

#include "form/hit_test.h"
#include "game/script/texts.h"

namespace kravalon {
namespace {

// The hint the window shows for e: its own if it shows hints and has one,
// else the nearest container's that does. In this layout only the question
// panel passes its hint on, to the places of its hidden buttons.
std::string_view hintFor(Lang lang, El e) {
  for (;;) {
    const ElementDef& d = def(e);
    std::string_view hint = text(lang, hintText(e));
    if (d.showHint && !hint.empty()) return hint;
    if (e == El::Okno) return {};
    e = d.parent;
  }
}

bool takesFocus(El e) {
  Kind k = def(e).kind;
  return k == Kind::PushButton || k == Kind::CheckBox;
}

}  // namespace

// [SECTION] The game's timer on the front end's clock ----------------------

bool RepeatingTimer::take(std::int64_t now) {
  if (!due_ || now < *due_) return false;
  // Skip every tick the clock stalled through, keeping the phase.
  std::int64_t missed = (now - *due_) / interval_;
  *due_ += (missed + 1) * interval_;
  return true;
}

Ui::Ui(TOkno& game, BoxLayout boxLayout)
    : game_(game), boxLayout_(std::move(boxLayout)), input_(game) {}

void Ui::syncPace() {
  const Pace p = aids_.settings().pace;
  if (p == pace_) return;
  pace_ = p;
  timer_.setInterval(timerInterval(p));
  if (timer_.running()) timer_.start(now_);  // the new pace from this moment
}

void Ui::setSettings(const Settings& s) {
  aids_.setSettings(s);
  settle();
}

Clue Ui::askClue() {
  Clue c = aids_.askClue(state_.box.up);
  settle();
  return c;
}

void Ui::wheel(int notches) {
  aids_.wheel(notches);
  settle();
}

void Ui::syncTimer() {
  // The game switches its timer by a flag; the phase starts when the flag is
  // first seen on. Re-arming an enabled timer keeps its phase, as Text()
  // promises, because the flag never reads off in between.
  // At the click pace the timer never runs: the line waits for a click.
  bool enabled = game_.okno.timerEnabled() && pace_ != Pace::Click;
  if (enabled && !timer_.running()) timer_.start(now_);
  if (!enabled && timer_.running()) timer_.stop();
}

void Ui::runUntil(std::int64_t until) {
  for (auto next = nextDeadline(); next && *next <= until; next = nextDeadline()) advanceTo(*next);
  advanceTo(until);
}

void Ui::advanceTo(std::int64_t now) {
  syncTimer();  // the driver may have armed the game directly since the last event
  now_ = std::max(now_, now);
  if (timer_.take(now_) && game_.okno.timerEnabled()) game_.DesetinyTimer();
  if (tooltipDue_ && *tooltipDue_ <= now_) showTooltip();
  if (tooltipGone_ && *tooltipGone_ <= now_) hideTooltip();
  aids_.advanceTo(now_);
  stepPointer();
  settle();
}

std::optional<std::int64_t> Ui::nextDeadline() const {
  std::optional<std::int64_t> next;
  auto consider = [&](std::optional<std::int64_t> t) {
    if (t && (!next || *t < *next)) next = t;
  };
  if (game_.okno.timerEnabled() && pace_ != Pace::Click)
    consider(timer_.running() ? timer_.due() : now_ + timerInterval(pace_));
  consider(tooltipDue_);
  consider(tooltipGone_);
  consider(aids_.nextDeadline());
  consider(pointerDue());
  return next;
}

// [SECTION] Mouse ----------------------------------------------------------

std::optional<El> Ui::underMouse() const {
  if (!mouse_) return std::nullopt;
  return elementAt(game_.okno, mouse_->x, mouse_->y);
}

void Ui::mouseMove(int x, int y) {
  hidePad();
  hoverAt(x, y);
  settle();
}

void Ui::hoverAt(int x, int y) {
  const bool entered = !mouse_;
  mouse_ = Mouse{x, y};
  if (aids_.pageUp()) {
    // The page over the game: nothing below it reacts.
  } else if (state_.box.up) {
    state_.box.pressed.reset();
    if (boxCapture_ && boxButtonAt(x, y) == boxCapture_) state_.box.pressed = boxCapture_;
  } else if (auto under = underMouse(); entered || under != restingOn_) {
    // A tooltip belongs to the element the mouse came to rest on: moves
    // inside it leave the tooltip as it is; only another element starts over.
    restingOn_ = under;
    hideTooltip();
    restartRest();
  }
}

void Ui::mouseDown(int x, int y, MouseButton b, Shift heldBefore) {
  hidePad();
  mouse_ = Mouse{x, y};
  if (aids_.mouseDown()) {
    // taken by the page over the game
  } else if (state_.box.up) {
    boxMouseDown(x, y, b);
  } else {
    hideTooltip();
    tooltipDue_.reset();
    auto under = underMouse();
    // A control takes the focus as its button goes down, before its click.
    if (b == MouseButton::Left && under && takesFocus(*under)) state_.focused = under;
    state_.focusShown = false;  // the pointer's turn: the keys' frame goes, their focus stays
    input_.down(under, b, heldBefore);
  }
  settle();
}

void Ui::mouseUp(int x, int y, MouseButton b) {
  mouse_ = Mouse{x, y};
  if (aids_.mouseUp())
    ;  // the release of the press that closed a page
  else if (state_.box.up)
    boxMouseUp(x, y, b);
  else
    input_.up(underMouse(), b);
  settle();
}

void Ui::mouseLeave() {
  mouse_.reset();
  hideTooltip();
  tooltipDue_.reset();
  settle();
}

Cursor Ui::cursor() const {
  if (state_.box.up) return Cursor::Arrow;
  // While the button is held the cursor stays the captured element's.
  if (auto captured = input_.captured()) return def(*captured).cursor;
  if (auto under = underMouse()) return def(*under).cursor;
  return Cursor::Arrow;
}

// [SECTION] Keyboard -------------------------------------------------------
//
// What each key does is the one table of session/keys.h: the box first, then
// the aids, then focus and clicks on the notice and the about page.

void Ui::activate() {
  if (!activated_) {
    activated_ = true;
    if (!state_.focused) moveFocus();
  }
  settle();
}

std::vector<El> Ui::controlOrder() const { return pageFocusOrder(game_.okno); }

void Ui::moveFocus() {
  const std::vector<El> stops = controlOrder();
  if (stops.empty()) return;
  auto at = std::find(stops.begin(), stops.end(), state_.focused.value_or(El::Okno));
  state_.focused = (at == stops.end() || at + 1 == stops.end()) ? stops.front() : *(at + 1);
  sayControlFocus();
}

void Ui::sayControlFocus() {
  if (!aids_.listening() || !state_.focused) return;
  const std::vector<El> stops = controlOrder();
  const El e = *state_.focused;
  const auto at = std::find(stops.begin(), stops.end(), e);
  if (at == stops.end()) return;
  const bool box = def(e).kind == Kind::CheckBox;
  aids_.say(stopWords(game_.okno.lang(), {e, box ? Role::CheckBox : Role::Button},
                      static_cast<std::size_t>(at - stops.begin()) + 1, stops.size(),
                      box && game_.okno.checked(e)),
            /*focus=*/true);
}

void Ui::key(Key k) {
  if (!padKey_) {
    hidePad();
    padFrame_ = false;  // the frame, if it shows, is the keys' now
  }
  if (state_.box.up) {
    boxKey(k);
  } else if (aids_.key(k, now_)) {
    // a reading aid's key, or any key while a page stands over the game
  } else if (playFocus(game_.okno)) {
    playKey(k);
  } else if (k == Key::Tab) {
    moveFocus();
  } else if (state_.focused && (k == Key::Space || k == Key::Return)) {
    El f = *state_.focused;
    if (k == Key::Space || def(f).kind == Kind::PushButton) input_.click(f);
    if (def(f).kind == Kind::CheckBox) sayControlFocus();  // ticked or not now
  }
  settle();
}

void Ui::focusOn(std::size_t stop) {
  focusStop_ = stop;
  const Stop& s = stops_[stop];
  state_.focused = s.element;
  state_.focusShown = true;
  focusPlace_ = game_.stav.Misto;
  keysInPlay_ = true;
  sayStop(stop);
}

void Ui::sayStop(std::size_t stop) {
  if (!aids_.listening()) return;
  const Stop& s = stops_[stop];
  const auto code = codeOfHotSpot(s.element);
  const bool visited = code && state_.aids.visited[static_cast<std::size_t>(*code)];
  aids_.say(stopWords(game_.okno.lang(), s, stop + 1, stops_.size(), visited), /*focus=*/true);
}

void Ui::sayWhatIsShown() {
  if (!aids_.listening()) return;
  aids_.sayScreen();
  if (state_.box.up) {
    aids_.say(state_.box.caption + ": " + state_.box.text);
    sayBoxFocus();
  } else if (!playFocus(game_.okno)) {
    sayControlFocus();
  } else if (keysInPlay_) {
    focusOrder(game_.okno, stops_);
    for (std::size_t i = 0; i < stops_.size(); ++i)
      if (state_.focused == stops_[i].element) sayStop(i);
  }
}

// The photograph takes every press wherever the focus stands: the key names
// which buttons, and nothing else need be reached first.
void Ui::pressScene(Shift buttons) {
  for (const Stop& s : stops_)
    if (s.role == Role::Photograph) game_.fire(def(s.element).press, buttons);
}

void Ui::playKey(Key k) {
  focusOrder(game_.okno, stops_);
  if (stops_.empty()) return;
  const std::size_t n = stops_.size();
  auto at = std::find_if(stops_.begin(), stops_.end(),
                         [&](const Stop& s) { return state_.focused == s.element; });
  const bool on = at != stops_.end();
  const std::size_t here = on ? static_cast<std::size_t>(at - stops_.begin()) : 0;
  auto toward = [&](Direction d) {
    if (!on) return focusOn(0);
    if (auto e = nearestToward(stops_, at->element, d))
      for (std::size_t i = 0; i < n; ++i)
        if (stops_[i].element == *e) return focusOn(i);
    focusOn(here);  // nothing that way: said again where it stands
  };
  switch (k) {
    case Key::Tab: focusOn(on ? (here + 1) % n : 0); break;
    case Key::ShiftTab: focusOn(on ? (here + n - 1) % n : n - 1); break;
    case Key::Up: toward(Direction::Up); break;
    case Key::Down: toward(Direction::Down); break;
    case Key::Left: toward(Direction::Left); break;
    case Key::Right: toward(Direction::Right); break;
    case Key::Return:
    case Key::Space:
      if (!on) return focusOn(0);
      state_.focusShown = true;
      if (at->role == Role::Photograph)
        game_.fire(def(at->element).press, kLeftPress);
      else
        input_.click(at->element);
      break;
    case Key::BackSpace: pressScene(kRightPress); break;
    case Key::ShiftReturn: pressScene(kBothPress); break;
    case Key::F6:
      if (auto line = aids_.lastLine()) {
        const Spoken said = spoken(*line, game_.okno.lang());
        aids_.say(said.speaker + ": " + said.text);
      }
      if (on) focusOn(here);
      break;
    default: break;
  }
}

// After every event, once the keys have moved the focus in play: a new scene
// takes the focus to itself, and a focused element that went passes it on to
// the one that took its place in the order.
void Ui::settleFocus() {
  if (!keysInPlay_ || !playFocus(game_.okno)) return;
  focusOrder(game_.okno, stops_);
  if (stops_.empty()) {
    state_.focused.reset();
    return;
  }
  const bool shown = state_.focusShown;
  const auto at = std::find_if(stops_.begin(), stops_.end(),
                               [&](const Stop& s) { return state_.focused == s.element; });
  if (game_.stav.Misto != focusPlace_) {
    // The focus on a photograph names the place; before a plan's first door
    // or the intro's button the place is named on its own.
    aids_.nameScreen(stops_.front().role != Role::Photograph);
    focusOn(0);
  } else if (at == stops_.end()) {
    // Gone, or back from the about page: to whatever took its place.
    focusOn(std::min(focusStop_, stops_.size() - 1));
  } else {
    focusStop_ = static_cast<std::size_t>(at - stops_.begin());
    return;
  }
  state_.focusShown = shown;
}

// [SECTION] Tooltips -------------------------------------------------------

void Ui::restartRest() {
  tooltipDue_.reset();
  Shift held = input_.held();
  if (!held.ssLeft && !held.ssRight && !held.ssMiddle) tooltipDue_ = now_ + kHintPauseMs;
}

void Ui::hideTooltip() {
  state_.tooltip.reset();
  tooltipGone_.reset();
}

void Ui::showTooltip() {
  std::int64_t restedSince = *tooltipDue_;
  tooltipDue_.reset();
  auto under = underMouse();
  if (!under) return;
  std::string_view text = hintFor(game_.okno.lang(), *under);
  if (text.empty()) return;
  state_.tooltip = Tooltip{std::string(text), mouse_->x, mouse_->y};
  aids_.say(text);
  tooltipGone_ = restedSince + kHintHidePauseMs;
}

// [SECTION] The modal Yes/No box -------------------------------------------

std::optional<bool> Ui::ask(std::string_view text, std::string_view caption) {
  if (state_.box.up || closing_) return false;
  input_.cancel();
  hideTooltip();
  tooltipDue_.reset();
  state_.box = MessageBoxState{.up = true,
                               .text = std::string(text),
                               .caption = std::string(caption),
                               .focus = BoxButton::Yes,
                               .pressed = std::nullopt};
  boxCapture_.reset();
  aids_.say(state_.box.caption + ": " + state_.box.text);
  sayBoxFocus();
  settle();
  return std::nullopt;
}

void Ui::sayBoxFocus() {
  const Lang lang = game_.okno.lang();
  const Phrase button = state_.box.focus == BoxButton::Yes ? Phrase::Yes : Phrase::No;
  aids_.say(text(lang, phraseText(button)), /*focus=*/true);
}

void Ui::retext() {
  hideTooltip();
  if (state_.box.up) {
    Lang lang = game_.okno.lang();
    state_.box.text = text(lang, phraseText(Phrase::NewGameQuestion));
    state_.box.caption = text(lang, phraseText(Phrase::NewGameCaption));
  }
  settle();
}

// The box goes before the game hears the answer, so that a new game starts
// with the window free.
void Ui::answerBox(BoxButton b) {
  state_.box = MessageBoxState{};
  boxCapture_.reset();
  game_.NewGameAnswer(b == BoxButton::Yes);
}

void Ui::close() {
  if (state_.box.up) answerBox(BoxButton::No);
  closing_ = true;
  settle();
}

std::optional<BoxButton> Ui::boxButtonAt(int x, int y) const {
  BoxGeometry g = boxLayout_(state_.box);
  if (g.yes.contains(x, y)) return BoxButton::Yes;
  if (g.no.contains(x, y)) return BoxButton::No;
  return std::nullopt;
}

void Ui::boxMouseDown(int x, int y, MouseButton b) {
  if (b != MouseButton::Left) return;
  boxCapture_ = boxButtonAt(x, y);
  if (!boxCapture_) return;
  state_.box.focus = *boxCapture_;
  state_.box.pressed = boxCapture_;
}

void Ui::boxMouseUp(int x, int y, MouseButton b) {
  if (b != MouseButton::Left || !boxCapture_) return;
  BoxButton captured = *boxCapture_;
  boxCapture_.reset();
  state_.box.pressed.reset();
  if (boxButtonAt(x, y) == captured) answerBox(captured);
}

void Ui::boxKey(Key k) {
  switch (k) {
    case Key::Tab:
      state_.box.focus = state_.box.focus == BoxButton::Yes ? BoxButton::No : BoxButton::Yes;
      sayBoxFocus();
      break;
    case Key::Space:
    case Key::Return: answerBox(state_.box.focus); break;
    case Key::Escape: answerBox(BoxButton::No); break;
    default: break;  // the box answers to nothing else
  }
}

// [SECTION] Settling the look ----------------------------------------------

void Ui::settle() {
  syncPace();
  syncTimer();
  // The focus first, so that a new scene is named by it before its line.
  settleFocus();
  aids_.catchUp();
  if (aids_.pageUp()) {
    // Nothing under a page reacts: a press held goes, and so does a tooltip.
    input_.cancel();
    hideTooltip();
    tooltipDue_.reset();
  }
  // Focus on a control of a page that has gone is dropped, not moved (in
  // play it has moved on above).
  if (state_.focused && !game_.okno.showing(*state_.focused)) state_.focused.reset();
  state_.hovered.reset();
  state_.pressed.reset();
  if (!state_.box.up && mouse_) {
    auto under = underMouse();
    auto captured = input_.captured();
    // While the button is held only the captured element reacts to the mouse.
    std::optional<El> reacting = captured ? captured : under;
    if (aids_.pageUp()) reacting.reset();
    if (under && under == reacting) {
      if (def(*under).kind == Kind::FlatButton) state_.hovered = under;
      if (captured) state_.pressed = captured;
    }
  }
  if (state_ != settled_) {
    settled_ = state_;
    ++revision_;
  }
}

}  // namespace kravalon
