// What a screen reader is to speak of the window: the message line with
// its speaker, the tooltip, the focused control's caption, the box, and
// whatever the reading aids show; and the name of what the picture shows.
#pragma once

#include <string>
#include <string_view>

#include "game/engine/okno.h"
#include "session/ui_state.h"

namespace kravalon {

// One line per thing shown, in the order the eye meets them.
std::string aloud(const TOkno& g, const UiState& ui);
// "Kravalon: bufet", "Kravalon: plán budovy A".
std::string pictureName(const TOkno& g);
// What the window shows as a whole, as the player calls it: "bufet", "the
// notice before the game"; the game's name while it shows nothing else.
std::string_view screenName(const TOkno& g);

}  // namespace kravalon
