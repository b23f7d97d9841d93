/*
 * Packs state keys and distances into one byte block, and looks keys up in it without unpacking.
 * The constructor sets its views only once the header and the size agree, and distance then
 * searches by halves over keyAt. The views own nothing, so the stored bytes must outlive the
 * table.
 */
#include "graph/distances.h"

#include <algorithm>

namespace kravalon {
namespace {

constexpr std::uint8_t kMagic[4] = {'K', 'R', 'D', '2'};
constexpr std::size_t kKeyBytes = 6;
constexpr std::size_t kHeader = 8;

}  // namespace

DistanceTable::DistanceTable(std::span<const std::uint8_t> stored) {
  if (stored.size() < kHeader || !std::equal(kMagic, kMagic + 4, stored.begin())) return;
  std::size_t n = 0;
  for (int i = 0; i < 4; ++i) n |= std::size_t{stored[4 + static_cast<std::size_t>(i)]} << (8 * i);
  // Dividing first keeps a huge n from overflowing the product; two states take 8 + 2 * 7 = 22
  // bytes.
  if ((stored.size() - kHeader) / (kKeyBytes + 1) < n || stored.size() != kHeader + n * (kKeyBytes + 1))
    return;
  count_ = n;
  keys_ = stored.subspan(kHeader, n * kKeyBytes);
  distances_ = stored.subspan(kHeader + n * kKeyBytes, n);
}

std::uint64_t DistanceTable::keyAt(std::size_t i) const {
  std::uint64_t k = 0;
  // With 3 keys, key 1 has its bytes at 1, 4, 7, 10, 13 and 16.
  for (std::size_t b = 0; b < kKeyBytes; ++b) k |= std::uint64_t{keys_[b * count_ + i]} << (8 * b);
  return k;
}

std::optional<int> DistanceTable::distance(std::uint64_t key) const {
  std::size_t lo = 0, hi = count_;
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    if (keyAt(mid) < key)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo == count_ || keyAt(lo) != key) return std::nullopt;
  return distances_[lo];
}

std::vector<std::uint8_t> DistanceTable::pack(std::vector<std::pair<std::uint64_t, int>> d) {
  // Pairs sort by key, then by distance, so unique keeps the nearest of equal keys.
  std::sort(d.begin(), d.end());
  d.erase(std::unique(d.begin(), d.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
          d.end());
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(d.size() >> (8 * i)));
  for (std::size_t b = 0; b < kKeyBytes; ++b)
    for (const auto& [key, _] : d) out.push_back(static_cast<std::uint8_t>(key >> (8 * b)));
  for (const auto& [_, dist] : d) out.push_back(static_cast<std::uint8_t>(std::min(dist, 255)));
  return out;
}

}  // namespace kravalon
