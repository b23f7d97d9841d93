#include "session/draw/pictures.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "form/window_model.h"
#include "session/draw/inflater.h"

namespace kravalon {
namespace {

// No picture of ours comes near this; it only keeps a corrupt header from
// asking for gigabytes.
constexpr int kMaxSide = 4096;

// A progressive file may repeat a scan as often as it likes, and every scan
// walks the whole picture: a few hundred kilobytes of empty scans over a
// 4096x4096 frame kept the decoder busy for well over ten seconds. Real
// encoders write a dozen scans or so.
constexpr int kMaxScans = 100;

// libjpeg's own error handler ends the process; ours jumps back out of the
// decoder so the picture is simply left empty.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf escape;
};

[[noreturn]] void errorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->escape, 1);
}

// libjpeg reports progress after every row of blocks and every new scan,
// which is where a file with too many scans is cut short.
void limitScans(j_common_ptr cinfo) {
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
    errorExit(cinfo);
}

void quiet(j_common_ptr) {}

std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}
std::uint16_t le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// libjpeg-turbo can write each pixel as four bytes in the order it is told;
// read as a 32-bit word, BGRX on a little-endian machine (XRGB on a big-endian
// one) is 0xXXRRGGBB, the layout of the frame, so the rows need no repacking.
constexpr J_COLOR_SPACE kFrameLayout =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Reuses the buffer of whatever was decoded into it before; only what it
// grows by gets cleared, and every pixel is written anyway.
void resize(Bitmap& b, int width, int height) {
  b.width = width;
  b.height = height;
  b.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

// Everything in here must survive a longjmp out of libjpeg: it has no local
// with a destructor (the jump would skip it and leak) and changes no local it
// reads after the jump. The row pointers come from libjpeg's own pool so
// jpeg_destroy_decompress frees them whichever way we leave.
bool readJpeg(jpeg_decompress_struct& cinfo, ErrorManager& err, jpeg_progress_mgr& progress,
              std::span<const std::uint8_t> data, Bitmap& out) {
  if (setjmp(err.escape)) return false;
  jpeg_create_decompress(&cinfo);
  progress.progress_monitor = limitScans;
  cinfo.progress = &progress;  // after create, which clears it
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
      static_cast<int>(cinfo.image_width) > kMaxSide ||
      static_cast<int>(cinfo.image_height) > kMaxSide)
    return false;
  cinfo.out_color_space = kFrameLayout;
  // The best the decoder offers: exact integer IDCT, smooth upsampling.
  cinfo.dct_method = JDCT_ISLOW;
  cinfo.do_fancy_upsampling = TRUE;
  cinfo.do_block_smoothing = TRUE;
  jpeg_start_decompress(&cinfo);
  const JDIMENSION height = cinfo.output_height;
  resize(out, static_cast<int>(cinfo.output_width), static_cast<int>(height));
  // Straight into the picture's own rows, as many at a time as libjpeg likes.
  const auto rows = static_cast<JSAMPARRAY>((*cinfo.mem->alloc_small)(
      reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, height * sizeof(JSAMPROW)));
  for (JDIMENSION y = 0; y < height; ++y)
    rows[y] = reinterpret_cast<JSAMPROW>(&out.pixels[std::size_t{y} * cinfo.output_width]);
  while (cinfo.output_scanline < height)
    if (jpeg_read_scanlines(&cinfo, rows + cinfo.output_scanline,
                            height - cinfo.output_scanline) == 0)
      return false;  // only a suspending source stops early, and ours never does
  jpeg_finish_decompress(&cinfo);
  return true;
}

constexpr std::size_t kBmpHeaders = 14 + 40;

struct BmpLayout {
  int width = 0, height = 0;
  bool bottomUp = true;
  std::size_t offset = 0;  // of the pixel data in the file
  std::size_t stride = 0;  // bytes a stored row takes, padding included
};

// From the file header and the info header.
std::optional<BmpLayout> bmpLayout(const std::uint8_t* headers) {
  if (headers[0] != 'B' || headers[1] != 'M') return std::nullopt;
  const std::uint8_t* info = headers + 14;
  const std::int32_t width = static_cast<std::int32_t>(le32(info + 4));
  const std::int32_t rawHeight = static_cast<std::int32_t>(le32(info + 8));
  if (le32(info) < 40 || le16(info + 12) != 1 || le16(info + 14) != 24 || le32(info + 16) != 0)
    return std::nullopt;  // only uncompressed 24-bit pictures are stored
  if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide ||
      rawHeight > kMaxSide)
    return std::nullopt;
  BmpLayout l;
  l.width = width;
  l.bottomUp = rawHeight > 0;
  l.height = l.bottomUp ? rawHeight : -rawHeight;
  l.offset = le32(headers + 10);
  l.stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (l.offset < kBmpHeaders) return std::nullopt;
  return l;
}

// The n-th row in the file's order, blue first, into its row of the picture.
void storeRow(const BmpLayout& l, int n, const std::uint8_t* src, Bitmap& out) {
  const int y = l.bottomUp ? l.height - 1 - n : n;
  std::uint32_t* dst = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.width)];
  for (int x = 0; x < l.width; ++x, src += 3)
    dst[x] = 0xFF000000u | std::uint32_t{src[2]} << 16 | std::uint32_t{src[1]} << 8 | src[0];
}

bool readPackedBmp(std::span<const std::uint8_t> data, Bitmap& out) {
  Inflater in(data);
  std::uint8_t headers[kBmpHeaders];
  if (!in.read(headers, kBmpHeaders)) return false;
  const auto l = bmpLayout(headers);
  if (!l) return false;
  // One row as stored (its difference from the one before) and as it is.
  std::vector<std::uint8_t> rows(2 * l->stride);
  std::uint8_t* delta = rows.data();
  std::uint8_t* row = rows.data() + l->stride;
  for (std::size_t left = l->offset - kBmpHeaders; left > 0;) {
    const std::size_t n = std::min(left, rows.size());
    if (!in.read(rows.data(), n)) return false;
    left -= n;
  }
  std::fill(rows.begin(), rows.end(), std::uint8_t{0});  // the first row is its own difference
  resize(out, l->width, l->height);
  for (int n = 0; n < l->height; ++n) {
    if (!in.read(delta, l->stride)) return false;
    for (std::size_t i = 0; i < l->stride; ++i) row[i] = static_cast<std::uint8_t>(row[i] + delta[i]);
    storeRow(*l, n, row, out);
  }
  return in.ends();
}

}  // namespace

bool decodeJpeg(std::span<const std::uint8_t> data, Bitmap& out) {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  jpeg_progress_mgr progress{};
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = errorExit;
  err.pub.output_message = quiet;
  // Destroying a never-created decompressor is a no-op, so this also
  // covers a failure inside jpeg_create_decompress.
  struct Destroy {
    jpeg_decompress_struct& cinfo;
    ~Destroy() { jpeg_destroy_decompress(&cinfo); }
  } destroy{cinfo};
  if (data.size() < 4 || data.size() > 0xFFFFFFFFu || !readJpeg(cinfo, err, progress, data, out)) {
    out = {};
    return false;
  }
  return true;
}

bool decodeBmp(std::span<const std::uint8_t> data, Bitmap& out) {
  const auto l = data.size() >= kBmpHeaders ? bmpLayout(data.data()) : std::nullopt;
  if (!l || l->offset > data.size() ||
      (data.size() - l->offset) / l->stride < static_cast<std::size_t>(l->height)) {
    out = {};
    return false;
  }
  resize(out, l->width, l->height);
  for (int n = 0; n < l->height; ++n)
    storeRow(*l, n, data.data() + l->offset + l->stride * static_cast<std::size_t>(n), out);
  return true;
}

bool decodePackedBmp(std::span<const std::uint8_t> data, Bitmap& out) {
  const bool decoded = readPackedBmp(data, out);
  if (!decoded) out = {};
  return decoded;
}

std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> data) {
  Bitmap b;
  if (!decodeJpeg(data, b)) return std::nullopt;
  return b;
}

std::optional<Bitmap> decodeBmp(std::span<const std::uint8_t> data) {
  Bitmap b;
  if (!decodeBmp(data, b)) return std::nullopt;
  return b;
}

const Bitmap* EmbeddedPictures::picture(El e) {
  const std::size_t i = index(e);
  if (refused_[i]) return nullptr;
  if (glyphs_[i]) return &*glyphs_[i];
  ++draws_;
  for (Large& l : large_)
    if (l.owner == e) {
      l.lastDrawn = draws_;
      return &l.bitmap;
    }
  const StoredPicture stored = stored_(e);
  if (stored.bytes.empty()) return nullptr;
  if (stored.glyph) {
    Bitmap glyph;
    return decode(e, stored, glyph) ? &glyphs_[i].emplace(std::move(glyph)) : nullptr;
  }
  Large& slot = *std::min_element(large_.begin(), large_.end(), [](const Large& a, const Large& b) {
    return a.lastDrawn < b.lastDrawn;
  });
  slot.owner.reset();
  if (!decode(e, stored, slot.bitmap)) return nullptr;
  slot.owner = e;
  slot.lastDrawn = draws_;
  return &slot.bitmap;
}

bool EmbeddedPictures::decode(El e, const StoredPicture& stored, Bitmap& out) {
  ++decodes_[index(e)];
  const bool decoded = stored.format == StoredFormat::Jpeg ? decodeJpeg(stored.bytes, out)
                                                           : decodePackedBmp(stored.bytes, out);
  if (!decoded) refused_.set(index(e));
  return decoded;
}

void EmbeddedPictures::keepOnlyShowing(const WindowModel& w) {
  for (Large& l : large_)
    if (l.owner && !w.showing(*l.owner)) l = Large{};
}

int EmbeddedPictures::held() const {
  return static_cast<int>(
      std::count_if(large_.begin(), large_.end(), [](const Large& l) { return l.owner.has_value(); }));
}

}  // namespace kravalon
