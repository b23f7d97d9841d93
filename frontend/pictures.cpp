#include "frontend/pictures.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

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

// Everything in here must survive a longjmp out of libjpeg: it has no local
// with a destructor (the jump would skip it and leak) and changes no local it
// reads after the jump. The decoder's row buffer comes from libjpeg's own
// pool so jpeg_destroy_decompress frees it whichever way we leave.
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
  // The best the decoder offers: exact integer IDCT, smooth upsampling.
  cinfo.out_color_space = JCS_RGB;
  cinfo.dct_method = JDCT_ISLOW;
  cinfo.do_fancy_upsampling = TRUE;
  cinfo.do_block_smoothing = TRUE;
  jpeg_start_decompress(&cinfo);
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  const JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(
      reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
      cinfo.output_width * static_cast<JDIMENSION>(cinfo.output_components), 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    const auto y = cinfo.output_scanline;
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) break;
    std::uint32_t* dst = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width)];
    const JSAMPLE* px = rows[0];
    for (int x = 0; x < out.width; ++x, px += 3)
      dst[x] = std::uint32_t{px[0]} << 16 | std::uint32_t{px[1]} << 8 | px[2];
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> data) {
  if (data.size() < 4 || data.size() > 0xFFFFFFFFu) return std::nullopt;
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
  Bitmap out;
  if (!readJpeg(cinfo, err, progress, data, out)) return std::nullopt;
  return out;
}

std::optional<Bitmap> decodeBmp(std::span<const std::uint8_t> data) {
  constexpr std::size_t kHeaders = 14 + 40;
  if (data.size() < kHeaders || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  const std::uint8_t* info = data.data() + 14;
  const std::uint32_t offset = le32(data.data() + 10);
  const std::int32_t width = static_cast<std::int32_t>(le32(info + 4));
  const std::int32_t rawHeight = static_cast<std::int32_t>(le32(info + 8));
  if (le32(info) < 40 || le16(info + 12) != 1 || le16(info + 14) != 24 || le32(info + 16) != 0)
    return std::nullopt;  // only uncompressed 24-bit pictures are stored
  if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide ||
      rawHeight > kMaxSide)
    return std::nullopt;
  const bool bottomUp = rawHeight > 0;
  const int height = bottomUp ? rawHeight : -rawHeight;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (offset < kHeaders || offset > data.size() ||
      data.size() - offset < stride * static_cast<std::size_t>(height))
    return std::nullopt;

  Bitmap out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const int stored = bottomUp ? height - 1 - y : y;
    const std::uint8_t* src = data.data() + offset + stride * static_cast<std::size_t>(stored);
    for (int x = 0; x < width; ++x, src += 3)
      out.pixels[static_cast<std::size_t>(y * width + x)] =
          std::uint32_t{src[2]} << 16 | std::uint32_t{src[1]} << 8 | src[0];
  }
  return out;
}

const Bitmap* EmbeddedPictures::picture(El e) {
  Slot& slot = slots_[index(e)];
  if (!slot.tried) {
    slot.tried = true;  // a picture that fails stays empty; it is not retried
    auto data = storedPicture(e);
    if (!data.empty()) {
      ++slot.decodes;
      auto decoded = (data[0] == 'B') ? decodeBmp(data) : decodeJpeg(data);
      if (decoded) slot.bitmap = std::make_unique<Bitmap>(std::move(*decoded));
    }
  }
  return slot.bitmap.get();
}

}  // namespace kravalon
