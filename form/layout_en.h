// The window's own texts in English: every caption and hint that the stored
// layout gives in Czech, by element, and the phrases that belong to none.
#pragma once

#include <array>

#include "form/element.h"

namespace kravalon {

struct ElementTexts {
  El id = El::Okno;
  const char* caption = "";
  const char* hint = "";
};

// Indexed by El; an element without a text has empty ones.
extern const std::array<ElementTexts, kElementCount> kLayoutEn;

}  // namespace kravalon
