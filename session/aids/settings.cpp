/*
 * Turns text into settings and settings back into text, touching no file itself. Reading goes down
 * the text line by line and stops at the first line it cannot take, handing back the defaults and
 * a complaint instead of half the settings. Writing uses only names and values that reading
 * accepts, so what was written reads back as the same settings.
 */
#include "session/aids/settings.h"

namespace kravalon {
namespace {

// Far more than the file ever holds: anything larger is not ours.
constexpr std::size_t kLongest = 4096;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

ReadSettings readSettings(std::string_view text) {
  ReadSettings out;
  auto damaged = [&](std::string why) {
    // Values from earlier lines are dropped as well: "pace=slow" above a bad second line still
    // ends at the normal pace.
    out.settings = Settings{};
    out.complaint = std::move(why);
    return out;
  };
  if (text.size() > kLongest) return damaged("too long to be the settings");
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    // Without another newline end is npos and substr takes the rest, so an unended last line
    // counts too.
    std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') continue;
    const std::size_t eq = line.find('=');
    const std::string at = "line " + std::to_string(number);
    if (eq == std::string_view::npos) return damaged(at + " is no name=value");
    const std::string_view name = trimmed(line.substr(0, eq)), value = trimmed(line.substr(eq + 1));
    if (name == "pace") {
      bool known = false;
      for (std::size_t i = 0; i < kPaceNames.size(); ++i)
        if (value == kPaceNames[i]) {
          // The position in kPaceNames is the enum's value: "slow" stands at 1, which is
          // Pace::Slow.
          out.settings.pace = static_cast<Pace>(i);
          known = true;
        }
      if (!known) return damaged(at + ": pace is normal, slow or click");
    } else if (name == "contrast") {
      if (value != "on" && value != "off") return damaged(at + ": contrast is on or off");
      out.settings.contrast = value == "on";
    } else if (name == "speak") {
      if (value != "on" && value != "off") return damaged(at + ": speak is on or off");
      out.settings.speak = value == "on";
    } else if (name == "reveal") {
      if (value != "on" && value != "off") return damaged(at + ": reveal is on or off");
      out.settings.reveal = value == "on";
    } else {
      return damaged(at + ": no setting of that name");
    }
  }
  return out;
}

std::string writeSettings(const Settings& s) {
  // Contrast and speak can be left out when off because reading starts from false for both.
  return "# Kravalon: the reading aids (F2, F4)\npace=" +
         std::string(kPaceNames[static_cast<std::size_t>(s.pace)]) + "\nreveal=" +
         (s.reveal ? "on" : "off") + "\n" + (s.contrast ? "contrast=on\n" : "") + (s.speak ? "speak=on\n" : "");
}

}  // namespace kravalon
