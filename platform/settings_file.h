// Where the desktop game keeps its reading aids between runs, and reading
// and writing that file. Whatever goes wrong (no file yet, unreadable,
// damaged, unwritable) costs one line on standard error and never the game:
// it then plays with the defaults, or without keeping them.
//
// Paths are plain strings in the system's own encoding, as the environment
// gives them, and files are C files: std::filesystem and the streams bring
// the C++ runtime's locales along, a megabyte of a program that links the
// runtime in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "session/aids/settings.h"

namespace kravalon {

// %APPDATA%\Kravalon\settings.ini on Windows; elsewhere
// $XDG_CONFIG_HOME/kravalon/settings.ini, or ~/.config/kravalon/settings.ini
// when that is not set (or not absolute). Nothing when no home is known.
// `env` reads the environment (getenv, or a test's own).
using Environment = std::function<const char*(const char*)>;
std::optional<std::string> settingsPath(const Environment& env, bool windows);
std::optional<std::string> settingsPath();

// `complain` gets at most one line each.
using Complain = std::function<void(std::string_view)>;
Settings loadSettings(const std::optional<std::string>& file, const Complain& complain);
void saveSettings(const std::optional<std::string>& file, const Settings& s,
                  const Complain& complain);

}  // namespace kravalon
