// The reading aids' settings as a file keeps them between runs: a few lines
// of `name=value`. Nothing of a game is kept.
//
//   # Kravalon
//   pace=normal      normal, slow or click
//   reveal=off       on or off
//   contrast=on      on or off; written only when on
//
// Blank lines, lines starting with # or ; and [sections] are passed over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/ui_state.h"

namespace kravalon {

struct ReadSettings {
  Settings settings;                    // the defaults when the text is damaged
  std::optional<std::string> complaint;  // what was wrong, for one line on stderr
};

// Any line it cannot take makes the whole text damaged: the defaults then.
ReadSettings readSettings(std::string_view text);
std::string writeSettings(const Settings& s);

}  // namespace kravalon
