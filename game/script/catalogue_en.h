// The script's lines in English, one per message number, and the polite
// form of message 41.
#pragma once

#include <array>

#include "game/script/catalogue.h"

namespace kravalon {

extern const std::array<const char*, kMessageCount> kLinesEn;
extern const char* const kMessage41PoliteEn;

}  // namespace kravalon
