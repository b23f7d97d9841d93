// Every text of the reading aids (help, history, hints, the notes a setting
// shows when it changes), one table per language, chosen by aidTexts() and
// by nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "form/element.h"
#include "form/lang.h"
#include "session/aids/focus.h"
#include "session/aids/look.h"
#include "game/world/places.h"

namespace kravalon::aid_text {

struct HelpLine {
  std::string_view keys;  // empty for a heading, a line of its own or a gap
  std::string_view what;
};
// The help comes in pages, each as many lines as the page has room for: the
// mouse and the aids first, then play by keys, and once a pad was used, its
// buttons.
inline constexpr std::size_t kHelpPages = 2;
using HelpPage = std::array<HelpLine, 16>;

// A pad's buttons as its maker names them, for the pad's help page: its keys
// are {gaps} of these names.
struct PadGlyphs {
  std::string_view a, b, x, y, lb, rb, start, back;
};

// A place as a sentence names it: where one is in it, where one goes to it,
// and what one clicks on the plan.
struct PlaceWords {
  std::string_view name;    // "bufet"
  std::string_view in;      // "v bufetu"
  std::string_view to;      // "do bufetu"
  std::string_view onPlan;  // "na bufet"
};

// Whom one meets in a place, in the cases a hint needs (a language without
// cases gives the same word thrice).
struct PersonWords {
  std::string_view genitive;      // zeptej se Kvapy
  std::string_view dative;        // dej Kvapovi
  std::string_view instrumental;  // zajdi za Kvapou
};

// The sentences, each with {gaps} the hint fills in: {in} {to} {plan}
// {gen} {dat} {ins} {item} {question} {button}.
struct CluePhrases {
  std::string_view notice, continueNotice, aboutPage, noGame, intro, introExact, ending, lost,
      box;
  std::string_view goTo, goToPerson, askHere, askPersonHere, giveHere, useHere, lookHere;
  std::string_view askExact, askPersonExact, giveExact, useExact, pressExact, pressBothExact;
  std::string_view listen, leaveToPlan, clickOnPlan, toOtherPlan;
  // Where on the plan a hot-spot is ({where}): by thirds, top row first,
  // left to right.
  std::array<std::string_view, 9> whereOnPlan;
  // A place named as the outlines write it on the plan ({label}), with its
  // third of the plan where that tells it from the others, else without.
  std::string_view clickLabelAt, clickLabel;
};

// What is said of the focus and of the world's events, for a player who
// plays by keys and listens.
struct FocusWords {
  std::array<std::string_view, static_cast<std::size_t>(Role::Count)> roles;  // in the order of Role
  std::string_view of, visited, nextLine, ticked, unticked;
  std::array<std::string_view, kItemCount> items;  // an item named on its own
  std::string_view itemIn, itemOut;                 // {item} came into the strip, left it
};

struct AidTexts {
  // Help.
  std::string_view helpTitle;
  std::array<HelpPage, kHelpPages> help;
  HelpPage padHelp;
  std::array<PadGlyphs, 4> pads;  // in the order of PadKind
  // Settings and their notes.
  std::array<std::string_view, 3> paceNotes;  // normal, slow, click
  std::string_view revealOn, revealOff, contrastOn, contrastOff, speakOn, speakOff;
  // History; `historyOf` joins the lines in view to their count: "1–20 z 45".
  std::string_view historyTitle, historyEmpty, historyKeys, historyOf;
  // Who says a line that names no speaker of its own.
  std::string_view player, narrator;
  // What the page's picture is called while no place is shown.
  std::string_view gameName, noticeName, introName, aboutName, endingName;
  // Hints.
  std::string_view clueTitle, clueAgain;
  std::array<PlaceWords, kPlaces.size()> places;  // in the order of kPlaces
  PlaceWords planA, planB;            // in: "na plánu budovy A"
  std::array<std::optional<PersonWords>, kPlaces.size()> people;  // nobody in the empty places
  PersonWords pupils;                 // in the laboratories once Cvrk is gone
  std::array<std::string_view, kItemCount> items;  // as handed over, in the strip's order
  CluePhrases phrases;
  // What the outlines (F4) write beside each hot-spot of the plans: the
  // place codes 2 to 18, then the arrows to the plans of building A and B.
  std::array<std::string_view, 17> placeLabels;
  std::string_view arrowToA, arrowToB;
  FocusWords focus;
};

const AidTexts& aidTexts(Lang lang);
// A phrase with its {gaps} filled by name; a gap of no name given is left
// out.
using Gap = std::pair<std::string_view, std::string_view>;
std::string fillGaps(std::string_view phrase, std::span<const Gap> named);
// The help's pages as the look has them, and one of them.
int helpPages(const AidsLook& look);
const HelpPage& helpPage(const AidTexts& t, int page);
// A line's keys as the help shows them, a pad's with its buttons' names.
std::string helpKeys(const AidTexts& t, const AidsLook& look, const HelpLine& h);
// A line of the help as it is read out: "F1: this help".
std::string helpWords(const AidTexts& t, const AidsLook& look, const HelpLine& h);

// Every text of a table, field by field in the order they are declared, the
// same in each language; a phrase comes with its {gaps}.
void forEachText(const AidTexts& t, const std::function<void(std::string_view)>& f);

// For the places and the two plans.
std::optional<PlaceWords> placeWords(Lang lang, std::int32_t code);
std::optional<PersonWords> personAt(Lang lang, std::int32_t code, bool cvrkGone);
// What the outlines write beside a hot-spot of a plan; nothing for any other
// element.
std::optional<std::string_view> planLabel(Lang lang, El spot);
// An item as what one hands over; empty for anything else.
std::string_view itemWords(Lang lang, El item);

}  // namespace kravalon::aid_text
