#include "platform/speech_follow.h"

#include <algorithm>
#include <string_view>

#include "game/script/texts.h"

namespace kravalon {

void SpeechFollow::look(const Session& session) {
  const Lang lang = session.lang();
  const UiState& ui = session.ui().state();
  if (lang_ && *lang_ != lang) speech_.setLang(lang);
  lang_ = lang;

  // "Kravalon: bufet" is the picture's label; the listener is told "bufet".
  if (std::string picture = session.pictureName(); picture != picture_) {
    picture_ = std::move(picture);
    std::string_view name = picture_;
    if (std::size_t colon = name.find(": "); colon != std::string_view::npos)
      name.remove_prefix(colon + 2);
    speech_.say(name, Said::Message);
  }

  std::string focused;
  if (ui.focused) focused = text(lang, captionText(*ui.focused));
  std::vector<std::string> lines;
  const std::string all = session.aloud();
  for (std::size_t at = 0; at < all.size();) {
    std::size_t end = std::min(all.find('\n', at), all.size());
    lines.emplace_back(all, at, end - at);
    at = end + 1;
  }
  for (const std::string& line : lines) {
    if (std::find(shown_.begin(), shown_.end(), line) != shown_.end()) continue;
    const bool focus = line == focused || (ui.tooltip && line == ui.tooltip->text);
    speech_.say(line, focus ? Said::Focus : Said::Message);
  }
  shown_ = std::move(lines);
}

}  // namespace kravalon
