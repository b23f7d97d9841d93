// Where the desktop game keeps its reading aids between runs, and reading
// and writing that file. Whatever goes wrong (no file yet, unreadable,
// damaged, unwritable) costs one line on standard error and never the game:
// it then plays with the defaults, or without keeping them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "session/settings.h"

namespace kravalon {

// %APPDATA%\Kravalon\settings.ini on Windows; elsewhere
// $XDG_CONFIG_HOME/kravalon/settings.ini, or ~/.config/kravalon/settings.ini
// when that is not set (or not absolute). Nothing when no home is known.
// `env` reads the environment (getenv, or a test's own).
using Environment = std::function<const char*(const char*)>;
std::optional<std::filesystem::path> settingsPath(const Environment& env, bool windows);
std::optional<std::filesystem::path> settingsPath();

// `complain` gets at most one line each.
using Complain = std::function<void(std::string_view)>;
Settings loadSettings(const std::optional<std::filesystem::path>& file, const Complain& complain);
void saveSettings(const std::optional<std::filesystem::path>& file, const Settings& s,
                  const Complain& complain);

}  // namespace kravalon
