// Rasterises the game's faces once, at build time, into tables the program
// carries: every glyph of the texts as 1-bit ink with its place and advance,
// and each face's ascent and line height. The program then needs neither the
// font files nor a font engine. The glyphs are exactly those SDL_ttf 2.20
// drew when the game rendered text through it (solid, glyph by glyph,
// kerning off): the same FreeType calls with the same load flags, the same
// box around each glyph, the same rounding of metrics.
//
//   kravalon-fontgen OUTPUT.h SANS SANS_OUTLINE SANS_BOLD_OUTLINE SERIF MONO_BOLD
//
// The five font files come in that order.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// [SECTION] What to rasterise ----------------------------------------------

enum FontFile { kSans, kSansOutline, kSansBoldOutline, kSerif, kMonoBold, kFileCount };

enum class Hinting { Mono, Light };

// "MS Sans Serif" at 11 px is a hand-tuned bitmap face; its bitmap twin
// gives the layout's label widths to the pixel, so it serves the window's
// font. Bold at 11 px was never a face of its own: the system struck each
// letter twice, a pixel apart, and widened it by that pixel, and so does the
// program when it sets a line. The headings' bitmap sizes we lack; an outline
// sans of the same proportions stands in: at 32 px it gives the notice's
// heading its exact width, and its bold a pixel larger than asked fills the
// about page's headings as the originals did, where a struck-twice regular
// overflows.
//
// Full hinting snaps small outlines to clean one-pixel stems; the
// fixed-pitch bold then comes out with stems of uneven weight, which light
// hinting keeps even.
struct FaceDef {
  const char* name;
  FontFile file;
  int size;  // pixels per em; for a bitmap face the index of its strike
  bool overstrike;
  Hinting hinting;
};

// In the order of kravalon::FontId.
// clang-format off
constexpr std::array<FaceDef, 6> kFaces = {{
  //  name          file              size  overstrike  hinting
  {"Sans11",     kSans,             0, false,  Hinting::Mono},
  {"SansBold11", kSans,             0, true,   Hinting::Mono},
  {"SansBold19", kSansBoldOutline, 20, false,  Hinting::Mono},
  {"Sans32",     kSansOutline,     32, false,  Hinting::Mono},
  {"Serif11",    kSerif,           11, false,  Hinting::Mono},
  {"MonoBold11", kMonoBold,        11, false,  Hinting::Light},
}};
// clang-format on

// What the texts may use: printable ASCII, the Czech and German letters,
// and the Czech quotes, dashes and ellipsis. A text with anything else fails
// tests/atlas_test.cpp.
std::vector<char32_t> repertoire() {
  std::vector<char32_t> cps;
  for (char32_t c = 0x20; c < 0x7F; ++c) cps.push_back(c);
  for (char32_t c : std::u32string_view(U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž"
                                        U"ÄÖÜäöüß"
                                        U"„“‚‘–—…"))
    cps.push_back(c);
  std::sort(cps.begin(), cps.end());
  cps.erase(std::unique(cps.begin(), cps.end()), cps.end());
  return cps;
}

// Accented capitals rise above a face's nominal ascent at small sizes; the
// line is made tall enough for the tallest letter the game writes.
constexpr std::u32string_view kTallLetters = U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽÄÖÜ";

// [SECTION] FreeType, as SDL_ttf drives it ---------------------------------

// SDL_ttf shapes through HarfBuzz, which hides the default-ignorable
// characters (soft hyphen, joiners, direction marks...): they left no ink,
// though the pen still moved by the glyph's own advance.
bool hiddenByShaping(char32_t c) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x17B4, 0x17B5},
      {0x180B, 0x180E}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},
      {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A},
      {0xE0000, 0xE0FFF}};
  return std::any_of(std::begin(kRanges), std::end(kRanges),
                     [c](auto r) { return c >= r.first && c <= r.second; });
}

void check(FT_Error error, const std::string& what) {
  if (error) throw std::runtime_error(what + ": FreeType error " + std::to_string(error));
}

int floor26(FT_Pos x) { return static_cast<int>((x & -64) / 64); }
int ceil26(FT_Pos x) { return floor26(x + 63); }

// A library of its own with the default modules but not the properties
// FREETYPE_PROPERTIES would set: the atlas must not depend on the
// environment of whoever builds it.
class Library {
 public:
  Library() {
    memory_.alloc = [](FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); };
    memory_.free = [](FT_Memory, void* block) { std::free(block); };
    memory_.realloc = [](FT_Memory, long, long size, void* block) {
      return std::realloc(block, static_cast<std::size_t>(size));
    };
    check(FT_New_Library(&memory_, &lib_), "FT_New_Library");
    FT_Add_Default_Modules(lib_);
  }
  ~Library() { FT_Done_Library(lib_); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  FT_Library get() const { return lib_; }

 private:
  FT_MemoryRec_ memory_{};
  FT_Library lib_ = nullptr;
};

// The glyph as it lands on the line: ink rows top to bottom, each `width`
// bytes of 0 or 1, its top-left corner `left` pixels right of the pen and
// `top` pixels below the baseline (negative: above).
struct Ink {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> bits;
};

struct Glyph {
  char32_t codePoint = 0;
  int advance = 0;
  Ink ink;
};

struct Rasterised {
  int ascent = 0;  // raised for the tall letters
  int height = 0;
  std::vector<Glyph> glyphs;  // by code point
  Glyph missing;              // for a code point without a glyph
  std::vector<char32_t> lacking;  // of the repertoire, not in the font
};

class Face {
 public:
  Face(FT_Library lib, const std::string& path, int size, Hinting hinting) : path_(path) {
    check(FT_New_Face(lib, path.c_str(), 0, &face_), "cannot open " + path);
    selectCharmap();
    if (FT_IS_SCALABLE(face_)) {
      check(FT_Set_Char_Size(face_, 0, size * 64, 0, 0), path + ": size");
      FT_Fixed scale = face_->size->metrics.y_scale;
      ascent_ = ceil26(FT_MulFix(face_->ascender, scale));
      height_ = ceil26(FT_MulFix(face_->ascender - face_->descender, scale));
    } else {
      // A bitmap face: `size` picks one of its strikes.
      if (face_->num_fixed_sizes <= 0) throw std::runtime_error(path + ": no strikes");
      check(FT_Select_Size(face_, std::clamp(size, 0, face_->num_fixed_sizes - 1)), path + ": strike");
      ascent_ = ceil26(face_->size->metrics.ascender);
      height_ = ceil26(face_->size->metrics.height);
    }
    loadFlags_ = FT_LOAD_DEFAULT | (hinting == Hinting::Light ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO);
  }
  ~Face() { FT_Done_Face(face_); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  FT_UInt index(char32_t cp) const { return FT_Get_Char_Index(face_, cp); }

  Rasterised rasterise(const std::vector<char32_t>& cps) {
    Rasterised r;
    r.ascent = ascent_;
    for (char32_t cp : kTallLetters) r.ascent = std::max(r.ascent, load(index(cp)).top);
    r.height = r.ascent + (height_ - ascent_);
    for (char32_t cp : cps) {
      if (FT_UInt gi = index(cp)) {
        Glyph g = glyph(gi);
        g.codePoint = cp;
        if (hiddenByShaping(cp)) g.ink = {};
        r.glyphs.push_back(std::move(g));
      } else {
        r.lacking.push_back(cp);
      }
    }
    r.missing = glyph(0);
    return r;
  }

 private:
  // The charmap SDL_ttf picks: UCS-4 first, else the first Unicode one.
  void selectCharmap() {
    FT_CharMap found = nullptr;
    for (int i = 0; i < face_->num_charmaps && !found; ++i) {
      FT_CharMap m = face_->charmaps[i];
      if (m->platform_id == 3 && m->encoding_id == 10) found = m;
    }
    for (int i = 0; i < face_->num_charmaps && !found; ++i) {
      FT_CharMap m = face_->charmaps[i];
      if ((m->platform_id == 3 && (m->encoding_id == 1 || m->encoding_id == 0)) ||
          (m->platform_id == 2 && m->encoding_id == 1) || m->platform_id == 0)
        found = m;
    }
    if (found) FT_Set_Charmap(face_, found);
  }

  // The box FreeType sets for the glyph when loading it, before rendering:
  // SDL_ttf's metrics of the glyph, and what it sizes its surface by.
  struct Box {
    int left = 0, top = 0, width = 0, rows = 0;
    FT_Pos advance = 0;  // 26.6
  };

  Box load(FT_UInt gi) {
    check(FT_Load_Glyph(face_, gi, loadFlags_), path_ + ": glyph " + std::to_string(gi));
    FT_GlyphSlot slot = face_->glyph;
    Box b{slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width),
          static_cast<int>(slot->bitmap.rows), slot->metrics.horiAdvance};
    if (b.left == 0 && b.top == 0 && b.width == 0 && b.rows == 0) {
      const FT_Glyph_Metrics& m = slot->metrics;
      int minx = floor26(m.horiBearingX), maxx = ceil26(m.horiBearingX + m.width);
      int maxy = floor26(m.horiBearingY), miny = maxy - ceil26(m.height);
      b = {minx, maxy, maxx - minx, maxy - miny, b.advance};
    }
    return b;
  }

  Glyph glyph(FT_UInt gi) {
    const Box box = load(gi);
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP)
      check(FT_Render_Glyph(slot, FT_RENDER_MODE_MONO), path_ + ": render " + std::to_string(gi));
    const FT_Bitmap& bm = slot->bitmap;
    const int imageLeft = slot->bitmap_left, imageTop = slot->bitmap_top;
    const int imageW = static_cast<int>(bm.width), imageH = bm.width ? static_cast<int>(bm.rows) : 0;

    // SDL_ttf renders the glyph alone into a surface sized from the loading
    // box, the advance and the face's ascent and height, and clips the
    // rendered image to it. In pen coordinates (y down from the baseline):
    const int x0 = std::min(0, box.left);
    const int x1 = std::max({0, box.left + box.width, floor26(box.advance)});
    const int y0 = std::min(0, ascent_ - box.top) - ascent_;
    const int y1 = std::max(height_, ascent_ - box.top + box.rows) - ascent_;

    Glyph g;
    g.advance = ceil26(box.advance);
    if (x1 - x0 == 0) return g;  // SDL_ttf draws nothing at all

    // The rendered image, clipped, in pen coordinates.
    std::vector<std::pair<int, int>> dots;
    for (int y = 0; y < imageH; ++y)
      for (int x = 0; x < imageW; ++x) {
        int px = imageLeft + x, py = y - imageTop;
        if (px >= x0 && px < x1 && py >= y0 && py < y1 && inked(bm, x, y)) dots.emplace_back(px, py);
      }
    if (!dots.empty()) g.ink = inkAround(dots);
    return g;
  }

  // The smallest box around the dots, and the dots in it.
  static Ink inkAround(const std::vector<std::pair<int, int>>& dots) {
    int l = dots[0].first, r = l, t = dots[0].second, b = t;
    for (auto [x, y] : dots) {
      l = std::min(l, x);
      r = std::max(r, x);
      t = std::min(t, y);
      b = std::max(b, y);
    }
    Ink ink{l, t, r - l + 1, b - t + 1, {}};
    ink.bits.assign(static_cast<std::size_t>(ink.width * ink.height), 0);
    for (auto [x, y] : dots) ink.bits[static_cast<std::size_t>((y - t) * ink.width + x - l)] = 1;
    return ink;
  }

  // SDL_ttf's solid rendering takes the high bit of each pixel, whatever the
  // depth of the bitmap (a strike may carry grey levels).
  static bool inked(const FT_Bitmap& bm, int x, int y) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    switch (bm.pixel_mode) {
      case FT_PIXEL_MODE_MONO: return (row[x / 8] >> (7 - x % 8)) & 1;
      case FT_PIXEL_MODE_GRAY2: return (row[x / 4] >> (7 - 2 * (x % 4))) & 1;
      case FT_PIXEL_MODE_GRAY4: return (row[x / 2] >> (7 - 4 * (x % 2))) & 1;
      case FT_PIXEL_MODE_GRAY: return row[x] >= 0x80;
      default: throw std::runtime_error("unexpected pixel mode " + std::to_string(bm.pixel_mode));
    }
  }

  std::string path_;
  FT_Face face_ = nullptr;
  int ascent_ = 0, height_ = 0;
  FT_Int32 loadFlags_ = FT_LOAD_DEFAULT;
};

// [SECTION] The generated header --------------------------------------------

class Writer {
 public:
  // Glyphs go into one table; ink into one bit string, row after row, most
  // significant bit first, each glyph starting where the previous one ends.
  std::size_t glyph(const Glyph& g) {
    const Ink& k = g.ink;
    for (int v : {k.left, k.top, g.advance})
      if (v < -32768 || v > 32767) throw std::runtime_error("glyph metric out of range");
    if (k.width > 255 || k.height > 255) throw std::runtime_error("glyph too large");
    char row[160];
    std::snprintf(row, sizeof row, "  {0x%04X, %zu, %d, %d, %d, %d, %d},\n",
                  static_cast<unsigned>(g.codePoint), bitCount_, g.advance, k.left, k.top, k.width,
                  k.height);
    glyphs_ += row;
    for (std::uint8_t b : k.bits) {
      if (bitCount_ % 8 == 0) bytes_.push_back(0);
      if (b) bytes_.back() |= static_cast<std::uint8_t>(0x80u >> (bitCount_ % 8));
      ++bitCount_;
    }
    return glyphCount_++;
  }

  void face(const FaceDef& def, const Rasterised& r, std::size_t first, std::size_t missing) {
    char row[200];
    std::snprintf(row, sizeof row, "  {%d, %d, %s, %zu, %zu, %zu},  // %s\n", r.ascent, r.height,
                  def.overstrike ? "true" : "false", first, r.glyphs.size(), missing, def.name);
    faces_ += row;
  }

  std::string header(const std::vector<std::string>& files) const {
    std::ostringstream out;
    out << "// Generated by tools/fontgen from\n";
    for (const auto& f : files) out << "//   " << f << "\n";
    out << "// Do not edit: it is written again whenever the generator or a font changes.\n"
           "#pragma once\n\n"
           "#include <cstdint>\n\n"
           "namespace kravalon::atlas {\n\n"
           "// One glyph: its ink is width x height bits of kBits from `bits` on, row\n"
           "// after row, most significant bit first; the ink's top-left corner stands\n"
           "// `left` pixels right of the pen and `top` pixels below the baseline.\n"
           "struct Glyph {\n"
           "  char32_t codePoint;\n"
           "  std::uint32_t bits;\n"
           "  std::int16_t advance, left, top;\n"
           "  std::uint8_t width, height;\n"
           "};\n\n"
           "// One face: `count` glyphs from kGlyphs[first] on, by code point, and the\n"
           "// one drawn for a code point the atlas lacks.\n"
           "struct Face {\n"
           "  std::int16_t ascent, height;  // the line's, in pixels\n"
           "  bool overstrike;              // each glyph struck twice, a pixel apart\n"
           "  std::uint16_t first, count, missing;\n"
           "};\n\n"
           "inline constexpr Face kFaces[] = {\n"
        << faces_ << "};\n\ninline constexpr Glyph kGlyphs[] = {\n" << glyphs_ << "};\n\n"
        << "inline constexpr std::uint8_t kBits[] = {";
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X,", bytes_[i]);
      out << (i % 16 == 0 ? "\n  " : " ") << hex;
    }
    out << "\n};\n\n}  // namespace kravalon::atlas\n";
    return out.str();
  }

 private:
  std::string faces_, glyphs_;
  std::vector<std::uint8_t> bytes_;
  std::size_t bitCount_ = 0, glyphCount_ = 0;
};

// Every face into the writer, each from its file.
void rasteriseAll(const std::vector<std::string>& files, Writer& writer) {
  const std::vector<char32_t> cps = repertoire();
  Library lib;
  // Faces that differ only in overstrike share their glyphs.
  std::map<std::tuple<int, int, Hinting>, std::pair<std::size_t, std::size_t>> done;
  for (const FaceDef& def : kFaces) {
    const std::string& path = files[static_cast<std::size_t>(def.file)];
    Face face(lib.get(), path, def.size, def.hinting);
    Rasterised r = face.rasterise(cps);
    for (char32_t cp : r.lacking)
      std::fprintf(stderr, "fontgen: %s has no glyph for U+%04X\n", def.name,
                   static_cast<unsigned>(cp));
    auto key = std::make_tuple(static_cast<int>(def.file), def.size, def.hinting);
    auto it = done.find(key);
    if (it == done.end()) {
      std::size_t first = 0;
      for (std::size_t i = 0; i < r.glyphs.size(); ++i) {
        std::size_t at = writer.glyph(r.glyphs[i]);
        if (i == 0) first = at;
      }
      std::size_t missing = writer.glyph(r.missing);
      if (r.glyphs.empty()) first = missing;
      it = done.emplace(key, std::make_pair(first, missing)).first;
    }
    writer.face(def, r, it->second.first, it->second.second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 + kFileCount) {
    std::fprintf(stderr,
                 "usage: %s OUTPUT.h SANS SANS_OUTLINE SANS_BOLD_OUTLINE SERIF MONO_BOLD\n",
                 argv[0]);
    return 2;
  }
  try {
    const std::vector<std::string> files(argv + 2, argv + argc);
    Writer writer;
    rasteriseAll(files, writer);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << writer.header(files);
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
