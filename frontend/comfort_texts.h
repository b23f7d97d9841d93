// Every Czech text of the reading aids (help, history, hints, the notes a
// setting shows when it changes), in one table of its own, so that the
// aids can be given another language by giving this file another table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "form/element.h"

namespace kravalon::comfort_text {

// [SECTION] Help ------------------------------------------------------------

struct HelpLine {
  std::string_view keys;  // empty for a heading or a line of its own
  std::string_view what;
};
extern const std::string_view kHelpTitle;
extern const std::array<HelpLine, 16> kHelp;

// [SECTION] Settings and their notes ----------------------------------------

extern const std::array<std::string_view, 3> kPaceNotes;  // normal, slow, click
extern const std::string_view kRevealOn, kRevealOff;

// [SECTION] History ---------------------------------------------------------

extern const std::string_view kHistoryTitle, kHistoryEmpty, kHistoryKeys;
// Who says a line that names no speaker of its own.
extern const std::string_view kPlayer, kNarrator;

// [SECTION] Read aloud ------------------------------------------------------

// What the page's picture is called while no place is shown.
extern const std::string_view kGameName, kNoticeName, kIntroName, kAboutName, kEndingName;

// [SECTION] Hints -----------------------------------------------------------

extern const std::string_view kHintTitle, kHintAgain;

// A place as a sentence names it: where one is in it, where one goes to it,
// and what one clicks on the plan.
struct PlaceWords {
  std::string_view name;    // "bufet"
  std::string_view in;      // "v bufetu"
  std::string_view to;      // "do bufetu"
  std::string_view onPlan;  // "na bufet"
};
// For the place codes 2 to 18, and the two plans (in: "na plánu budovy A").
std::optional<PlaceWords> placeWords(std::int32_t code);

// Whom one meets in a place, in the cases a hint needs.
struct PersonWords {
  std::string_view genitive;      // zeptej se Kvapy
  std::string_view dative;        // dej Kvapovi
  std::string_view instrumental;  // zajdi za Kvapou
};
// Nobody in the empty places; the pupils in the laboratories once Cvrk is gone.
std::optional<PersonWords> personAt(std::int32_t code, bool cvrkGone);

// An item as what one hands over (accusative).
std::string_view itemWords(El item);

// The sentences, each with {gaps} the hint fills in: {in} {to} {plan}
// {gen} {dat} {ins} {item} {question} {button}.
struct HintPhrases {
  std::string_view notice, continueNotice, aboutPage, noGame, intro, introExact, ending, lost,
      box;
  std::string_view goTo, goToPerson, askHere, askPersonHere, giveHere, useHere, lookHere;
  std::string_view askExact, askPersonExact, giveExact, useExact, pressExact, pressBothExact;
  std::string_view listen, leaveToPlan, clickOnPlan, toOtherPlan;
  // Where on the plan a hot-spot is ({where}): by thirds, top row first,
  // left to right.
  std::array<std::string_view, 9> whereOnPlan;
};
extern const HintPhrases kHintPhrases;

}  // namespace kravalon::comfort_text
