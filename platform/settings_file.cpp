/*
 * Finds the path of the settings file from environment variables, then loads or saves the settings
 * there as plain bytes. The path is optional throughout: settingsPath gives nothing when no
 * variable holds a usable folder, and both loadSettings and saveSettings accept that. Loading
 * classifies the path before opening it, so that a first run and an unreadable file get different
 * messages; saving makes the folders before it writes.
 */
#include "platform/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(_WIN32)
#include <direct.h>
#endif

#include "platform/system.h"

namespace kravalon {
namespace {


bool isSeparator(char c, bool windows) { return c == '/' || (windows && c == '\\'); }

bool isAbsolute(std::string_view p, bool windows) {
  if (!windows) return p.starts_with('/');
  // C:\ or C:/, or a share: \\server\...
  const bool drive = p.size() >= 3 && p[1] == ':' && isSeparator(p[2], true);
  // "C:x" and "\x" are refused, since both still depend on a current folder or drive.
  return drive || (p.size() >= 2 && isSeparator(p[0], true) && isSeparator(p[1], true));
}

std::string joined(std::string dir, std::initializer_list<std::string_view> names, bool windows) {
  for (std::string_view name : names) {
    // A folder that already ends in a separator gets no second one: "/home/u/" and ".config" give
    // "/home/u/.config".
    if (!dir.empty() && !isSeparator(dir.back(), windows)) dir += windows ? '\\' : '/';
    dir += name;
  }
  return dir;
}

enum class Found { Nothing, File, Other };

Found find(const std::string& p) {
  struct stat st {};
  // ENOTDIR means that a parent in the path is a plain file, so nothing can be there either. Other
  // errors, such as a denied search, leave the question open and count as Other.
  if (stat(p.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? Found::Nothing : Found::Other;
  return S_ISREG(st.st_mode) ? Found::File : Found::Other;
}

// Every folder on the way to the file, as far as they can be made.
void makeFolders(const std::string& file) {
  // Starting at 1 skips the root's separator, and the last name has none after it, so the file
  // itself never becomes a folder. "/a/b/s.ini" makes "/a", then "/a/b".
  for (std::size_t i = 1; i < file.size(); ++i) {
    if (!isSeparator(file[i], kWindows) || isSeparator(file[i - 1], kWindows)) continue;
    const std::string folder = file.substr(0, i);
#if defined(_WIN32)
    _mkdir(folder.c_str());
#else
    // The result is ignored because folders that already exist fail here too; a real failure shows
    // when writeAll opens the file.
    mkdir(folder.c_str(), 0777);
#endif
  }
}

struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The whole file as bytes; nothing when it cannot be read to its end.
std::optional<std::string> readAll(const std::string& p) {
  std::unique_ptr<std::FILE, Closer> f(std::fopen(p.c_str(), "rb"));
  if (!f) return std::nullopt;
  std::string text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f.get())) text.append(buffer, n);
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  if (std::ferror(f.get())) return std::nullopt;
  return text;
}

bool writeAll(const std::string& p, const std::string& text) {
  std::FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first so that it runs even after a short write; it also flushes, which can be
  // where a full disk shows.
  return std::fclose(f) == 0 && written;
}

}  // namespace

std::optional<std::string> settingsPath(const Environment& env, bool windows) {
  auto from = [&](const char* name) -> std::optional<std::string> {
    const char* v = env(name);
    // Unset, empty and relative values count alike, so the caller falls through to its next
    // choice.
    if (!v || !*v || !isAbsolute(v, windows)) return std::nullopt;
    return std::string(v);
  };
  if (windows) {
    if (auto appData = from("APPDATA")) return joined(*appData, {"Kravalon", "settings.ini"}, true);
    return std::nullopt;
  }
  if (auto config = from("XDG_CONFIG_HOME")) return joined(*config, {"kravalon", "settings.ini"}, false);
  if (auto home = from("HOME")) return joined(*home, {".config", "kravalon", "settings.ini"}, false);
  return std::nullopt;
}

std::optional<std::string> settingsPath() {
  return settingsPath([](const char* name) { return std::getenv(name); }, kWindows);
}

Settings loadSettings(const std::optional<std::string>& file, const Complain& complain) {
  if (!file) {
    complain("kravalon: no place for the settings (no home folder); the defaults are used");
    return {};
  }
  const Found found = find(*file);
  if (found == Found::Nothing) {
    complain("kravalon: no settings yet in " + *file + "; the defaults are used");
    return {};
  }
  // Read as bytes; a folder or a file that fails half-way is no settings.
  std::optional<std::string> text;
  if (found == Found::File) text = readAll(*file);
  if (!text) {
    complain("kravalon: cannot read " + *file + "; the defaults are used");
    return {};
  }
  ReadSettings got = readSettings(*text);
  if (got.complaint)
    complain("kravalon: " + *file + " is damaged (" + *got.complaint + "); the defaults are used");
  return got.settings;
}

void saveSettings(const std::optional<std::string>& file, const Settings& s,
                  const Complain& complain) {
  if (!file) return;
  makeFolders(*file);
  if (!writeAll(*file, writeSettings(s)))
    complain("kravalon: cannot keep the settings in " + *file);
}

}  // namespace kravalon
