#include "frontend/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "frontend/embed.h"

// The font files are built into the program (their paths come from the
// build), so the game opens no file at run time.
KRAVALON_EMBED(kravalon_font_sans, KRAVALON_FONT_SANS)
KRAVALON_EMBED(kravalon_font_sans_outline, KRAVALON_FONT_SANS_OUTLINE)
KRAVALON_EMBED(kravalon_font_sans_bold_outline, KRAVALON_FONT_SANS_BOLD_OUTLINE)
KRAVALON_EMBED(kravalon_font_serif, KRAVALON_FONT_SERIF)
KRAVALON_EMBED(kravalon_font_mono_bold, KRAVALON_FONT_MONO_BOLD)

namespace kravalon {
namespace {

struct Blob {
  const unsigned char* begin;
  const unsigned char* end;
};

// "MS Sans Serif" at 11 px is a hand-tuned bitmap face; its bitmap twin
// gives the layout's label widths to the pixel, so it serves the window's
// font. Bold at 11 px was never a face of its own: the system struck each
// letter twice, a pixel apart, and widened it by that pixel, and so do we.
// The headings' bitmap sizes we lack; an outline sans of the same
// proportions stands in: at 32 px it gives the notice's heading its exact
// width, and its bold a pixel larger than asked fills the about page's
// headings as the originals did, where a struck-twice regular overflows.
struct Face {
  Blob file;
  int size;  // pixels per em; for a bitmap face the index of its strike
  bool overstrike;
  int hinting;
};

const Blob kSans{kravalon_font_sans, kravalon_font_sans_end};
const Blob kSansOutline{kravalon_font_sans_outline, kravalon_font_sans_outline_end};
const Blob kSansBoldOutline{kravalon_font_sans_bold_outline, kravalon_font_sans_bold_outline_end};
const Blob kSerif{kravalon_font_serif, kravalon_font_serif_end};
const Blob kMonoBold{kravalon_font_mono_bold, kravalon_font_mono_bold_end};

// clang-format off
constexpr int kFaceCount = static_cast<int>(FontId::Count);
const std::array<Face, kFaceCount> kFaces = {{
  //               file           size  overstrike  hinting
  /* Sans11     */ {kSans,             0, false,          TTF_HINTING_MONO},
  /* SansBold11 */ {kSans,             0, true,           TTF_HINTING_MONO},
  /* SansBold19 */ {kSansBoldOutline, 20, false,          TTF_HINTING_MONO},
  /* Sans32     */ {kSansOutline,     32, false,          TTF_HINTING_MONO},
  /* Serif11    */ {kSerif,           11, false,          TTF_HINTING_MONO},
  /* MonoBold11 */ {kMonoBold,        11, false,          TTF_HINTING_LIGHT},
}};
// clang-format on

// Accented capitals rise above a face's nominal ascent at small sizes; the
// line is made tall enough for the tallest letter the game writes.
constexpr std::string_view kTallLetters = "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽÄÖÜ";

// One code point from UTF-8; a malformed sequence gives U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
  if (extra == 0) return U'\uFFFD';
  char32_t cp = b & (0x3Fu >> extra);
  for (; extra > 0; --extra) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  }
  return cp;
}

struct Glyph {
  int advance = 0;
  int left = 0;      // where the ink's column 0 stands, from the pen
  int top = 0;       // where the ink's row 0 stands, from the baseline (up is negative)
  TextMask ink;      // width and height of the rendered box
};

}  // namespace

struct Fonts::Impl {
  struct Loaded {
    TTF_Font* font = nullptr;
    bool overstrike = false;
    int ascent = 0;
    int height = 0;
  };
  std::array<Loaded, kFaceCount> faces{};
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::unordered_map<std::string, TextMask> lines;

  Impl() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    for (int i = 0; i < kFaceCount; ++i) {
      const Face& f = kFaces[static_cast<std::size_t>(i)];
      SDL_RWops* rw = SDL_RWFromConstMem(f.file.begin, static_cast<int>(f.file.end - f.file.begin));
      TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, f.size) : nullptr;
      if (!font) throw std::runtime_error(std::string("cannot open a built-in font: ") + TTF_GetError());
      // Full hinting snaps small outlines to clean one-pixel stems; the
      // fixed-pitch bold then comes out with stems of uneven weight, which
      // light hinting keeps even.
      TTF_SetFontHinting(font, f.hinting);
      TTF_SetFontKerning(font, 0);  // the system's text output never kerned
      Loaded& l = faces[static_cast<std::size_t>(i)];
      l.font = font;
      l.overstrike = f.overstrike;
      l.ascent = TTF_FontAscent(font);
      for (std::size_t k = 0; k < kTallLetters.size();) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, nextCodePoint(kTallLetters, k), &minx, &maxx, &miny, &maxy,
                               &advance) == 0)
          l.ascent = std::max(l.ascent, maxy);
      }
      l.height = l.ascent + (TTF_FontHeight(font) - TTF_FontAscent(font));
    }
  }

  ~Impl() {
    for (auto& l : faces)
      if (l.font) TTF_CloseFont(l.font);
    TTF_Quit();
  }

  const Glyph& glyph(FontId id, char32_t cp) {
    std::uint64_t key = (std::uint64_t{static_cast<std::uint8_t>(id)} << 32) | cp;
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    Glyph g;
    TTF_Font* font = faces[static_cast<std::size_t>(id)].font;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &g.advance);
    // The renderer widens its box to the left for ink left of the pen and
    // upwards for ink above the ascent; undo both to find the pen.
    g.left = std::min(0, minx);
    g.top = -std::max(TTF_FontAscent(font), maxy);
    if (SDL_Surface* s = TTF_RenderGlyph32_Solid(font, cp, SDL_Color{0, 0, 0, 255})) {
      g.ink.width = s->w;
      g.ink.height = s->h;
      g.ink.ink.resize(static_cast<std::size_t>(s->w * s->h));
      const auto* px = static_cast<const std::uint8_t*>(s->pixels);
      for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
          g.ink.ink[static_cast<std::size_t>(y * s->w + x)] = px[y * s->pitch + x] != 0;
      SDL_FreeSurface(s);
    }
    return glyphs.emplace(key, std::move(g)).first->second;
  }

  const TextMask& line(FontId id, std::string_view utf8) {
    std::string key(1, static_cast<char>(id));
    key += utf8;
    if (auto it = lines.find(key); it != lines.end()) return it->second;

    const Loaded& face = faces[static_cast<std::size_t>(id)];
    const int bold = face.overstrike ? 1 : 0;
    TextMask m;
    m.height = face.height;
    for (std::size_t i = 0; i < utf8.size();) m.width += glyph(id, nextCodePoint(utf8, i)).advance + bold;
    m.ink.assign(static_cast<std::size_t>(m.width * m.height), 0);

    int pen = 0;
    for (std::size_t i = 0; i < utf8.size();) {
      const Glyph& g = glyph(id, nextCodePoint(utf8, i));
      for (int y = 0; y < g.ink.height; ++y) {
        int row = face.ascent + g.top + y;
        if (row < 0 || row >= m.height) continue;
        for (int x = 0; x < g.ink.width; ++x) {
          if (!g.ink.at(x, y)) continue;
          for (int dx = 0; dx <= bold; ++dx) {
            int col = pen + g.left + x + dx;
            if (col >= 0 && col < m.width) m.ink[static_cast<std::size_t>(row * m.width + col)] = 1;
          }
        }
      }
      pen += g.advance + bold;
    }
    return lines.emplace(std::move(key), std::move(m)).first->second;
  }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {}
Fonts::~Fonts() = default;

const TextMask& Fonts::text(FontId font, std::string_view utf8) { return impl_->line(font, utf8); }

int Fonts::lineHeight(FontId font) const { return impl_->faces[static_cast<std::size_t>(font)].height; }

}  // namespace kravalon
