// Where the keyboard's focus can stand during play, and in what order: every
// element a click could act on now, named for a player who cannot see it.
//
//   order   what                                      role
//   -----   ---------------------------------------   -----------------------
//   1       the scene: the photograph as one; on a    photograph; door, then
//           plan each door in reading order, then     way across; the intro's
//           the way across; the intro's button        button
//   2       the message line, while an exchange runs  message line
//   3       the questions shown, top to bottom        question
//   4       the items carried, left to right          item
//   5       the two buttons of the top bar            button
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/element.h"
#include "form/lang.h"
#include "form/window_model.h"

namespace kravalon {

// A check box stands only on the notice, which keeps its own order.
enum class Role : std::uint8_t { Photograph, Door, WayAcross, Line, Question, Item, Button, CheckBox, Count };

struct Stop {
  El element;
  Role role;
  bool operator==(const Stop&) const = default;
};

// Whether focus goes through the game: not while the notice or the about page
// stands, which keep their own controls and tab order.
bool playFocus(const WindowModel& w);

// The stops of the window as it stands, in focus order.
void focusOrder(const WindowModel& w, std::vector<Stop>& out);
// The notice's or the about page's controls, in the page's own tab order.
std::vector<El> pageFocusOrder(const WindowModel& w);

enum class Direction : std::uint8_t { Up, Down, Left, Right };
// The stop nearest to `from` in that direction, if any lies that way.
std::optional<El> nearestToward(const std::vector<Stop>& stops, El from, Direction d);

// What is said of a stop when focus comes to it: its name, what it is, where
// it stands in the order ("3 z 9"), and, as `marked` says, for a door
// whether it was visited, for a check box whether it is ticked.
std::string stopWords(Lang lang, const Stop& stop, std::size_t position, std::size_t count,
                      bool marked);

}  // namespace kravalon
