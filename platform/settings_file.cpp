#include "platform/settings_file.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace kravalon {

std::optional<std::filesystem::path> settingsPath(const Environment& env, bool windows) {
  auto from = [&](const char* name) -> std::optional<std::filesystem::path> {
    const char* v = env(name);
    if (!v || !*v) return std::nullopt;
    std::filesystem::path p(v);
    if (!p.is_absolute()) return std::nullopt;
    return p;
  };
  if (windows) {
    if (auto appData = from("APPDATA")) return *appData / "Kravalon" / "settings.ini";
    return std::nullopt;
  }
  if (auto config = from("XDG_CONFIG_HOME")) return *config / "kravalon" / "settings.ini";
  if (auto home = from("HOME")) return *home / ".config" / "kravalon" / "settings.ini";
  return std::nullopt;
}

std::optional<std::filesystem::path> settingsPath() {
#if defined(_WIN32)
  constexpr bool kWindows = true;
#else
  constexpr bool kWindows = false;
#endif
  return settingsPath([](const char* name) { return std::getenv(name); }, kWindows);
}

Settings loadSettings(const std::optional<std::filesystem::path>& file, const Complain& complain) {
  if (!file) {
    complain("kravalon: no place for the settings (no home folder); the defaults are used");
    return {};
  }
  std::error_code ec;
  if (!std::filesystem::exists(*file, ec)) {
    complain("kravalon: no settings yet in " + file->string() + "; the defaults are used");
    return {};
  }
  // Read as bytes; a folder or a file that fails half-way is no settings.
  std::string text;
  bool read = std::filesystem::is_regular_file(*file, ec);
  if (read) {
    try {
      std::ifstream in(*file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      read = in.is_open() && !in.bad();
    } catch (const std::exception&) {
      read = false;
    }
  }
  if (!read) {
    complain("kravalon: cannot read " + file->string() + "; the defaults are used");
    return {};
  }
  ReadSettings got = readSettings(text);
  if (got.complaint)
    complain("kravalon: " + file->string() + " is damaged (" + *got.complaint +
             "); the defaults are used");
  return got.settings;
}

void saveSettings(const std::optional<std::filesystem::path>& file, const Settings& s,
                  const Complain& complain) {
  if (!file) return;
  std::error_code ec;
  std::filesystem::create_directories(file->parent_path(), ec);
  std::ofstream out(*file, std::ios::binary | std::ios::trunc);
  out << writeSettings(s);
  if (!out.flush()) complain("kravalon: cannot keep the settings in " + file->string());
}

}  // namespace kravalon
