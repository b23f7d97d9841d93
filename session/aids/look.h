// What the reading aids show over the game, and the settings they keep. None
// of it is on until the player asks: a player who never does sees the window
// exactly as it always was.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/lang.h"
#include "form/rgb.h"
#include "game/world/places.h"

namespace kravalon {

// How fast the lines of an exchange follow each other, and the pages that can
// stand over the game.
enum class Pace : std::uint8_t { Normal, Slow, Click };
enum class Overlay : std::uint8_t { None, Help, History };
// Whose names a pad's buttons go by in the help: the letters of the standard
// layout (a pad of no known make, the web page's), or its maker's.
enum class PadKind : std::uint8_t { Letters, Xbox, PlayStation, Nintendo };

// The paces as the settings file and the driver spell them.
inline constexpr auto kPaceNames = std::to_array<std::string_view>({"normal", "slow", "click"});
static_assert(kPaceNames.size() == static_cast<std::size_t>(Pace::Click) + 1, "one name per pace");

// The timer's interval at each pace: a line stands kTicksPerLine of them. At
// the click pace there is none: the next line comes only when asked for.
constexpr std::int64_t timerInterval(Pace p) { return p == Pace::Slow ? 200 : 100; }

struct Settings {
  Pace pace = Pace::Normal;
  bool reveal = false;  // hot-spots and active elements outlined
  bool contrast = false;  // every speaker readable on the message line and in the history
  bool speak = false;  // what is said goes to the system's voice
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
  int helpPage = 0;  // while the help stands
  std::optional<PadKind> pad;  // once a pad was used: the help shows its buttons
  // The history's lines in view while it is open, oldest first, and where
  // they stand in the whole: the first one's number and the count of all.
  std::vector<ShownLine> historyInView;
  int historyFirst = 0;
  int historyCount = 0;
  std::optional<std::string> clue;  // the clue box (F5), while it stands
  std::optional<std::string> note;  // a setting just changed
  std::bitset<kLastPlace + 1> visited;  // place codes entered in this game
  bool operator==(const AidsLook&) const = default;
};

}  // namespace kravalon
