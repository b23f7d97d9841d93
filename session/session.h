// One running game as every front end drives it: the window, the driver and
// the soak build it the same way. A front end hands it input and the time on
// its own clock, draws the frame it answers, and sleeps until nextWake().
// Nothing in it blocks or waits: the Yes/No box is state, answered by later
// input.
//
//   front end                       session
//   -----------------------------   ---------------------------------------
//   advanceTo(now) before events    delivers the timer tick and tooltips due
//   mouse and key events            hit-testing, buttons, the box, handlers
//   draw()                          redraws when the game or the look changed
//   nextWake()                      the next deadline; nothing when idle
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/yes_no.h"
#include "game/engine/okno.h"
#include "session/draw/framebuffer.h"
#include "session/draw/pictures.h"
#include "session/draw/renderer.h"
#include "session/ui.h"

namespace kravalon {

class Session final : private YesNo {
 public:
  // The game as the window first shows it: created and activated; draw()
  // makes its first frame.
  // `questions` answers the new game's question instead of the box when set
  // (the driver's script); it must outlive the session.
  explicit Session(YesNo* questions = nullptr);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void advanceTo(std::int64_t now) { ui_.advanceTo(now); }
  void runUntil(std::int64_t until) { ui_.runUntil(until); }
  std::optional<std::int64_t> nextWake() const { return ui_.nextDeadline(); }

  void activate() { ui_.activate(); }
  // The language of every text from now on; the game goes on as it was.
  void setLang(Lang l);
  Lang lang() const { return game_.okno.lang(); }
  void mouseMove(int x, int y) { ui_.mouseMove(x, y); }
  void mouseDown(int x, int y, MouseButton b, Shift heldBefore = {}) {
    ui_.mouseDown(x, y, b, heldBefore);
  }
  void mouseUp(int x, int y, MouseButton b) { ui_.mouseUp(x, y, b); }
  void mouseLeave() { ui_.mouseLeave(); }
  void key(Key k) { ui_.key(k); }
  void wheel(int notches) { ui_.wheel(notches); }
  void close() { ui_.close(); }
  bool closing() const { return ui_.closing(); }

  // The reading aids' settings as a front end keeps them between runs:
  // those read at the start count as kept, and settingsToKeep() hands out
  // each change once, to be written.
  void restoreSettings(const Settings& s);
  std::optional<Settings> settingsToKeep();
  // What a screen reader is to speak of the window now, one line per thing
  // shown, and the name of what the picture shows.
  std::string aloud() const;
  std::string pictureName() const;

  // Brings the frame up to date if the game or the look changed since the
  // last call; says whether it did. Only what changed is drawn again: the
  // rectangles damage() then names, in window pixels.
  bool draw();
  // The next draw() redraws the whole frame, changed or not.
  void invalidate() { drawn_ = false; }
  // From now on draws straight into `shown`, the window's own 480x337
  // pixels, and lets its own frame go; or, given nothing, into its own frame
  // (again). The next draw() redraws whatever the target does not hold yet.
  void drawInto(std::optional<FrameView> shown);
  // What draw() drew into; empty while the session draws into the window's
  // pixels.
  const Framebuffer& frame() const { return frame_; }
  const std::vector<Rect>& damage() const { return damage_; }
  Cursor cursor() const { return ui_.cursor(); }

  TOkno& game() { return game_; }
  const TOkno& game() const { return game_; }
  Ui& ui() { return ui_; }
  const Ui& ui() const { return ui_; }
  Renderer& renderer() { return renderer_; }
  // The box's own way of asking, for a script that wants the real box.
  YesNo& box() { return ui_; }

 private:
  std::optional<bool> ask(std::string_view text, std::string_view caption) override;
  // Where what is shown now differs from what was drawn last, into `rects`.
  void changes(std::vector<Rect>& rects);
  void modelChanges(std::vector<Rect>& rects) const;
  void lookChanges(std::vector<Rect>& rects) const;
  // Whether the aids need the whole window drawn; `elsewhere` when anything
  // else changed too.
  bool aidsAskForAll(bool elsewhere);
  void remember();

  YesNo* questions_;
  TOkno game_{*this};
  EmbeddedPictures pictures_;
  Renderer renderer_{&pictures_};
  Ui ui_{game_, [this](const MessageBoxState& box) { return renderer_.boxGeometry(box); }};
  Framebuffer frame_;
  FrameView target_ = frame_.view();
  std::vector<Rect> damage_;
  std::uint64_t settingsKept_ = 0;
  bool drawn_ = false;
  std::uint64_t drawnGame_ = 0;
  std::uint64_t drawnUi_ = 0;
  WindowModel drawnModel_;  // as last drawn
  UiState drawnLook_;     // its tooltip kept while none shows
  bool drawnTip_ = false;  // whether the tooltip was shown
};

}  // namespace kravalon
