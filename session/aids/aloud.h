// What a screen reader is to speak of the window: the message line with
// its speaker, the tooltip, the focused control's caption, the box, and
// whatever the reading aids show; and the name of what the picture shows.
#pragma once

#include <string>

#include "game/engine/okno.h"
#include "session/ui_state.h"

namespace kravalon {

// One line per thing shown, in the order the eye meets them.
std::string aloud(const TOkno& g, const UiState& ui);
// "Kravalon: bufet", "Kravalon: plán budovy A".
std::string pictureName(const TOkno& g);

}  // namespace kravalon
