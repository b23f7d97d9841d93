// The few texts that belong to no element and no message: the window's
// title and the new game's Yes/No question with its buttons.
#pragma once

#include <array>
#include <cstdint>

namespace kravalon {

enum class Phrase : std::uint8_t { Title, NewGameQuestion, NewGameCaption, Yes, No, Count };

inline constexpr int kPhraseCount = static_cast<int>(Phrase::Count);

extern const std::array<const char*, kPhraseCount> kPhrasesCs;
extern const std::array<const char*, kPhraseCount> kPhrasesEn;

}  // namespace kravalon
