/*
 * Finds the topmost shown element under a point by walking each container's children from last to
 * first, and uses the same search to tell whether a click could reach an element.
 */
#include "form/hit_test.h"

#include "form/layout.h"

namespace kravalon {
namespace {

std::optional<El> childAt(const WindowModel& w, El container, int x, int y) {
  auto [first, last] = childrenOf(container);
  for (int i = last - 1; i >= first; --i) {
    El e = static_cast<El>(i);
    const ElementDef& d = def(e);
    if (d.parent != container || d.kind == Kind::Timer || !w.visible(e)) continue;
    if (!d.rect.contains(x, y)) continue;
    // Rectangles count from the parent's corner, so the point is shifted: (10, 30) in the window
    // is (10, 5) inside Plocha, which stands at (0, 25).
    if (auto inner = childAt(w, e, x - d.rect.x, y - d.rect.y)) return inner;
    return e;
  }
  return std::nullopt;
}

}  // namespace

std::optional<El> elementAt(const WindowModel& w, int x, int y) {
  if (!def(El::Okno).rect.contains(x, y)) return std::nullopt;
  return childAt(w, El::Okno, x, y);
}

bool active(const WindowModel& w, El e) {
  const ElementDef& d = def(e);
  if (d.click == Handler::None && d.press == Handler::None) return false;
  if (e == El::Texty && !w.timerEnabled()) return false;
  if (!w.showing(e)) return false;
  const Rect r = windowRect(e);
  return elementAt(w, r.x + r.w / 2, r.y + r.h / 2) == e;
}

}  // namespace kravalon
