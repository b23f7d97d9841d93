// The game's script: every line the message line can show, numbered 0 to
// 310, with its speaker's colour, what it does to the game and which line
// follows it. TOkno::Text() is its only reader.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "form/element.h"
#include "form/rgb.h"
#include "game/engine/state.h"

namespace kravalon {

inline constexpr std::uint32_t kMessageCount = 311;

// The messages that handlers name; every other number stands only in the
// tables of questions, items and places, and in follow-ups.
enum MessageId : std::uint32_t {
  kWelcome = 0,             // at start-up, naming the game
  kReadTheStory = 1,        // a new game: read the intro
  kOwnOffice = 2,           // into the office from the intro
  kOfficeTrifles = 3,       // a look about the office
  kPlanBPlaces = 4,         // the plan of building B is shown
  kOfficeWithoutBust = 5,   // a look about the office once the bust is gone
  kNoReason = 22,           // no going into a place without a reason
  kNotOthersBook = 23,      // the cabinet without leave to take a book
  kTakeTheBook = 24,        // the cabinet with leave: TL2's book is taken
  kPlanAPlaces = 25,        // the plan of building A is shown
  kNotIntoTheCellar = 26,   // the cellar's photograph: he will not go down
  kNotIntoA2 = 27,          // A2's photograph: suicide, and without reason
  kNoMoneyForTheBufet = 28, // the refreshment stand's photograph, penniless
  kLeaveTheGymAlone = 29,   // the fitness room's photograph: Ploužek trains
  kNotTheNetworkYet = 30,   // classroom 16's photograph: another task first
  kCvrkNickname = 41,       // asks Cvrk, by his nickname until he objects
  kNoFireWithoutOil = 100,  // the lighter in A2 before the oil
  kLighterNoUse = 208,      // the lighter anywhere else
  kWhereIsCvrk = 231,       // the pupils, once Cvrk has gone
  kFire = 310,              // A2 goes up in flames
};

// Speakers' colours. The colour belongs to the message, not to the speaker
// alone (the janitor once speaks in silver), so each row names its colour.
inline constexpr Rgb kNarrator{80, 80, 80};
inline constexpr Rgb kSmidlova{128, 128, 0};    // olive
inline constexpr Rgb kBrumlavy{0, 0, 255};      // blue
inline constexpr Rgb kKvapa{0, 128, 0};         // green
inline constexpr Rgb kDrabus{128, 0, 0};        // maroon
inline constexpr Rgb kKlis{128, 0, 128};        // purple
inline constexpr Rgb kZblunk{255, 0, 0};        // red
inline constexpr Rgb kKulisek{0, 64, 64};
inline constexpr Rgb kCvrk{128, 128, 128};      // grey
inline constexpr Rgb kSkvor{0, 255, 0};         // lime
inline constexpr Rgb kRambal{250, 120, 20};
inline constexpr Rgb kProdavac{250, 120, 20};
inline constexpr Rgb kPlouzek{0, 0, 128};       // navy
inline constexpr Rgb kChrastova{0, 128, 128};   // teal
inline constexpr Rgb kSkolnik{255, 100, 180};
inline constexpr Rgb kSilver{192, 192, 192};    // the janitor once, the pupils
inline constexpr Rgb kBrzdely{128, 64, 0};

// One effect of a message. A move takes the player from one scene to
// another while the exchange runs; an exchange cut short skips its moves and
// keeps everything else.
struct Step {
  enum class Kind : std::uint8_t { Show, Hide, SetFlag, Move };
  Kind kind = Kind::Show;
  El element = El::Okno;  // shown or hidden; for a move, the scene entered
  El from = El::Okno;     // for a move, the scene left
  Flag flag = Flag::ChceBystu;
  std::int32_t place = 0;  // for a move, the place code entered
};

constexpr Step show(El e) { return {.kind = Step::Kind::Show, .element = e}; }
constexpr Step hide(El e) { return {.kind = Step::Kind::Hide, .element = e}; }
constexpr Step set(Flag f) { return {.kind = Step::Kind::SetFlag, .flag = f}; }
constexpr Step move(El from, El to, std::int32_t place) {
  return {.kind = Step::Kind::Move, .element = to, .from = from, .place = place};
}

struct Effects {
  std::array<Step, 3> steps{};
  std::uint8_t count = 0;
  constexpr Effects() = default;
  constexpr Effects(std::initializer_list<Step> list) {
    for (const Step& s : list) steps[count++] = s;
  }
  constexpr const Step* begin() const { return steps.data(); }
  constexpr const Step* end() const { return steps.data() + count; }
};

enum class TimerStep : std::uint8_t { None, Arm, Stop };

struct Message {
  std::optional<Rgb> colour;  // none: the player's own black
  const char* line = "";
  Effects effects{};
  TimerStep timer = TimerStep::None;
  std::uint32_t followUp = 0;  // meaningful only when timer is Arm
};

extern const std::array<Message, kMessageCount> kCatalogue;

// Message 41 is the one whose content depends on the state: the entry in
// kCatalogue is the rude nickname, used until Cvrk has once objected to it;
// this one is the polite form used afterwards.
extern const Message kMessage41Polite;

// Message n as the game shows it now; n must be below kMessageCount.
inline const Message& message(std::uint32_t n, const GameState& s) {
  return (n == kCvrkNickname && s[Flag::CvrkUrazen]) ? kMessage41Polite : kCatalogue[n];
}

}  // namespace kravalon
