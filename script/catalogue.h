// The game's script: every line the message line can show, numbered 0 to
// 310, with its speaker's colour, what it does to the game and which line
// follows it. TOkno::Text() is its only reader.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "app/element.h"
#include "app/layout.h"

namespace kravalon {

inline constexpr std::uint32_t kMessageCount = 311;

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

enum class Flag : std::uint8_t {
  ChceBystu,
  SmiTridnici,
  BystaVzata,
  CvrkUrazen,
  OlejVylit,
  BulkaSnedena
};

struct Step {
  enum class Kind : std::uint8_t { Show, Hide, SetFlag, SetMisto };
  Kind kind = Kind::Show;
  El element = El::Okno;
  Flag flag = Flag::ChceBystu;
  std::int32_t misto = 0;
};

constexpr Step show(El e) { return {.kind = Step::Kind::Show, .element = e}; }
constexpr Step hide(El e) { return {.kind = Step::Kind::Hide, .element = e}; }
constexpr Step set(Flag f) { return {.kind = Step::Kind::SetFlag, .flag = f}; }
constexpr Step moveTo(std::int32_t misto) {
  return {.kind = Step::Kind::SetMisto, .misto = misto};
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

// Where a message's effects stand relative to its colour and its line. Only
// the four messages that move the player do anything but Normal, so that
// their line is already shown over the new place.
enum class Order : std::uint8_t {
  Normal,              // colour, line, effects
  EffectsFirst,        // effects, colour, line
  EffectsAfterColour,  // colour, effects, line
};

enum class TimerStep : std::uint8_t { None, Arm, Stop };

struct Message {
  std::optional<Rgb> colour;  // none: the player's own black
  const char* line = "";
  Effects effects{};
  Order order = Order::Normal;
  TimerStep timer = TimerStep::None;
  std::uint32_t followUp = 0;  // meaningful only when timer is Arm
};

extern const std::array<Message, kMessageCount> kCatalogue;

// Message 41 is the one whose content depends on the state: the entry in
// kCatalogue is the rude nickname, used until Cvrk has once objected to it;
// this one is the polite form used afterwards.
extern const Message kMessage41Polite;

}  // namespace kravalon
