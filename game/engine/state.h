// The game state: where the player is, the line an exchange has pending, the
// ticks counted towards it, and the six story flags. Plain data: the resets,
// the explorer, the soak and the driver loop over it rather than list it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kravalon {

enum class Flag : std::uint8_t {
  ChceBystu,     // Kvapa wants the bust
  SmiTridnici,   // the deputy head allows taking TL2's class book
  BystaVzata,    // the bust has left the office
  CvrkUrazen,    // Cvrk has objected to his nickname
  OlejVylit,     // A2 is soaked in oil
  BulkaSnedena,  // Cvrk has eaten the roll and gone
  Count
};

inline constexpr std::size_t kFlagCount = static_cast<std::size_t>(Flag::Count);

inline constexpr auto kFlagNames = std::to_array<std::string_view>(
    {"ChceBystu", "SmiTridnici", "BystaVzata", "CvrkUrazen", "OlejVylit", "BulkaSnedena"});
static_assert(kFlagNames.size() == kFlagCount, "one name per flag, in the order of Flag");

// Place codes. Every other code from 2 to 18 is a place (world/places.h).
inline constexpr std::int32_t kNoGame = 0;  // before the first new game
inline constexpr std::int32_t kIntro = 1;   // the intro story
inline constexpr std::int32_t kOffice = 2;  // the player's own office
inline constexpr std::int32_t kLaboratories = 11;  // Cvrk's, until he has eaten
inline constexpr std::int32_t kA2 = 12;
inline constexpr std::int32_t kCabinet = 18;  // the class-book cabinet
inline constexpr std::int32_t kPlanB = -1;
inline constexpr std::int32_t kPlanA = -2;

struct GameState {
  std::int32_t Misto = kNoGame;
  std::uint32_t DalsiText = 0;  // the pending follow-up
  std::int32_t Tiky = 0;        // ticks counted towards it
  std::array<bool, kFlagCount> flags{};

  bool& operator[](Flag f) { return flags[static_cast<std::size_t>(f)]; }
  bool operator[](Flag f) const { return flags[static_cast<std::size_t>(f)]; }
  bool operator==(const GameState&) const = default;
};

}  // namespace kravalon
