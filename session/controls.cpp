// What the keys reach, as controls of their own for a page that offers them
// to a screen reader: in play the focus order's stops, on the notice and the
// about page their controls, over everything the Yes/No box's two buttons.
// The page keeps them in step with the focus both ways: its reader moves
// the game's focus through focusElement(), and the game's own moves show in
// focusedControl().
#include <algorithm>
#include <vector>

#include "form/layout.h"
#include "game/script/texts.h"
#include "game/world/places.h"
#include "session/ui.h"

namespace kravalon {
namespace {

// The box's buttons go by the names the driver gives them.
constexpr std::string_view kYes = "Ano", kNo = "Ne";

}  // namespace

void Ui::controls(std::vector<Control>& out) const {
  out.clear();
  const Lang lang = game_.okno.lang();
  if (state_.box.up) {
    out.push_back({std::string(kYes), std::string(text(lang, phraseText(Phrase::Yes)))});
    out.push_back({std::string(kNo), std::string(text(lang, phraseText(Phrase::No)))});
    return;
  }
  if (!playFocus(game_.okno)) {
    for (El e : controlOrder()) {
      const bool box = def(e).kind == Kind::CheckBox;
      out.push_back({std::string(nameOf(e)), std::string(text(lang, captionText(e))), box,
                     box && game_.okno.checked(e)});
    }
    return;
  }
  std::vector<Stop> stops;
  focusOrder(game_.okno, stops);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const auto code = codeOfHotSpot(stops[i].element);
    const bool visited = code && state_.aids.visited[static_cast<std::size_t>(*code)];
    out.push_back({std::string(nameOf(stops[i].element)),
                   stopWords(lang, stops[i], i + 1, stops.size(), visited)});
  }
}

std::optional<std::string_view> Ui::focusedControl() const {
  if (state_.box.up) return state_.box.focus == BoxButton::Yes ? kYes : kNo;
  if (!state_.focused) return std::nullopt;
  return nameOf(*state_.focused);
}

bool Ui::focusElement(std::string_view element) {
  bool found = false;
  if (state_.box.up) {
    if (element == kYes || element == kNo) {
      found = true;
      const BoxButton b = element == kYes ? BoxButton::Yes : BoxButton::No;
      if (state_.box.focus != b) {
        state_.box.focus = b;
        sayBoxFocus();
      }
    }
  } else if (const auto e = elementNamed(element); e && !playFocus(game_.okno)) {
    const std::vector<El> stops = controlOrder();
    found = std::find(stops.begin(), stops.end(), *e) != stops.end();
    if (found && state_.focused != e) {
      state_.focused = e;
      sayControlFocus();
    }
  } else if (e) {
    focusOrder(game_.okno, stops_);
    for (std::size_t i = 0; i < stops_.size() && !found; ++i) {
      if (stops_[i].element != *e) continue;
      found = true;
      // Already there and shown: nothing new to say.
      if (state_.focused != e || !state_.focusShown || !keysInPlay_) focusOn(i);
    }
  }
  settle();
  return found;
}

}  // namespace kravalon
