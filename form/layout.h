// The stored layout of the main window: one constant row per element, in the
// order of El. Nothing in it changes while the program runs; what does change
// (visibility, the message line, check boxes) lives in WindowModel.
#pragma once

#include <array>
#include <cstdint>

#include "form/element.h"
#include "form/handler.h"
#include "form/rgb.h"

namespace kravalon {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool contains(int px, int py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// The window's inside, where the game draws: the window element's row is
// this rectangle, and every frame, scale and page takes its size from here.
inline constexpr Rect kWindowRect{0, 0, 480, 337};
inline constexpr int kWindowWidth = kWindowRect.w;
inline constexpr int kWindowHeight = kWindowRect.h;

enum class Kind : std::uint8_t {
  Window,
  Panel,
  Picture,
  FlatButton,
  Label,
  PushButton,
  CheckBox,
  Timer
};

// How the element was aligned in the designer; the rectangle below is
// already the result of it.
enum class Align : std::uint8_t { None, Top, Bottom, Right, Client };
enum class Bevel : std::uint8_t { None, Raised, Lowered };
enum class Cursor : std::uint8_t { Arrow, Hand, Cross, IBeam, Count };

// What each cursor is called: in the driver's answers, and as the web page's
// CSS cursor. The desktop window takes the system cursor of the same shape.
struct CursorNames {
  Cursor cursor;
  const char* name;
  const char* css;
};
// clang-format off
inline constexpr auto kCursors = std::to_array<CursorNames>({
  // cursor         name     css
  {Cursor::Arrow, "arrow", "default"},
  {Cursor::Hand,  "hand",  "pointer"},
  {Cursor::Cross, "cross", "crosshair"},
  {Cursor::IBeam, "ibeam", "text"},
});
// clang-format on
static_assert(kCursors.size() == static_cast<std::size_t>(Cursor::Count), "one row per cursor");
static_assert([] {
  for (std::size_t i = 0; i < kCursors.size(); ++i)
    if (static_cast<std::size_t>(kCursors[i].cursor) != i) return false;
  return true;
}(), "rows in the order of Cursor");

constexpr const CursorNames& namesOf(Cursor c) { return kCursors[static_cast<std::size_t>(c)]; }

// The faces the layout asks for, at the pixel heights it uses.
enum class FontId : std::uint8_t {
  Sans11,      // "MS Sans Serif" 11 px, the window's font
  SansBold11,  // "MS Sans Serif" 11 px bold
  SansBold19,  // "MS Sans Serif" 19 px bold, the about page's headings
  Sans32,      // "MS Sans Serif" 32 px, the notice's heading
  Serif11,     // "Times New Roman" 11 px, the intro story
  MonoBold11,  // "Courier New" 11 px bold, the message line
  Count
};

struct ElementDef {
  El id;
  const char* name;
  Kind kind;
  El parent;
  Rect rect;  // left, top relative to the inside of the parent
  bool visible = true;  // stored visibility
  Align align = Align::None;
  Bevel bevel = Bevel::None;
  Rgb colour = kBlack;  // fill of a panel
  FontId font = FontId::Sans11;
  Rgb fontColour = kWindowText;
  const char* caption = "";
  const char* hint = "";
  bool showHint = false;
  Cursor cursor = Cursor::Arrow;
  bool transparent = false;  // labels only: drawn without a background
  Handler click = Handler::None;
  Handler press = Handler::None;
  int tabOrder = -1;  // push buttons and check boxes of the overlays
};

extern const std::array<ElementDef, kElementCount> kLayout;

constexpr const ElementDef& def(El e) { return kLayout[index(e)]; }

// The element's rectangle in window coordinates.
Rect windowRect(El e);

// First and one-past-last child in stored order (children are contiguous).
struct ChildRange {
  int first, last;
};
ChildRange childrenOf(El e);

bool isAncestor(El ancestor, El e);

}  // namespace kravalon
