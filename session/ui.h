// The window's behaviour between the platform and the game: the mouse, the
// keys (session/keys.h), tooltips, cursors, the modal Yes/No box, the
// reading aids in front of the game, and the clock that drives the 100 ms
// timer. The SDL shell and the headless
// driver feed it the same events; only their clocks differ (real in the
// shell, virtual in the driver).
//
// Time is in milliseconds on the front end's clock, starting at 0. The front
// end moves the clock forward with advanceTo() before each event and when
// nextDeadline() falls due; between deadlines nothing changes by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/layout.h"
#include "form/window_model.h"
#include "form/yes_no.h"
#include "game/engine/okno.h"
#include "session/aids/aids.h"
#include "session/aids/focus.h"
#include "session/input.h"
#include "session/draw/renderer.h"
#include "session/keys.h"
#include "session/pad.h"
#include "session/ui_state.h"

namespace kravalon {

inline constexpr std::int64_t kTimerIntervalMs = 100;
inline constexpr std::int64_t kHintPauseMs = 500;      // rest before a tooltip
inline constexpr std::int64_t kHintHidePauseMs = 2500;  // how long it stays

// A repeating timer on a clock that may stall. Ticks never pile up: however
// late the clock comes back, at most one tick is taken, the missed ones are
// lost, and the next stays on the timer's original phase.
class RepeatingTimer {
 public:
  explicit RepeatingTimer(std::int64_t intervalMs) : interval_(intervalMs) {}
  void setInterval(std::int64_t intervalMs) { interval_ = intervalMs; }

  void start(std::int64_t now) { due_ = now + interval_; }  // first tick one interval on
  void stop() { due_.reset(); }
  bool running() const { return due_.has_value(); }
  std::optional<std::int64_t> due() const { return due_; }

  // Whether a tick has fallen due by now; taking it moves the timer on.
  bool take(std::int64_t now);

 private:
  std::int64_t interval_;
  std::optional<std::int64_t> due_;
};

// One control a page offers a screen reader for what the keys reach now:
// the element by the driver's name for it ("Ano" and "Ne" for the box's
// buttons), its words in the game's language, and a check box's state.
struct Control {
  std::string element;
  std::string name;
  bool checkBox = false;
  bool checked = false;
  bool operator==(const Control&) const = default;
};

class Ui final : public YesNo {
 public:
  // Where the renderer puts the modal box and its buttons, to hit-test them.
  using BoxLayout = std::function<BoxGeometry(const MessageBoxState&)>;

  Ui(TOkno& game, BoxLayout boxLayout);

  // The window is activated for the first time: the keyboard focus goes to
  // the first control in tab order. Later activations change nothing.
  void activate();

  void mouseMove(int x, int y);
  void mouseDown(int x, int y, MouseButton b, Shift heldBefore = {});
  void mouseUp(int x, int y, MouseButton b);
  void mouseLeave();  // the mouse left the window (no capture held)
  void key(Key k);
  // The mouse wheel, in notches: positive towards the player (down).
  void wheel(int notches);
  // A pad (session/pad.h): a button down and up, the left stick where it
  // leans (each -1 to 1, y down), the right trigger how far pressed (0 to 1).
  void padDown(PadButton b);
  void padUp(PadButton b);
  void stick(double x, double y);
  void trigger(double pressed);
  // Whether a pad was used since the start, for the help to show its buttons.
  bool padUsed() const { return state_.aids.pad.has_value(); }
  // Whose names the pad's buttons go by (the letters until a front end
  // knows better).
  void setPadKind(PadKind kind);

  // The reading aids. Settings given here show no note; the keys that
  // change them do.
  const Aids& aids() const { return aids_; }
  void setSettings(const Settings& s);
  // The clue the player sees on asking now (the first time, or again).
  Clue askClue();
  // Takes in what the game did outside any event (the driver calls handlers
  // directly): lines shown, places entered. Nothing else of the look moves.
  void catchUp() { aids_.catchUp(); }
  // What is said, for whoever listens (session/aids/aids.h).
  void listen(bool on) { aids_.listen(on); }
  // For a listener who has only just begun: says what the window shows as a
  // whole and where the focus stands.
  void sayWhatIsShown();
  std::vector<Utterance> takeSaid() { return aids_.takeSaid(); }

  // Moves the clock to now (never back): a due timer tick is delivered, at
  // most one per call; tooltips appear and vanish.
  void advanceTo(std::int64_t now);
  std::int64_t now() const { return now_; }
  // When something falls due next without any input: a tick of the game's
  // timer, a tooltip to show or to hide. Nothing when the window is idle.
  std::optional<std::int64_t> nextDeadline() const;
  // For a clock of one's own (the driver, the soak, tests): moves it to
  // `until` through every deadline on the way, as a real clock would pass
  // them.
  void runUntil(std::int64_t until);

  // The window is being closed: a box that is up is answered Ne, and the
  // front end ends the program.
  void close();
  bool closing() const { return closing_; }

  const UiState& state() const { return state_; }
  // Bumped whenever state() changes, so the front end redraws only then.
  std::uint64_t revision() const { return revision_; }
  Cursor cursor() const;

  // YesNo: puts up the modal box and returns; the answer goes to the game
  // when the player gives it. Until then nothing else takes input; the clock
  // and the game's timer go on. With a box already up, or the window
  // closing, the answer is Ne at once.
  std::optional<bool> ask(std::string_view text, std::string_view caption) override;

  // The page's controls (session/controls.cpp): what the keys reach now, in
  // their order, the one the focus stands on, and the focus given to one as
  // the keys would give it (said, and in play its frame shown). Whether
  // that element could take the focus now.
  void controls(std::vector<Control>& out) const;
  std::optional<std::string_view> focusedControl() const;
  bool focusElement(std::string_view element);

  // After the game's language changed: a tooltip goes (the next rest brings
  // it back in the new language) and the box, the new game's question, is
  // asked again in its words.
  void retext();

 private:
  // session/snapshot.cpp keeps and restores what a running game holds here.
  friend struct SnapshotAccess;

  struct Mouse {
    int x = 0, y = 0;
  };

  std::optional<El> underMouse() const;
  void boxMouseDown(int x, int y, MouseButton b);
  void boxMouseUp(int x, int y, MouseButton b);
  void boxKey(Key k);
  void sayBoxFocus();
  // The notice's and the about page's controls in their tab order, and what
  // is said of the one focused among them.
  std::vector<El> controlOrder() const;
  void sayControlFocus();
  std::optional<BoxButton> boxButtonAt(int x, int y) const;
  void moveFocus();
  // Play by keys (session/keys.h): the focus through what a click could act
  // on now, and the presses on it.
  void playKey(Key k);
  void focusOn(std::size_t stop);
  void sayStop(std::size_t stop);
  void pressScene(Shift buttons);
  void settleFocus();
  // The pad (session/pad.cpp): what a button does where it is pressed, the
  // notice's focus taken back a control, and the pointer's steps and glide.
  void padAct(PadButton b, bool both);
  void padFocusBack();
  void hidePad();
  void stepPointer();
  void letGoPointer();
  std::optional<std::int64_t> pointerDue() const;
  // The mouse, or the pad's pointer, over (x, y): hover and the tooltip's rest.
  void hoverAt(int x, int y);
  void restartRest();
  void hideTooltip();
  void showTooltip();
  void syncTimer();
  void answerBox(BoxButton b);
  // The game's timer at the pace the aids have set.
  void syncPace();
  // Brings what the mouse is over, the pressed look and the focus up to date
  // with the game after an event, and bumps the revision if anything moved.
  void settle();

  TOkno& game_;
  BoxLayout boxLayout_;
  Input input_;
  UiState state_;
  UiState settled_;  // as of the last revision
  std::uint64_t revision_ = 0;
  std::int64_t now_ = 0;
  RepeatingTimer timer_{kTimerIntervalMs};
  std::optional<Mouse> mouse_;              // nothing while outside the window
  std::optional<El> restingOn_;             // where the tooltip's rest began
  std::optional<std::int64_t> tooltipDue_;  // the mouse rests from then on
  std::optional<std::int64_t> tooltipGone_;
  std::optional<BoxButton> boxCapture_;
  bool activated_ = false;
  bool closing_ = false;
  Aids aids_{game_, state_.aids};
  Pace pace_ = Pace::Normal;  // the timer's, as last set
  std::vector<Stop> stops_;   // the focus order in play, as last settled
  std::size_t focusStop_ = 0;  // where the focus stood in it
  std::int32_t focusPlace_ = kNoGame;  // the place code it stood in
  bool keysInPlay_ = false;  // a key has moved the focus in play: it follows the game from now on
  // The pad's pointer: where it is to the sub-pixel, how the stick leans,
  // and the glide onto an element once let go.
  struct Pointer {
    double x = 0, y = 0;
    double stickX = 0, stickY = 0, trigger = 0;
    std::optional<std::int64_t> leaningSince;
    std::int64_t steppedAt = 0;
    std::optional<std::int64_t> glideSince;
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
  };
  Pointer pointer_;
  unsigned padHeld_ = 0;   // A and B, while down: they act once both are up
  bool padBoth_ = false;   // both were down together
  bool padKey_ = false;    // the key being handled comes from the pad
  bool padFrame_ = false;  // the focus frame shows because of the pad
  PadKind padKind_ = PadKind::Letters;
  void usePad();
};

}  // namespace kravalon
