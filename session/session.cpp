#include "session/session.h"

#include <cassert>
#include <utility>

#include "form/layout.h"
#include "session/aids/aloud.h"

namespace kravalon {

Session::Session(YesNo* questions) : questions_(questions) {
  game_.FormCreate();
  ui_.activate();  // the window opens active, its first control focused
}

std::optional<bool> Session::ask(std::string_view text, std::string_view caption) {
  return questions_ ? questions_->ask(text, caption) : ui_.ask(text, caption);
}

void Session::restoreSettings(const Settings& s) {
  ui_.setSettings(s);
  settingsKept_ = ui_.aids().settingsRevision();
}

std::optional<Settings> Session::settingsToKeep() {
  if (ui_.aids().settingsRevision() == settingsKept_) return std::nullopt;
  settingsKept_ = ui_.aids().settingsRevision();
  return ui_.aids().settings();
}

std::string Session::aloud() const { return kravalon::aloud(game_, ui_.state()); }
std::string Session::pictureName() const { return kravalon::pictureName(game_); }

void Session::setLang(Lang l) {
  game_.setLang(l);
  ui_.retext();
}

namespace {

// More scattered changes than this are drawn as one: a new game or a page
// change touches most of the window anyway.
constexpr std::size_t kMostRects = 8;

void add(std::vector<Rect>& rects, Rect r) {
  if (r.w > 0 && r.h > 0) rects.push_back(r);
}

void addElement(std::vector<Rect>& rects, std::optional<El> e) {
  if (e) add(rects, windowRect(*e));
}

}  // namespace

// Where the window's own elements changed: shown or hidden, ticked, the line.
void Session::modelChanges(std::vector<Rect>& rects) const {
  const WindowModel& now = game_.okno;
  const WindowModel& was = drawnModel_;
  // An element's children lie inside its rectangle, so its own covers them.
  for (const ElementDef& d : kLayout) {
    if (now.visible(d.id) != was.visible(d.id)) add(rects, windowRect(d.id));
    if (d.kind == Kind::CheckBox && now.checked(d.id) != was.checked(d.id))
      add(rects, windowRect(d.id));
  }
  const bool marked = ui_.state().aids.settings.pace == Pace::Click;  // a line waiting is marked
  if (now.caption() != was.caption() || now.captionColour() != was.captionColour() ||
      (marked && now.timerEnabled() != was.timerEnabled()))
    add(rects, windowRect(El::Texty));
}

// Where the look around them changed: hover, press, focus, tooltip, box.
void Session::lookChanges(std::vector<Rect>& rects) const {
  const UiState& look = ui_.state();
  auto frame = [](const UiState& l) { return l.focusShown ? l.focused : std::nullopt; };
  for (auto [a, b] : {std::pair{look.hovered, drawnLook_.hovered},
                      std::pair{look.pressed, drawnLook_.pressed},
                      std::pair{look.focused, drawnLook_.focused},
                      std::pair{frame(look), frame(drawnLook_)}})
    if (a != b) {
      addElement(rects, a);
      addElement(rects, b);
    }
  const Tooltip* drawnTip = drawnTip_ ? &*drawnLook_.tooltip : nullptr;
  if (look.tooltip.has_value() != (drawnTip != nullptr) || (drawnTip && *look.tooltip != *drawnTip)) {
    if (look.tooltip) add(rects, renderer_.tooltipBox(*look.tooltip));
    if (drawnTip) add(rects, renderer_.tooltipBox(*drawnTip));
  }
  if (look.pointer != drawnLook_.pointer) {
    if (look.pointer) add(rects, Renderer::pointerBox(*look.pointer));
    if (drawnLook_.pointer) add(rects, Renderer::pointerBox(*drawnLook_.pointer));
  }
  const MessageBoxState &box = look.box, &drawnBox = drawnLook_.box;
  if (box != drawnBox) {
    if (box.up) add(rects, renderer_.boxGeometry(box).box);
    if (drawnBox.up) add(rects, renderer_.boxGeometry(drawnBox).box);
  }
}

// The reading aids: a page, the clue box or a note that came or went is
// drawn with the whole window; so is every change while the hot-spots are
// outlined, as their frames follow more of the game than any one element.
// The places visited are seen only while outlined.
bool Session::aidsAskForAll(bool elsewhere) {
  const AidsLook& aids = ui_.state().aids;
  AidsLook& drawnAids = drawnLook_.aids;
  const bool outlined = aids.settings.reveal || drawnAids.settings.reveal;
  const bool aidsChanged = aids != drawnAids;
  const auto drawnVisited = drawnAids.visited;  // compared without, rather than copied
  drawnAids.visited = aids.visited;
  const bool seenChanged = aids != drawnAids;
  drawnAids.visited = drawnVisited;
  return seenChanged || (outlined && (aidsChanged || elsewhere));
}

void Session::changes(std::vector<Rect>& rects) {
  rects.clear();
  if (game_.okno.lang() == drawnModel_.lang()) {
    modelChanges(rects);
    lookChanges(rects);
    if (!aidsAskForAll(!rects.empty()) && rects.size() <= kMostRects) return;
  }
  rects.assign(1, kWindowRect);
}

// What the look was when last drawn, kept in members that hold on to their
// buffers: remembering a frame whose texts were seen before allocates
// nothing. The tooltip stays kept while none is shown, for its text's room.
void Session::remember() {
  const UiState& s = ui_.state();
  drawnModel_ = game_.okno;
  drawnLook_.hovered = s.hovered;
  drawnLook_.pressed = s.pressed;
  drawnLook_.focused = s.focused;
  drawnLook_.focusShown = s.focusShown;
  drawnLook_.box = s.box;
  drawnLook_.aids = s.aids;
  drawnLook_.pointer = s.pointer;
  drawnTip_ = s.tooltip.has_value();
  if (s.tooltip && drawnLook_.tooltip)
    *drawnLook_.tooltip = *s.tooltip;
  else if (s.tooltip)
    drawnLook_.tooltip = s.tooltip;
#ifndef NDEBUG
  UiState remembered = drawnLook_;  // every field of the look, remembered above
  if (!drawnTip_) remembered.tooltip.reset();
  assert(remembered == s);
#endif
}

bool Session::draw() {
  // The timer's state changes no revision; at the click pace it is drawn.
  if (drawn_ && drawnGame_ == game_.okno.revision() && drawnUi_ == ui_.revision() &&
      drawnModel_.timerEnabled() == game_.okno.timerEnabled())
    return false;
  if (drawn_)
    changes(damage_);
  else
    damage_.assign(1, kWindowRect);
  for (const Rect& r : damage_) renderer_.draw(game_.okno, ui_.state(), target_, r);
  drawnGame_ = game_.okno.revision();
  drawnUi_ = ui_.revision();
  remember();
  drawn_ = true;
  return !damage_.empty();
}

void Session::drawInto(std::optional<FrameView> shown) {
  if (shown) {
    // Drawn anew rather than copied from the frame, which is let go first:
    // copying would hold both at once, a frame's worth more at the peak.
    std::vector<std::uint32_t>().swap(frame_.pixels);
    target_ = *shown;
    invalidate();
  } else if (frame_.pixels.empty()) {
    // Its own frame still holds what was drawn last, unless it was let go.
    frame_ = Framebuffer{};
    target_ = frame_.view();
    invalidate();
  }
}

}  // namespace kravalon
