// The look of the window that is not game state: which button the mouse is
// over or holds down, keyboard focus on the overlays, the tooltip and the
// modal Yes/No box, and what the reading aids show. Ui keeps it; the
// renderer draws it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/element.h"
#include "form/lang.h"
#include "form/rgb.h"
#include "session/aids/look.h"

namespace kravalon {

struct Tooltip {
  std::string text;  // UTF-8
  int anchorX = 0;   // the mouse position it belongs to, window coordinates;
  int anchorY = 0;   // the renderer places the box below it, inside the window

  bool operator==(const Tooltip&) const = default;
};

enum class BoxButton { Yes, No };  // captioned "Ano" and "Ne"

struct MessageBoxState {
  bool up = false;
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
  BoxButton focus = BoxButton::Yes;
  std::optional<BoxButton> pressed;  // left held on it with the mouse over it

  bool operator==(const MessageBoxState&) const = default;
};

// Where the pad's pointer stands, in window pixels: the tip of its arrow.
struct PointerSpot {
  int x = 0, y = 0;
  bool operator==(const PointerSpot&) const = default;
};

struct UiState {
  std::optional<El> hovered;  // a flat button under the mouse: raised frame
  std::optional<El> pressed;  // left held on it, mouse still over it: sunken
  std::optional<El> focused;  // push button or check box with keyboard focus,
                              // or in play what the keys last moved it to
  bool focusShown = false;    // the frame around it in play, once a key moved it
  std::optional<Tooltip> tooltip;
  MessageBoxState box;
  AidsLook aids;
  std::optional<PointerSpot> pointer;  // the pad's, once its stick moved it

  bool operator==(const UiState&) const = default;
};

}  // namespace kravalon
