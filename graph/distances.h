// How far every state a player can reach is from the nearest ending, in
// the effort of its actions (graph/moves.h), without a new game: made once by the explorer and built into the
// program, so the game never walks its whole state graph while it runs.
//
// Stored as: "KRD2", the number of states (4 bytes, little-endian), the
// states' keys (6 bytes each, ascending) byte by byte: every key's lowest
// byte, then every key's next, up to the highest; then each state's
// distance (1 byte), in the same order. Sorted keys share their high bytes,
// so stored a byte at a time they pack to a quarter of what whole keys do.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace kravalon {

class DistanceTable {
 public:
  // An empty table when the bytes are not one.
  explicit DistanceTable(std::span<const std::uint8_t> stored);

  std::optional<int> distance(std::uint64_t key) const;
  std::size_t size() const { return count_; }

  // The stored form of (key, distance) pairs; a key given twice keeps the
  // nearer distance.
  static std::vector<std::uint8_t> pack(std::vector<std::pair<std::uint64_t, int>> distances);

 private:
  std::uint64_t keyAt(std::size_t i) const;

  std::span<const std::uint8_t> keys_;
  std::span<const std::uint8_t> distances_;
  std::size_t count_ = 0;
};

}  // namespace kravalon
