// zlib's inflate over one whole stream in memory: the pictures drawn at build
// time and the distance table are carried deflated, and this is the one way
// they are read back.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kravalon {

class Inflater {
 public:
  explicit Inflater(std::span<const std::uint8_t> data);
  ~Inflater();
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Up to n bytes, and how many came: fewer only where the stream ends.
  // Nothing when it is damaged or the stored bytes run out first.
  std::optional<std::size_t> readSome(std::uint8_t* to, std::size_t n);
  // Exactly n bytes, or false.
  bool read(std::uint8_t* to, std::size_t n) { return readSome(to, n) == n; }
  // Whether the stream ends here with its checksum right.
  bool ends();

 private:
  z_stream z_{};
  bool open_ = false;
  bool ended_ = false;
};

// The whole stream; empty when it is damaged.
std::vector<std::uint8_t> inflated(std::span<const std::uint8_t> data);

}  // namespace kravalon
