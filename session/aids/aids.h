// The reading aids as one part of the window: the pace of the lines, the
// history of what was said, the help and history pages over the game, the
// hot-spots outlined, the clue, and the short note a changed setting shows.
// The ui hands them its keys, presses and wheel first (session/keys.h says
// which they take) and lets them catch up with the game after every event;
// they draw through their part of the look, which the ui keeps with the
// rest. None of it touches the game.
#pragma once

#include <cstdint>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/engine/okno.h"
#include "session/aids/clue.h"
#include "session/aids/look.h"
#include "session/keys.h"

namespace kravalon {

// How long a note of a changed setting stands.
inline constexpr std::int64_t kNoteMs = 1500;

// One thing said, for a screen reader or a voice. A focus announcement may be
// cut short by the next one; nothing else is.
struct Utterance {
  std::string text;  // UTF-8
  bool focus = false;
  bool operator==(const Utterance&) const = default;
};

class Aids {
 public:
  // `look` is where the aids show themselves, inside the ui's look.
  Aids(const TOkno& game, AidsLook& look) : game_(game), look_(look) {}
  Aids(const Aids&) = delete;
  Aids& operator=(const Aids&) = delete;

  const Settings& settings() const { return look_.settings; }
  // Settings given here show no note; the keys that change them do.
  void setSettings(const Settings& s);
  // Bumped whenever the settings change, so a front end keeps them.
  std::uint64_t settingsRevision() const { return settingsRevision_; }
  // Every line shown in this game, oldest first.
  const std::vector<ShownLine>& history() const { return history_; }
  // Whether a page stands over the game, which then reacts to nothing.
  bool pageUp() const { return look_.overlay != Overlay::None; }

  // Whether the aids took the key (at `now` on the ui's clock).
  bool key(Key k, std::int64_t now);
  // Whether the press or its release was the page's: a press anywhere
  // closes a page, and its release is spent with it.
  bool mouseDown();
  bool mouseUp();
  // The wheel, in notches: positive towards the player (down).
  void wheel(int notches);
  // The clue the player sees on asking now (the first time, or again);
  // `boxUp` while the new game's question waits for its answer.
  Clue askClue(bool boxUp);

  // The help (F1) opened at the pad's page, or away with it.
  void togglePadHelp();

  // Takes in what the game did since: lines shown, places entered, items
  // come and gone.
  void catchUp();

  // What is said is kept only while somebody listens (a voice, the driver):
  // a game nobody listens to builds no words.
  void listen(bool on) { listening_ = on; }
  bool listening() const { return listening_; }
  void say(std::string_view text, bool focus = false);
  // Everything said since the last call, oldest first.
  std::vector<Utterance> takeSaid() { return std::exchange(said_, {}); }
  // Names what the window shows now (the notice, a place, a plan, the
  // ending), or, when the focus names it, only notes it as named: nothing
  // is named twice.
  void nameScreen(bool sayIt);
  // Says what stands on the window as a whole, for a listener who has only
  // just begun to listen: a note standing, its name, the message line, a
  // clue.
  void sayScreen();
  // The last line shown, for saying it again; nothing before the first.
  const ShownLine* lastLine() const { return history_.empty() ? nullptr : &history_.back(); }
  void advanceTo(std::int64_t now);
  std::optional<std::int64_t> nextDeadline() const { return noteGone_; }

 private:
  friend struct SnapshotAccess;  // session/snapshot.cpp keeps a running game for the page

  void togglePage(Overlay page);
  void pageKey(Key k);
  void helpKey(Key k);
  void sayHelpPage();
  void note(std::string_view text, std::int64_t now);
  void showHistory();
  void scrollHistory(int by);

  const TOkno& game_;
  AidsLook& look_;
  std::vector<ShownLine> history_;
  std::uint64_t linesSeen_ = 0;
  std::uint64_t settingsRevision_ = 0;
  std::optional<std::int64_t> noteGone_;
  std::uint64_t clueAsked_ = 0;  // the game's revision when the clue was asked
  bool clueExact_ = false;
  bool overlayCapture_ = false;  // a press that closed a page: its release is spent
  bool listening_ = false;
  std::vector<Utterance> said_;
  // As last said: where the game stood and the items carried.
  std::string_view screenSaid_;  // a name of a static table
  std::bitset<kItemCount> itemsSaid_;
  bool endingSaid_ = false;
  void sayWhatChanged(bool newLine);
  void sayHistoryLine();
};

}  // namespace kravalon
