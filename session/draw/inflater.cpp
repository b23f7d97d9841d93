/*
 * Unpacks a zlib stream straight from the caller's bytes, which must outlive the reader;
 * inflated() loops over readSome() and then has ends() confirm the finish.
 */
#include "session/draw/inflater.h"

#include <limits>

namespace kravalon {

Inflater::Inflater(std::span<const std::uint8_t> data) {
  z_.next_in = const_cast<Bytef*>(data.data());  // zlib never writes through it
  z_.avail_in = static_cast<uInt>(data.size());
  // A size beyond uInt was cut short by the cast above, so that stream stays unopened and reads
  // give nothing.
  open_ = data.size() <= std::numeric_limits<uInt>::max() && inflateInit(&z_) == Z_OK;
}

Inflater::~Inflater() {
  if (open_) inflateEnd(&z_);
}

std::optional<std::size_t> Inflater::readSome(std::uint8_t* to, std::size_t n) {
  if (!open_) return std::nullopt;
  if (ended_) return 0;
  z_.next_out = to;
  z_.avail_out = static_cast<uInt>(n);
  while (z_.avail_out > 0) {
    const int r = inflate(&z_, Z_NO_FLUSH);
    if (r == Z_STREAM_END) {
      ended_ = true;
      break;
    }
    if (r != Z_OK) return std::nullopt;  // damaged, or the stored bytes ran out
  }
  return n - z_.avail_out;
}

// A read that exactly fills its buffer may stop before the checksum, so this offers one spare
// byte, which must stay unused.
bool Inflater::ends() {
  if (!open_ || ended_) return open_;
  std::uint8_t extra;
  z_.next_out = &extra;
  z_.avail_out = 1;
  return inflate(&z_, Z_FINISH) == Z_STREAM_END && z_.avail_out == 1;
}

std::vector<std::uint8_t> inflated(std::span<const std::uint8_t> data) {
  constexpr std::size_t kStep = 64 * 1024;
  Inflater in(data);
  std::vector<std::uint8_t> out;
  for (;;) {
    const std::size_t done = out.size();
    out.resize(done + kStep);
    const auto got = in.readSome(out.data() + done, kStep);
    if (!got) return {};
    out.resize(done + *got);
    // Exactly 65536 bytes take a second round, which gets 0 and stops.
    if (*got < kStep) break;
  }
  if (!in.ends()) return {};
  return out;
}

}  // namespace kravalon
