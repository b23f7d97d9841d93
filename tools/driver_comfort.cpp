// The driver's commands for the reading aids: the pace, the outlines, the
// history and the hint. The first of them also makes `state` tell the pace
// and the outlines; until then every answer is as it always was.
#include <string>

#include "tools/driver.h"

namespace kravalon {
namespace {

constexpr const char* kPaceNames[] = {"normal", "slow", "click"};

std::string failure(std::string_view why) {
  return R"({"ok":false,"error":)" + Driver::quote(why) + "}";
}

const std::string kOk = R"({"ok":true})";

}  // namespace

std::string Driver::cmdPace(const Words& w) {
  for (std::size_t i = 0; i < std::size(kPaceNames); ++i)
    if (w[1] == kPaceNames[i]) {
      aidsTouched_ = true;
      Settings s = ui().settings();
      s.pace = static_cast<Pace>(i);
      ui().setSettings(s);
      return kOk;
    }
  return failure("pace normal, slow or click");
}

std::string Driver::cmdReveal(const Words& w) {
  if (w[1] != "on" && w[1] != "off") return failure("reveal on or off");
  aidsTouched_ = true;
  Settings s = ui().settings();
  s.reveal = w[1] == "on";
  ui().setSettings(s);
  return kOk;
}

std::string Driver::cmdHistory(const Words&) {
  aidsTouched_ = true;
  std::string out = R"({"history":[)";
  bool first = true;
  for (const ShownLine& l : ui().history()) {
    const Spoken s = spoken(l);
    if (!first) out += ',';
    first = false;
    out += R"({"speaker":)" + quote(s.speaker) + R"(,"text":)" + quote(s.text) +
           R"(,"colour":[)" + std::to_string(l.colour.r) + "," + std::to_string(l.colour.g) + "," +
           std::to_string(l.colour.b) + "]}";
  }
  return out + "]}";
}

// As the player asks with F5: the hint box shows the text; asked again in
// the same state, the exact action too.
std::string Driver::cmdHint(const Words&) {
  aidsTouched_ = true;
  const Hint h = ui().askHint();
  return R"({"hint":)" + quote(h.text) + R"(,"next":)" + (h.next ? quote(*h.next) : "null") + "}";
}

void Driver::addComfortState(std::string& fields) const {
  if (!aidsTouched_) return;
  const Settings& s = session_.ui().settings();
  fields.pop_back();  // the closing brace
  fields += R"(,"pace":")" + std::string(kPaceNames[static_cast<int>(s.pace)]) +
            R"(","reveal":)" + (s.reveal ? "true" : "false") + "}";
}

}  // namespace kravalon
