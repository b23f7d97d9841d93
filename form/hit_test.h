#pragma once

#include <optional>

#include "form/element.h"
#include "form/window_model.h"

namespace kravalon {

// The element the mouse is over: the topmost shown element containing the
// point, searched back to front with each container's children before the
// container itself. Nothing when only the window's own background is there.
std::optional<El> elementAt(const WindowModel& w, int x, int y);

// Whether a click or press could act on e now: it has a handler, it is shown,
// and a click at its centre reaches it (the message line only while an
// exchange runs, as a click there skips to the next line).
bool active(const WindowModel& w, El e);

}  // namespace kravalon
