// Draws the window into a framebuffer without any display: the element tree
// in stored order, clipped to each container, then the tooltip and the
// modal box on top.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/window_model.h"
#include "session/draw/framebuffer.h"
#include "session/ui_state.h"

namespace kravalon {

struct BoxGeometry {
  Rect box;  // the whole message box, title bar included
  Rect yes;  // its two buttons, window coordinates
  Rect no;
};

// How a colour stands out against another, as the web's accessibility
// guidelines reckon it: 1 for none, 21 for black on white.
double contrast(Rgb a, Rgb b);
// The ink darkened, its hue kept, until it reads at 4.5:1 on the band; an
// ink that already does is left as it is, so each speaker keeps a colour.
Rgb readableOn(Rgb ink, Rgb band);

class Renderer {
 public:
  explicit Renderer(PictureSource* pictures = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the whole window, or only what lies inside `clip`: the pixels
  // there come out exactly as a whole redraw would make them.
  void draw(const WindowModel& w, const UiState& ui, FrameView fb,
            Rect clip = kWindowRect);
  void draw(const WindowModel& w, const UiState& ui, Framebuffer& fb,
            Rect clip = kWindowRect) {
    draw(w, ui, fb.view(), clip);
  }

  // Where a tooltip's box stands.
  Rect tooltipBox(const Tooltip& tip) const;
  // What the pad's pointer covers.
  static Rect pointerBox(PointerSpot at);

  // How many lines the hint box gives a hint over the scene.
  int clueLines(const std::string& text) const;
  static constexpr int kClueMostLines = 4;

  // Where the help page's keys and what they do begin, from the window's
  // left edge; a heading begins at kHelpHeadingX.
  static constexpr int kHelpHeadingX = 13, kHelpKeysX = 25, kHelpWhatX = 133;

  // Where the outlines write the names of the hot-spots of the plan shown,
  // in the window's language.
  std::vector<std::pair<El, Rect>> planNames(const WindowModel& w) const;

  // Where the modal box and its buttons stand, for hit-testing them.
  BoxGeometry boxGeometry(const MessageBoxState& box) const;

  // Width in pixels of a one-line text in one of the layout's faces.
  int textWidth(FontId font, std::string_view utf8) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kravalon
