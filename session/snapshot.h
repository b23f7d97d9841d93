// A running game as a short text, and back: what a web page keeps while its
// tab lives, so that a reload or a tab the browser discarded comes back to
// the very frame it left and goes on from there. Nothing else keeps it:
// closing the game still saves nothing.
//
// It holds the game state, the window's elements and message line (the line
// shown and the one pending), the clock with every deadline on it (the
// game's timer in its phase, a tooltip, a note), the look (focus, tooltip,
// the Yes/No box, the aids' pages, hint and settings) and the history.
// A button held at the moment is not kept: the browser forgets it too.
//
// The text is base64 of a tagged, versioned and checksummed record, so a
// blob of another program, another version or one damaged on the way is
// refused, and so is one whose every field is not in range. A refused blob
// leaves the session as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/session.h"

namespace kravalon {

std::string snapshotOf(const Session& s);

// Brings `s`, a session as the front end first built it, to the snapshot's
// point: the next draw() draws its frame whole, and the session's clock
// reads the time it read when the snapshot was taken. A refused text
// changes nothing; `why` then says what was wrong with it.
bool restoreSnapshot(Session& s, std::string_view text, std::string* why = nullptr);

// The record's wrapping, on its own for the tests that forge a record
// (a good seal around a bad body).
std::string sealSnapshot(std::string_view body);
std::optional<std::string> unsealSnapshot(std::string_view text);

}  // namespace kravalon
