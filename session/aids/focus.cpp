#include "session/aids/focus.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "form/hit_test.h"
#include "form/layout.h"
#include "game/script/texts.h"
#include "game/world/places.h"
#include "session/aids/texts.h"

namespace kravalon {
namespace {

// The order's five groups, as the table in focus.h numbers them.
int groupOf(const Stop& s) {
  if (isAncestor(El::Plocha, s.element)) return 0;  // the intro's button too
  switch (s.role) {
    case Role::Photograph:
    case Role::Door:
    case Role::WayAcross: return 0;
    case Role::Line: return 1;
    case Role::Question: return 2;
    case Role::Item: return 3;
    case Role::Button:
    case Role::CheckBox:
    case Role::Count: break;
  }
  return 4;
}

Role roleOf(El e) {
  if (e == El::Texty) return Role::Line;
  if (isQuestion(e)) return Role::Question;
  if (isItem(e)) return Role::Item;
  if (def(e).press != Handler::None) return Role::Photograph;
  if (codeOfHotSpot(e)) return Role::Door;
  if (e == El::NaPlanA || e == El::NaPlanB) return Role::WayAcross;
  return Role::Button;  // the intro's, the top bar's
}

// The place a photograph shows.
std::optional<std::int32_t> placeOfPicture(El e) {
  for (const Place& p : kPlaces)
    if (p.picture == e || (p.code == kCabinet && e == El::KastlikB)) return p.code;
  return std::nullopt;
}

struct Centre {
  int x, y;
};
Centre centreOf(El e) {
  const Rect r = windowRect(e);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

bool playFocus(const WindowModel& w) { return !w.showing(El::VAROVANI) && !w.showing(El::OHre); }

void focusOrder(const WindowModel& w, std::vector<Stop>& out) {
  out.clear();
  if (!playFocus(w)) return;
  for (const ElementDef& d : kLayout)
    if (active(w, d.id)) out.push_back({d.id, roleOf(d.id)});
  // Reading order inside each group: top to bottom, then left to right; the
  // way across closes the plan's doors.
  auto before = [](const Stop& a, const Stop& b) {
    if (groupOf(a) != groupOf(b)) return groupOf(a) < groupOf(b);
    if ((a.role == Role::WayAcross) != (b.role == Role::WayAcross)) return b.role == Role::WayAcross;
    const Rect ra = windowRect(a.element), rb = windowRect(b.element);
    if (a.role == Role::Item || a.role == Role::Button) return ra.x < rb.x;
    return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
  };
  // Sorted by insertion, which keeps equals in layout order as a stable
  // sort would: for the few dozen stops a window has, the library's stable
  // sort only weighs kilobytes more in the web page's program.
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

std::vector<El> pageFocusOrder(const WindowModel& w) {
  // Only one of the two pages stands at a time, and its orders are few: the
  // notice's button is 0, its check boxes 1 to 4.
  constexpr int kLastTabOrder = 4;
  std::vector<El> stops;
  for (int order = 0; order <= kLastTabOrder; ++order)
    for (const ElementDef& d : kLayout) {
      const bool control = d.kind == Kind::PushButton || d.kind == Kind::CheckBox;
      if (d.tabOrder == order && control && w.showing(d.id)) stops.push_back(d.id);
    }
  return stops;
}

std::optional<El> nearestToward(const std::vector<Stop>& stops, El from, Direction d) {
  const Centre c = centreOf(from);
  std::optional<El> best;
  long bestScore = std::numeric_limits<long>::max();
  for (const Stop& s : stops) {
    if (s.element == from) continue;
    const Centre o = centreOf(s.element);
    const int dx = o.x - c.x, dy = o.y - c.y;
    // How far along the direction, and how far off it; only what lies ahead.
    int along = 0, across = 0;
    switch (d) {
      case Direction::Up: along = -dy, across = dx; break;
      case Direction::Down: along = dy, across = dx; break;
      case Direction::Left: along = -dx, across = dy; break;
      case Direction::Right: along = dx, across = dy; break;
    }
    if (along <= 0) continue;
    // Straying sideways costs twice as much as going on, so the next one in
    // line wins over a nearer one off to the side.
    const long score = static_cast<long>(along) * along + 4L * across * across;
    if (score < bestScore) {
      bestScore = score;
      best = s.element;
    }
  }
  return best;
}

std::string stopWords(Lang lang, const Stop& stop, std::size_t position, std::size_t count,
                      bool marked) {
  const aid_text::AidTexts& t = aid_text::aidTexts(lang);
  const aid_text::FocusWords& f = t.focus;
  const El e = stop.element;
  std::string_view name;
  switch (stop.role) {
    case Role::Photograph:
      if (auto code = placeOfPicture(e)) name = aid_text::placeWords(lang, *code)->name;
      break;
    case Role::Door: name = aid_text::placeWords(lang, *codeOfHotSpot(e))->name; break;
    case Role::WayAcross:
      name = aid_text::placeWords(lang, e == El::NaPlanA ? kPlanA : kPlanB)->name;
      break;
    case Role::Line: name = f.nextLine; break;
    case Role::Item: name = f.items[itemIndex(e)]; break;
    case Role::Question:
    case Role::Button:
    case Role::CheckBox:
    case Role::Count: name = text(lang, captionText(e)); break;
  }
  std::string out(name);
  out += ", ";
  out += f.roles[static_cast<std::size_t>(stop.role)];
  if (stop.role == Role::CheckBox) out += ", " + std::string(marked ? f.ticked : f.unticked);
  out += ", " + std::to_string(position) + " " + std::string(f.of) + " " + std::to_string(count);
  if (marked && stop.role != Role::CheckBox) out += ", " + std::string(f.visited);
  return out;
}

}  // namespace kravalon
