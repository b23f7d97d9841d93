#include "session/session.h"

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

std::vector<Rect> Session::changes() const {
  std::vector<Rect> rects;
  const WindowModel& now = game_.okno;
  const WindowModel& was = drawnModel_;
  if (now.lang() != was.lang()) return {kWindowRect};
  // An element's children lie inside its rectangle, so its own covers them.
  for (const ElementDef& d : kLayout) {
    if (now.visible(d.id) != was.visible(d.id)) add(rects, windowRect(d.id));
    if (d.kind == Kind::CheckBox && now.checked(d.id) != was.checked(d.id))
      add(rects, windowRect(d.id));
  }
  if (now.caption() != was.caption() || now.captionColour() != was.captionColour())
    add(rects, windowRect(El::Texty));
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
  if (look.tooltip != drawnLook_.tooltip) {
    if (look.tooltip) add(rects, renderer_.tooltipBox(*look.tooltip));
    if (drawnLook_.tooltip) add(rects, renderer_.tooltipBox(*drawnLook_.tooltip));
  }
  const MessageBoxState &box = look.box, &drawnBox = drawnLook_.box;
  if (box != drawnBox) {
    if (box.up) add(rects, renderer_.boxGeometry(box).box);
    if (drawnBox.up) add(rects, renderer_.boxGeometry(drawnBox).box);
  }
  // The reading aids: a page, the hint box or a note that came or went is
  // drawn with the whole window; so is every change while the hot-spots are
  // outlined, as their frames follow more of the game than any one element.
  const AidsLook &aids = look.aids, &drawnAids = drawnLook_.aids;
  const bool outlined = aids.settings.reveal || drawnAids.settings.reveal;
  AidsLook seen = aids;
  seen.visited = drawnAids.visited;  // unseen while nothing is outlined
  if (seen != drawnAids || (outlined && (aids != drawnAids || !rects.empty())))
    return {kWindowRect};
  if (rects.size() > kMostRects) return {kWindowRect};
  return rects;
}

bool Session::draw() {
  if (drawn_ && drawnGame_ == game_.okno.revision() && drawnUi_ == ui_.revision()) return false;
  damage_ = drawn_ ? changes() : std::vector<Rect>{kWindowRect};
  for (const Rect& r : damage_) renderer_.draw(game_.okno, ui_.state(), target_, r);
  drawnGame_ = game_.okno.revision();
  drawnUi_ = ui_.revision();
  drawnModel_ = game_.okno;
  drawnLook_ = ui_.state();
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
