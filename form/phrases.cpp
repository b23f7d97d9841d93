/*
 * Holds the Czech set of phrases by position, so rows must keep the order of Phrase.
 */
#include "form/phrases.h"

namespace kravalon {

const std::array<const char*, kPhraseCount> kPhrasesCs = std::to_array<const char*>({
    "the Kravalon at Secondary Technical School",
    "Opravdu chceš začít novou hru? Zruší se tím předchozí postup!",
    "Jsi si jistý?",
    "Ano",
    "Ne",
});

}  // namespace kravalon
