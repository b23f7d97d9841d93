// The look of the window that is not game state: which button the mouse is
// over or holds down, keyboard focus on the overlays, the tooltip and the
// modal Yes/No box. Ui keeps it; the renderer draws it.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/element.h"
#include "form/lang.h"
#include "form/rgb.h"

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

// The reading aids, all off until the player asks for one: how fast lines
// follow each other, the hot-spots outlined, and the pages over the game.
enum class Pace : std::uint8_t { Normal, Slow, Click };
enum class Overlay : std::uint8_t { None, Help, History };

struct Settings {
  Pace pace = Pace::Normal;
  bool reveal = false;  // hot-spots and active elements outlined
  bool operator==(const Settings&) const = default;
};

// A line as the message line showed it.
struct ShownLine {
  std::string text;  // UTF-8
  Rgb colour;
  bool operator==(const ShownLine&) const = default;
};

// Lines of the history in view at once.
inline constexpr int kHistoryRows = 18;

// Who said a shown line and what: a line of anybody but the player and the
// narrator starts with the speaker's name in capitals and a colon.
struct Spoken {
  std::string speaker;
  std::string text;
};
// The player and the narrator are named in the window's language.
Spoken spoken(const ShownLine& line, Lang lang);

struct AidsLook {
  Settings settings;
  Overlay overlay = Overlay::None;
  // The history's lines in view while it is open, oldest first, and where
  // they stand in the whole: the first one's number and the count of all.
  std::vector<ShownLine> historyInView;
  int historyFirst = 0;
  int historyCount = 0;
  std::optional<std::string> clue;  // the clue box (F5), while it stands
  std::optional<std::string> note;  // a setting just changed
  std::bitset<19> visited;          // place codes entered in this game
  bool operator==(const AidsLook&) const = default;
};

struct UiState {
  std::optional<El> hovered;  // a flat button under the mouse: raised frame
  std::optional<El> pressed;  // left held on it, mouse still over it: sunken
  std::optional<El> focused;  // push button or check box with keyboard focus
  std::optional<Tooltip> tooltip;
  MessageBoxState box;
  AidsLook aids;

  bool operator==(const UiState&) const = default;
};

}  // namespace kravalon
