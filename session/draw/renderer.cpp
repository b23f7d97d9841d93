// The window drawn in software, the way the classic 3-D desktop drew it.
//
// Index:
// [SECTION] Colours of the classic 3-D look
// [SECTION] Canvas: clipped drawing primitives
// [SECTION] Widgets: push buttons, check boxes, word wrap
// [SECTION] The element tree
// [SECTION] Tooltip and message box
// [SECTION] The reading aids: outlines and the names on the plans, hint, note, help and
//           history pages
#include "session/draw/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "form/hit_test.h"
#include "game/script/texts.h"
#include "game/world/places.h"
#include "session/aids/texts.h"
#include "session/draw/fonts.h"

namespace kravalon {
namespace {

// [SECTION] Colours of the classic 3-D look --------------------------------

constexpr Rgb kButtonFace{212, 208, 200};
constexpr Rgb kHighlight = kWhite;
constexpr Rgb kLight = kButtonFace;
constexpr Rgb kShadow{128, 128, 128};
constexpr Rgb kDarkShadow{64, 64, 64};
constexpr Rgb kTooltipFill{255, 255, 225};
constexpr Rgb kTitleBar{0, 0, 128};

constexpr int kCheckSize = 13;  // the box of a check box
constexpr int kCheckGap = 4;    // between that box and the caption

// [SECTION] Canvas: clipped drawing primitives ------------------------------

Rect intersect(Rect a, Rect b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect inset(Rect r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

// Centring that splits an odd remainder the same way whichever is larger, so
// a too-long line loses as much on the left as on the right.
int centred(int outer, int inner) {
  int d = outer - inner;
  return d >= 0 ? d / 2 : -((-d + 1) / 2);
}

struct Canvas {
  FrameView fb;
  Rect clip;

  Canvas clipped(Rect r) const { return {fb, intersect(clip, r)}; }

  void put(int x, int y, std::uint32_t p) {
    if (clip.contains(x, y)) fb.at(x, y) = p;
  }

  void fill(Rect r, Rgb c) {
    Rect v = intersect(clip, r);
    const std::uint32_t p = pack(c);
    for (int y = v.y; y < v.y + v.h; ++y)
      std::fill_n(&fb.at(v.x, y), v.w, p);
  }

  // A 1-pixel edge just inside r: one colour on top and left, the other on
  // bottom and right (the bottom-left and top-right corners go to the latter).
  void edge(Rect r, Rgb topLeft, Rgb bottomRight) {
    if (r.w <= 0 || r.h <= 0) return;
    fill({r.x, r.y, r.w - 1, 1}, topLeft);
    fill({r.x, r.y + 1, 1, r.h - 2}, topLeft);
    fill({r.x, r.y + r.h - 1, r.w, 1}, bottomRight);
    fill({r.x + r.w - 1, r.y, 1, r.h - 1}, bottomRight);
  }

  void outline(Rect r, Rgb c) { edge(r, c, c); }

  // The dotted focus rectangle: every other pixel inverted, so it shows on
  // any background and twice drawn would vanish.
  void focusRect(Rect r) {
    auto invert = [&](int x, int y) {
      if ((x + y) % 2 == 0 && clip.contains(x, y)) fb.at(x, y) ^= 0xFFFFFF;
    };
    for (int x = r.x; x < r.x + r.w; ++x) {
      invert(x, r.y);
      if (r.h > 1) invert(x, r.y + r.h - 1);
    }
    for (int y = r.y + 1; y < r.y + r.h - 1; ++y) {
      invert(r.x, y);
      if (r.w > 1) invert(r.x + r.w - 1, y);
    }
  }

  void text(const TextMask& m, int x, int y, Rgb c) {
    const std::uint32_t p = pack(c);
    Rect v = intersect(clip, {x, y, m.width, m.height});
    for (int py = v.y; py < v.y + v.h; ++py) {
      std::uint32_t* row = &fb.at(0, py);
      for (int px = v.x; px < v.x + v.w; ++px)
        if (m.at(px - x, py - y)) row[px] = p;
    }
  }

  // A picture at natural size; pixels of the key colour, if any, let what
  // lies below show through.
  // Decoded pictures carry 0xFF in the top byte, which the frame keeps 0.
  void bitmap(const Bitmap& b, int x, int y, const std::uint32_t* key = nullptr) {
    Rect v = intersect(clip, {x, y, b.width, b.height});
    for (int py = v.y; py < v.y + v.h; ++py) {
      const std::uint32_t* from = &b.pixels[static_cast<std::size_t>((py - y) * b.width + v.x - x)];
      std::uint32_t* to = &fb.at(v.x, py);
      if (!key) {
        // A plain loop the compiler turns into wide copies.
        for (int i = 0; i < v.w; ++i) to[i] = from[i] & 0xFFFFFF;
        continue;
      }
      for (int i = 0; i < v.w; ++i)
        if (std::uint32_t p = from[i] & 0xFFFFFF; p != *key) to[i] = p;
    }
  }
};

// [SECTION] Widgets: push buttons, check boxes, word wrap -------------------

// The tick of a check box, 7 by 7: each column is three pixels tall, its
// top falling then rising.
constexpr std::array<int, 7> kTickTops = {2, 3, 4, 3, 2, 1, 0};

struct ButtonLook {
  bool pressed = false;
  bool focused = false;  // also drawn as the default button, outlined black
};

void drawPushButton(Canvas c, Fonts& fonts, Rect r, FontId font, Rgb ink, std::string_view caption,
                    ButtonLook look) {
  c = c.clipped(r);
  c.fill(r, kButtonFace);
  Rect body = r;
  if (look.focused) {
    c.outline(r, kBlack);
    body = inset(r, 1);
  }
  if (look.pressed) {
    c.outline(body, kShadow);
  } else {
    c.edge(body, kHighlight, kDarkShadow);
    c.edge(inset(body, 1), kLight, kShadow);
  }
  const TextMask& m = fonts.text(font, caption);
  int shift = look.pressed ? 1 : 0;
  c.clipped(inset(body, 2))
      .text(m, r.x + centred(r.w, m.width) + shift, r.y + centred(r.h, m.height) + shift, ink);
  if (look.focused) c.focusRect(inset(r, 4));
}

void drawCheckBox(Canvas c, Fonts& fonts, Rect r, const ElementDef& d, std::string_view caption,
                  bool checked, ButtonLook look) {
  c = c.clipped(r);
  Rect box{r.x, r.y + centred(r.h, kCheckSize), kCheckSize, kCheckSize};
  c.edge(box, kShadow, kHighlight);
  c.edge(inset(box, 1), kDarkShadow, kLight);
  c.fill(inset(box, 2), look.pressed ? kButtonFace : kWhite);
  if (checked) {
    for (int col = 0; col < 7; ++col)
      c.fill({box.x + 3 + col, box.y + 3 + kTickTops[static_cast<std::size_t>(col)], 1, 3}, kBlack);
  }
  const TextMask& m = fonts.text(d.font, caption);
  int tx = box.x + kCheckSize + kCheckGap, ty = r.y + centred(r.h, m.height);
  c.text(m, tx, ty, d.fontColour);
  if (look.focused) c.focusRect({tx - 1, ty - 1, m.width + 2, m.height + 2});
}


}  // namespace

static double luminance(Rgb c) {
  auto channel = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(Rgb ink, Rgb band) {
  for (int step = 0; contrast(ink, band) < 4.5 && step < 40; ++step)
    ink = {static_cast<std::uint8_t>(ink.r * 9 / 10), static_cast<std::uint8_t>(ink.g * 9 / 10),
           static_cast<std::uint8_t>(ink.b * 9 / 10)};
  return ink;
}

struct Renderer::Impl {
  PictureSource* pictures;
  Fonts fonts;
  bool highContrast = false;  // the aids' setting, for the frame being drawn

  explicit Impl(PictureSource* p) : pictures(p) {}

  // The lines of the text wrapped last, as views into it; kept from one
  // wrap to the next, so that wrapping the same texts again allocates
  // nothing.
  std::vector<std::string_view> wrapped;

  // Greedy word wrap; a word longer than the width stands on a line of its own.
  void wrap(FontId font, std::string_view text, int maxWidth) {
    wrapped.clear();
    std::string_view current;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t end = text.find(' ', i);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view word = text.substr(i, end - i);
      const std::size_t from = current.empty() ? i : static_cast<std::size_t>(current.data() - text.data());
      const std::string_view candidate = text.substr(from, end - from);
      if (!current.empty() && fonts.width(font, candidate) > maxWidth) {
        wrapped.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
      i = end + 1;
    }
    if (!current.empty() || wrapped.empty()) wrapped.push_back(current);
  }

  // [SECTION] The element tree ----------------------------------------------

  // The rectangle an element paints over whole, window coordinates, or an
  // empty one: a panel, an opaque label and a push button fill theirs, a
  // picture the part its image covers.
  Rect paintsWhole(const WindowModel& w, El e) {
    const ElementDef& d = def(e);
    if (d.kind == Kind::Timer || !w.visible(e)) return {};
    const Rect r = windowRect(e);
    switch (d.kind) {
      case Kind::Panel:
      case Kind::PushButton: return r;
      case Kind::Label: return d.transparent ? Rect{} : r;
      case Kind::Picture:
        if (const Bitmap* b = pictures ? pictures->picture(e) : nullptr)
          return {r.x, r.y, std::min(r.w, b->width), std::min(r.h, b->height)};
        return {};
      default: return {};
    }
  }

  // Whether the children of `container` together paint over every pixel of
  // `area`, so that its own background there would be painted for nothing:
  // a full redraw paints the scene, its panel and its photograph over each
  // other otherwise. Swept band by band down the area, each band's
  // covering spans merged across.
  bool childrenCover(const WindowModel& w, El container, Rect area) {
    if (area.w <= 0 || area.h <= 0) return true;
    constexpr int kMost = 16;
    std::array<Rect, kMost> covers{};
    int n = 0;
    auto [first, last] = childrenOf(container);
    for (int i = first; i < last && n < kMost; ++i) {
      const El e = static_cast<El>(i);
      if (def(e).parent != container) continue;
      const Rect r = intersect(paintsWhole(w, e), area);
      if (r.w > 0 && r.h > 0) covers[static_cast<std::size_t>(n++)] = r;
    }
    const std::span<Rect> spans(covers.data(), static_cast<std::size_t>(n));
    for (int y = area.y; y < area.y + area.h;) {
      // The band from y down to the next edge of any rectangle.
      int next = area.y + area.h;
      for (const Rect& r : spans) {
        if (r.y > y) next = std::min(next, r.y);
        if (r.y + r.h > y) next = std::min(next, r.y + r.h);
      }
      int reached = area.x;
      for (bool grew = true; grew && reached < area.x + area.w;) {
        grew = false;
        for (const Rect& r : spans)
          if (r.y <= y && y < r.y + r.h && r.x <= reached && r.x + r.w > reached) {
            reached = r.x + r.w;
            grew = true;
          }
      }
      if (reached < area.x + area.w) return false;
      y = next;
    }
    return true;
  }

  void drawChildren(const WindowModel& w, const UiState& ui, Canvas c, El container, int ox,
                    int oy) {
    auto [first, last] = childrenOf(container);
    for (int i = first; i < last; ++i) {
      El e = static_cast<El>(i);
      const ElementDef& d = def(e);
      if (d.parent != container || d.kind == Kind::Timer || !w.visible(e)) continue;
      Rect r{ox + d.rect.x, oy + d.rect.y, d.rect.w, d.rect.h};
      Canvas inner = c.clipped(r);
      if (inner.clip.w == 0 || inner.clip.h == 0) continue;
      drawElement(w, ui, inner, e, r);
      drawChildren(w, ui, inner, e, r.x, r.y);
    }
  }

  void drawElement(const WindowModel& w, const UiState& ui, Canvas c, El e, Rect r) {
    const ElementDef& d = def(e);
    ButtonLook look{.pressed = ui.pressed == e, .focused = ui.focused == e};
    std::string_view caption = text(w.lang(), captionText(e));
    switch (d.kind) {
      case Kind::Window:
      case Kind::Timer:
        break;
      case Kind::Panel:
        drawPanel(w, c, e, r);
        break;
      case Kind::Picture:
        if (const Bitmap* b = pictures ? pictures->picture(e) : nullptr) c.bitmap(*b, r.x, r.y);
        break;
      case Kind::Label:
        if (!d.transparent) c.fill(r, def(d.parent).colour);
        c.text(fonts.text(d.font, caption), r.x, r.y, d.fontColour);
        break;
      case Kind::FlatButton:
        drawFlatButton(c, e, caption, r, ui.hovered == e, look.pressed);
        break;
      case Kind::PushButton:
        drawPushButton(c, fonts, r, d.font, d.fontColour, caption, look);
        break;
      case Kind::CheckBox:
        drawCheckBox(c, fonts, r, d, caption, w.checked(e), look);
        break;
    }
  }

  void drawPanel(const WindowModel& w, Canvas c, El e, Rect r) {
    const ElementDef& d = def(e);
    // A bevel paints its own outer ring.
    const Rect inside = d.bevel == Bevel::None ? r : inset(r, 1);
    if (!childrenCover(w, e, intersect(c.clip, inside))) c.fill(r, d.colour);
    if (d.bevel == Bevel::Raised) c.edge(r, kHighlight, kShadow);
    if (d.bevel == Bevel::Lowered) c.edge(r, kShadow, kHighlight);
    // Only the message line carries a caption, and it is the one that changes.
    std::string_view caption =
        e == El::Texty ? std::string_view(w.caption()) : text(w.lang(), captionText(e));
    Rgb ink = e == El::Texty ? w.captionColour() : d.fontColour;
    if (e == El::Texty && highContrast) ink = readableOn(ink, d.colour);
    if (caption.empty()) return;
    const TextMask& m = fonts.text(d.font, caption);
    c.text(m, r.x + centred(r.w, m.width), r.y + centred(r.h, m.height), ink);
  }

  // Flat buttons have no face: only a thin frame while the mouse is on them,
  // sunken with the content moved down-right while the left button holds them.
  void drawFlatButton(Canvas c, El e, std::string_view caption, Rect r, bool hovered,
                      bool pressed) {
    const ElementDef& d = def(e);
    int shift = pressed ? 1 : 0;
    if (d.parent == El::Veci) {
      if (const Bitmap* g = pictures ? pictures->picture(e) : nullptr; g && g->width > 0) {
        std::uint32_t key = g->at(0, g->height - 1) & 0xFFFFFF;
        c.bitmap(*g, r.x + centred(r.w, g->width) + shift, r.y + centred(r.h, g->height) + shift,
                 &key);
      }
    } else if (!caption.empty()) {
      const TextMask& m = fonts.text(d.font, caption);
      c.text(m, r.x + centred(r.w, m.width) + shift, r.y + centred(r.h, m.height) + shift,
             d.fontColour);
    }
    if (pressed)
      c.edge(r, kShadow, kHighlight);
    else if (hovered)
      c.edge(r, kHighlight, kShadow);
  }

  // [SECTION] Tooltip and message box ---------------------------------------

  static constexpr int kTipBelow = 20;    // from the mouse to the tip's top
  static constexpr int kTipPadX = 4, kTipPadY = 3;

  // Wraps the tip's text into `wrapped`.
  Rect layoutTooltip(const Tooltip& tip) {
    wrap(FontId::Sans11, tip.text, kWindowWidth - 2 * kTipPadX);
    int textW = 0;
    for (std::string_view l : wrapped) textW = std::max(textW, fonts.width(FontId::Sans11, l));
    Rect box{tip.anchorX, tip.anchorY + kTipBelow, textW + 2 * kTipPadX,
             static_cast<int>(wrapped.size()) * fonts.lineHeight(FontId::Sans11) + 2 * kTipPadY};
    // Kept whole inside the window: pushed left at the right edge, and put
    // above the mouse when there is no room below it.
    if (box.y + box.h > kWindowHeight) box.y = tip.anchorY - box.h - 2;
    box.x = std::clamp(box.x, 0, std::max(0, kWindowWidth - box.w));
    box.y = std::clamp(box.y, 0, std::max(0, kWindowHeight - box.h));
    return box;
  }

  void drawTooltip(Canvas c, const Tooltip& tip) {
    const Rect box = layoutTooltip(tip);
    int lineH = fonts.lineHeight(FontId::Sans11);
    c.fill(box, kTooltipFill);
    c.outline(box, kBlack);
    for (std::size_t i = 0; i < wrapped.size(); ++i)
      c.text(fonts.text(FontId::Sans11, wrapped[i]), box.x + kTipPadX,
             box.y + kTipPadY + static_cast<int>(i) * lineH, kBlack);
  }

  static constexpr int kFrame = 3;      // the box's raised edge and a face-coloured pixel
  static constexpr int kTitleH = 18;
  static constexpr int kMargin = 12;    // around the text inside the box
  static constexpr int kTextToButtons = 16;
  static constexpr int kButtonW = 75, kButtonH = 23, kButtonGap = 6;
  static constexpr int kMaxTextW = 400;

  // Wraps the box's text into `wrapped`.
  BoxGeometry layoutBox(const MessageBoxState& box) {
    wrap(FontId::Sans11, box.text, kMaxTextW);
    int textW = 0;
    for (std::string_view l : wrapped) textW = std::max(textW, fonts.width(FontId::Sans11, l));
    int textH = static_cast<int>(wrapped.size()) * fonts.lineHeight(FontId::Sans11);
    int buttonsW = 2 * kButtonW + kButtonGap;
    int clientW = std::max({textW, buttonsW, fonts.width(FontId::SansBold11, box.caption) + 24}) +
                  2 * kMargin;
    int clientH = kMargin + textH + kTextToButtons + kButtonH + kMargin;
    Rect r{0, 0, clientW + 2 * kFrame, clientH + 2 * kFrame + kTitleH};
    r.x = centred(kWindowWidth, r.w);
    r.y = centred(kWindowHeight, r.h);
    int bx = r.x + centred(r.w, buttonsW);
    int by = r.y + r.h - kFrame - kMargin - kButtonH;
    return {r, {bx, by, kButtonW, kButtonH}, {bx + kButtonW + kButtonGap, by, kButtonW, kButtonH}};
  }

  void drawBox(Canvas c, const MessageBoxState& box, Lang lang) {
    const BoxGeometry g = layoutBox(box);
    Rect r = g.box;
    c.fill(r, kButtonFace);
    c.edge(r, kLight, kDarkShadow);
    c.edge(inset(r, 1), kHighlight, kShadow);

    Rect title{r.x + kFrame, r.y + kFrame, r.w - 2 * kFrame, kTitleH};
    c.fill(title, kTitleBar);
    const TextMask& cap = fonts.text(FontId::SansBold11, box.caption);
    c.clipped(title).text(cap, title.x + 3, title.y + centred(title.h, cap.height), kWhite);
    drawDisabledClose(c, {title.x + title.w - 2 - 16, title.y + 2, 16, 14});

    int lineH = fonts.lineHeight(FontId::Sans11);
    int ty = title.y + title.h + kMargin;
    for (std::size_t i = 0; i < wrapped.size(); ++i)
      c.text(fonts.text(FontId::Sans11, wrapped[i]), r.x + kFrame + kMargin,
             ty + static_cast<int>(i) * lineH, kBlack);

    drawPushButton(c, fonts, g.yes, FontId::Sans11, kBlack,
                   text(lang, phraseText(Phrase::Yes)),
                   {.pressed = box.pressed == BoxButton::Yes, .focused = box.focus == BoxButton::Yes});
    drawPushButton(c, fonts, g.no, FontId::Sans11, kBlack,
                   text(lang, phraseText(Phrase::No)),
                   {.pressed = box.pressed == BoxButton::No, .focused = box.focus == BoxButton::No});
  }

  // [SECTION] The reading aids ---------------------------------------------

  static constexpr Rgb kFreshFrame{255, 220, 0}, kVisitedFrame{0, 200, 255};

  // A thin bright frame with a dark edge inside it, so it shows on any
  // picture; a place already visited is framed in dashes of another colour.
  static void outlineActive(Canvas c, Rect r, bool visited) {
    constexpr Rgb kEdge{0, 0, 0};
    if (r.w < 6 || r.h < 6) return;
    Rect inner = inset(r, 1);
    if (!visited) {
      c.outline(r, kFreshFrame);
    } else {
      for (int x = r.x; x < r.x + r.w; ++x)
        if ((x - r.x) % 4 < 2) {
          c.put(x, r.y, pack(kVisitedFrame));
          c.put(x, r.y + r.h - 1, pack(kVisitedFrame));
        }
      for (int y = r.y; y < r.y + r.h; ++y)
        if ((y - r.y) % 4 < 2) {
          c.put(r.x, y, pack(kVisitedFrame));
          c.put(r.x + r.w - 1, y, pack(kVisitedFrame));
        }
    }
    c.outline(inner, kEdge);
  }

  static bool visitedSpot(const AidsLook& look, El spot) {
    for (const Place& p : kPlaces)
      if (p.hotSpot == spot) return look.visited[static_cast<std::size_t>(p.code)];
    return false;
  }

  // A name on a dark band, in its frame's colour, as near its frame as it
  // can stand inside the plan without covering another name or frame, on
  // one line or, nearer, on two; a name that cannot touch its frame is tied
  // to it by a line.
  static constexpr int kMostSpots = 16;
  static constexpr int kBandPadX = 2, kBandPadY = 1;
  static constexpr int kFarthest = 48;  // from a frame to its name

  struct Band {
    El spot;
    Rect rect;
    std::string_view lines[2];
  };

  static int gap(Rect a, Rect b) {
    const int dx = std::max({0, a.x - (b.x + b.w), b.x - (a.x + a.w)});
    const int dy = std::max({0, a.y - (b.y + b.h), b.y - (a.y + a.h)});
    return std::max(dx, dy);
  }

  // The band and how badly it stands: the lower the better.
  std::pair<Band, int> placeLabel(El spot, std::string_view name, Rect area,
                                  std::span<const Rect> frames, std::span<const Band> placed) {
    const Rect f = windowRect(spot);
    const int lineH = fonts.lineHeight(FontId::Sans11);
    // On two lines, broken at the space nearest the middle.
    std::size_t space = std::string_view::npos;
    for (std::size_t i = name.find(' '); i != std::string_view::npos; i = name.find(' ', i + 1))
      if (space == std::string_view::npos ||
          std::abs(static_cast<int>(2 * i) - static_cast<int>(name.size())) <
              std::abs(static_cast<int>(2 * space) - static_cast<int>(name.size())))
        space = i;
    auto covers = [](Rect a, Rect b) { return intersect(a, b).w > 0 && intersect(a, b).h > 0; };
    // A frame large enough may hold its own name inside it, clear of its edge.
    const Rect inside = inset(f, 2);
    auto within = [&](Rect t) {
      return t.x >= inside.x && t.y >= inside.y && t.x + t.w <= inside.x + inside.w &&
             t.y + t.h <= inside.y + inside.h;
    };
    auto free = [&](Rect t) {
      for (const Band& other : placed)
        if (covers(t, other.rect)) return false;
      for (const Rect& other : frames)
        if (covers(t, other) && !(other == f && within(t))) return false;
      return true;
    };
    // Nearer first; then a name that reads as this frame's (its centre
    // against the frame's, and no other frame as near); then on one line;
    // then below the frame, beside it to the right, above, to the left.
    auto score = [&](Rect t, int rows) {
      const int side = t.y >= f.y + f.h ? 0 : t.x >= f.x + f.w ? 1 : t.y + t.h <= f.y ? 2
                     : t.x + t.w <= f.x                                        ? 3
                                                                               : 5;
      // The name's middle over the frame, or beside it.
      const int mx = t.x + t.w / 2, my = t.y + t.h / 2;
      const bool across = side == 0 || side == 2;
      const bool facing = across ? (mx >= f.x && mx < f.x + f.w) : (my >= f.y && my < f.y + f.h);
      const int own = gap(t, f);
      bool rival = false;
      for (const Rect& other : frames)
        if (!(other == f) && gap(t, other) <= own + 2) rival = true;
      const int apart = std::abs(mx - (f.x + f.w / 2)) + std::abs(my - (f.y + f.h / 2));
      return (own * 32 + (rival ? 16 : 0) + (facing ? 0 : 64) + (rows - 1) * 4 + side) * 1024 +
             std::min(apart, 1023);
    };
    Band best{spot, {}, {name, {}}};
    int bestScore = (128 + (kFarthest + 1) * 32) * 1024;
    for (int rows = 1; rows <= (space == std::string_view::npos ? 1 : 2); ++rows) {
      Band b{spot, {}, {name, {}}};
      if (rows == 2) b.lines[0] = name.substr(0, space), b.lines[1] = name.substr(space + 1);
      int textW = 0;
      for (std::string_view l : b.lines) textW = std::max(textW, fonts.width(FontId::Sans11, l));
      const int bw = textW + 2 * kBandPadX, bh = rows * lineH + 2 * kBandPadY;
      if (bw > area.w || bh > area.h) continue;
      for (int y0 = std::max(area.y, f.y - bh - kFarthest);
           y0 <= std::min(area.y + area.h - bh, f.y + f.h + kFarthest); ++y0)
        for (int x0 = std::max(area.x, f.x - bw - kFarthest);
             x0 <= std::min(area.x + area.w - bw, f.x + f.w + kFarthest); ++x0) {
          const Rect t{x0, y0, bw, bh};
          const int sc = score(t, rows);
          if (sc >= bestScore || !free(t)) continue;
          b.rect = t;
          best = b;
          bestScore = sc;
        }
    }
    if (best.rect.w == 0) {  // nowhere free: below it, or above at the plan's foot
      const int bw = fonts.width(FontId::Sans11, name) + 2 * kBandPadX, bh = lineH + 2 * kBandPadY;
      best.rect = {std::clamp(f.x, area.x, area.x + area.w - bw),
                   std::clamp(f.y + f.h + 1, area.y, area.y + area.h - bh), bw, bh};
    }
    return {best, bestScore};
  }

  // Where the names stand depends only on the plan, the language and which
  // hot-spots are active: worked out once for each, and kept.
  struct PlanLabels {
    Lang lang = Lang::Cs;
    std::uint32_t active = 0;
    std::array<Band, kMostSpots> bands{};
    std::size_t count = 0;
  };
  std::array<std::optional<PlanLabels>, 2> planLabels_;

  const PlanLabels& labelsOf(const WindowModel& w, El plan) {
    std::array<Rect, kMostSpots> frames{};
    std::array<El, kMostSpots> spots{};
    std::size_t n = 0;
    std::uint32_t active = 0;
    for (const ElementDef& d : kLayout)
      if (d.parent == plan && kravalon::active(w, d.id) && n < kMostSpots) {
        active |= 1u << n;
        spots[n] = d.id;
        frames[n++] = windowRect(d.id);
      }
    auto& kept = planLabels_[plan == El::PlanA ? 0 : 1];
    if (kept && kept->lang == w.lang() && kept->active == active) return *kept;
    kept.emplace();
    kept->lang = w.lang();
    kept->active = active;
    // The name worst off where it can stand chooses first.
    std::array<bool, kMostSpots> done{};
    for (;;) {
      std::optional<std::pair<Band, int>> worst;
      std::size_t which = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const auto name = aid_text::planLabel(w.lang(), spots[i]);
        if (done[i] || !name) continue;
        auto b = placeLabel(spots[i], *name, windowRect(plan), std::span(frames).first(n),
                            std::span(kept->bands).first(kept->count));
        if (!worst || b.second > worst->second) {
          worst = b;
          which = i;
        }
      }
      if (!worst) break;
      done[which] = true;
      kept->bands[kept->count++] = worst->first;
    }
    return *kept;
  }

  void drawPlanLabels(const WindowModel& w, const AidsLook& look, Canvas c, El plan) {
    const int lineH = fonts.lineHeight(FontId::Sans11);
    const PlanLabels& labels = labelsOf(w, plan);
    for (const Band& b : std::span(labels.bands).first(labels.count)) {
      const Rgb ink = visitedSpot(look, b.spot) ? kVisitedFrame : kFreshFrame;
      const Rect f = windowRect(b.spot);
      if (gap(b.rect, f) > 1) {  // tied to its frame by a line, centre to centre
        const int x0 = b.rect.x + b.rect.w / 2, y0 = b.rect.y + b.rect.h / 2;
        const int x1 = f.x + f.w / 2, y1 = f.y + f.h / 2;
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
          const int x = x0 + (x1 - x0) * i / std::max(1, steps);
          const int y = y0 + (y1 - y0) * i / std::max(1, steps);
          if (!f.contains(x, y)) c.fill({x, y, 2, 2}, kBlack);
        }
      }
      c.fill(b.rect, kBlack);
      for (int i = 0; i < 2; ++i)
        if (!b.lines[i].empty())
          c.text(fonts.text(FontId::Sans11, b.lines[i]), b.rect.x + kBandPadX,
                 b.rect.y + kBandPadY + i * lineH, ink);
    }
  }

  void drawOutlines(const WindowModel& w, const AidsLook& look, Canvas c) {
    for (const ElementDef& d : kLayout)
      if (kravalon::active(w, d.id)) outlineActive(c, windowRect(d.id), visitedSpot(look, d.id));
    for (El plan : {El::PlanA, El::PlanB})
      if (w.showing(plan)) drawPlanLabels(w, look, c, plan);
  }

  static constexpr int kCluePadX = 5, kCluePadY = 4;

  // Over the top of the scene, where the eye already is; on the ending the
  // epilogue fills the scene, so beside it, on the question panel it leaves
  // empty.
  // Wraps the clue into `wrapped`.
  Rect clueBox(const WindowModel& w, const std::string& text) {
    const Rect area = windowRect(w.showing(El::Ending) ? El::Nabidka : El::Plocha);
    const int width = area.w - 12;
    wrap(FontId::Sans11, text, width - 2 * kCluePadX);
    const int h = static_cast<int>(wrapped.size()) * fonts.lineHeight(FontId::Sans11) + 2 * kCluePadY;
    return {area.x + 6, area.y + 6, width, h};
  }

  void drawClue(const WindowModel& w, Canvas c, const std::string& text) {
    const Rect box = clueBox(w, text);
    c.fill(box, kTooltipFill);
    c.outline(box, kBlack);
    const int lineH = fonts.lineHeight(FontId::Sans11);
    for (std::size_t i = 0; i < wrapped.size(); ++i)
      c.text(fonts.text(FontId::Sans11, wrapped[i]), box.x + kCluePadX,
             box.y + kCluePadY + static_cast<int>(i) * lineH, kBlack);
  }

  Rect noteBox(const std::string& text) {
    const Rect scene = windowRect(El::Plocha);
    const int w = fonts.width(FontId::SansBold11, text) + 16;
    const int h = fonts.lineHeight(FontId::SansBold11) + 8;
    return {scene.x + centred(scene.w, w), scene.y + scene.h - h - 8, w, h};
  }

  void drawNote(Canvas c, const std::string& text) {
    Rect box = noteBox(text);
    c.fill(box, kDarkShadow);
    c.outline(box, kWhite);
    const TextMask& m = fonts.text(FontId::SansBold11, text);
    c.text(m, box.x + 8, box.y + 4, kWhite);
  }

  // A page over the whole window, with a title bar like the message box's.
  Rect drawPage(Canvas c, std::string_view title, Rgb paper) {
    const Rect all{0, 0, kWindowWidth, kWindowHeight};
    c.fill(all, kButtonFace);
    c.edge(all, kLight, kDarkShadow);
    c.edge(inset(all, 1), kHighlight, kShadow);
    Rect bar{kFrame, kFrame, kWindowWidth - 2 * kFrame, kTitleH};
    c.fill(bar, kTitleBar);
    const TextMask& cap = fonts.text(FontId::SansBold11, title);
    c.clipped(bar).text(cap, bar.x + 4, bar.y + centred(bar.h, cap.height), kWhite);
    Rect body{kFrame, kFrame + kTitleH + 1, kWindowWidth - 2 * kFrame,
              kWindowHeight - 2 * kFrame - kTitleH - 1};
    c.fill(body, paper);
    return body;
  }

  void drawHelp(Canvas c, const aid_text::AidTexts& words, const AidsLook& look) {
    const int page = look.helpPage;
    const std::string title = std::string(words.helpTitle) + "  (" + std::to_string(page + 1) + "/" +
                              std::to_string(aid_text::helpPages(look)) + ")";
    Rect body = drawPage(c, title, kWhite);
    const int lineH = fonts.lineHeight(FontId::Sans11) + 5;
    int y = body.y + 8;
    for (const aid_text::HelpLine& l : aid_text::helpPage(words, page)) {
      if (l.keys.empty()) {
        c.text(fonts.text(FontId::SansBold11, aid_text::helpWords(words, look, l)), kHelpHeadingX, y, kBlack);
      } else {
        c.text(fonts.text(FontId::SansBold11, aid_text::helpKeys(words, look, l)), kHelpKeysX, y, kTitleBar);
        c.text(fonts.text(FontId::Sans11, l.what), kHelpWhatX, y, kBlack);
      }
      y += lineH;
    }
  }

  // What is written on the history's yellow page, as the setting asks.
  Rgb ink(Rgb colour) const { return highContrast ? readableOn(colour, kYellow) : colour; }

  void drawHistory(Canvas c, const AidsLook& look, const aid_text::AidTexts& words) {
    std::string title(words.historyTitle);
    if (look.historyCount > 0)
      title += "  (" + std::to_string(look.historyFirst + 1) + "–" +
               std::to_string(look.historyFirst + static_cast<int>(look.historyInView.size())) +
               std::string(words.historyOf) + std::to_string(look.historyCount) + ")";
    Rect body = drawPage(c, title, kYellow);
    const int lineH = fonts.lineHeight(FontId::MonoBold11) + 2;
    int y = body.y + 4;
    if (look.historyInView.empty())
      c.text(fonts.text(FontId::MonoBold11, words.historyEmpty), body.x + 4, y, ink(kNarrator));
    for (const ShownLine& l : look.historyInView) {
      c.clipped(body).text(fonts.text(FontId::MonoBold11, l.text), 2, y, ink(l.colour));
      y += lineH;
    }
    const TextMask& keys = fonts.text(FontId::Sans11, words.historyKeys);
    c.text(keys, body.x + centred(body.w, keys.width), body.y + body.h - keys.height - 3, ink(kShadow));
  }

  // At the click pace nothing follows a line on its own: a small triangle at
  // the right end of the message line, in the line's colour, says that a
  // click brings more.
  static void drawMoreMark(const WindowModel& w, Canvas c) {
    const Rect line = windowRect(El::Texty);
    constexpr int kWidth = 7, kRight = 6;
    const int x = line.x + line.w - kRight - kWidth;
    const int y = line.y + centred(line.h, (kWidth + 1) / 2);
    for (int row = 0; row < (kWidth + 1) / 2; ++row)
      c.fill({x + row, y + row, kWidth - 2 * row, 1}, w.captionColour());
  }

  void drawAids(const WindowModel& w, const AidsLook& look, Canvas c) {
    const aid_text::AidTexts& words = aid_text::aidTexts(w.lang());
    if (look.overlay == Overlay::Help) return drawHelp(c, words, look);
    if (look.overlay == Overlay::History) return drawHistory(c, look, words);
    if (look.settings.pace == Pace::Click && w.timerEnabled() && w.showing(El::Texty))
      drawMoreMark(w, c);
    if (look.clue) drawClue(w, c, *look.clue);
    if (look.note) drawNote(c, *look.note);
  }

  // A Yes/No question cannot be closed without an answer, so its close
  // button stands greyed out: the cross in shadow, embossed in white.
  void drawDisabledClose(Canvas c, Rect r) {
    c.fill(r, kButtonFace);
    c.edge(r, kHighlight, kDarkShadow);
    c.edge(inset(r, 1), kLight, kShadow);
    int x0 = r.x + 4, y0 = r.y + 3;
    for (Rgb ink : {kHighlight, kShadow}) {
      for (int i = 0; i < 7; ++i) {
        c.fill({x0 + i, y0 + i, 2, 1}, ink);
        c.fill({x0 + 6 - i, y0 + i, 2, 1}, ink);
      }
      --x0;
      --y0;
    }
  }
};

Renderer::Renderer(PictureSource* pictures) : impl_(std::make_unique<Impl>(pictures)) {}
Renderer::~Renderer() = default;

// Where the keys' focus stands in play: black, white, white, black, inside
// the element's own rectangle, so it shows on a photograph, a plan, the
// panel and the strip alike, and a redraw of the element covers it.
static void drawFocusFrame(Canvas c, El e) {
  const Rect r = intersect(windowRect(e), kWindowRect);
  if (r.w < 8 || r.h < 8) return;
  c.outline(r, kBlack);
  c.outline(inset(r, 1), kWhite);
  c.outline(inset(r, 2), kWhite);
  c.outline(inset(r, 3), kBlack);
}

// The pad's pointer: an arrow with its tip on the spot, white inside a black
// edge, so it shows on every picture and band. Each row, its black and its
// white pixels, the leftmost in the lowest bit:
//   B          BWWWWB     BWBWB
//   BB         BWWWWWB    BB BWB
//   BWB        BWWWWWWB   B   BWB
//   BWWB       BWWWBBBB        BB
//   BWWWB
constexpr std::array<std::array<std::uint8_t, 2>, 13> kPointerArrow = {{
    {0x01, 0x00}, {0x03, 0x00}, {0x05, 0x02}, {0x09, 0x06}, {0x11, 0x0E}, {0x21, 0x1E},
    {0x41, 0x3E}, {0x81, 0x7E}, {0xF1, 0x0E}, {0x15, 0x0A}, {0x2B, 0x10}, {0x51, 0x20},
    {0x60, 0x00}}};

static void drawPointer(Canvas c, PointerSpot at) {
  for (int row = 0; row < static_cast<int>(kPointerArrow.size()); ++row)
    for (int col = 0; col < 8; ++col)
      for (int ink = 0; ink < 2; ++ink)
        if (kPointerArrow[static_cast<std::size_t>(row)][static_cast<std::size_t>(ink)] >> col & 1)
          c.put(at.x + col, at.y + row, pack(ink ? kWhite : kBlack));
}

Rect Renderer::pointerBox(PointerSpot at) {
  return intersect({at.x, at.y, 8, static_cast<int>(kPointerArrow.size())}, kWindowRect);
}

void Renderer::draw(const WindowModel& w, const UiState& ui, FrameView fb, Rect clip) {
  Canvas c{fb, intersect(clip, {0, 0, fb.width, fb.height})};
  if (c.clip.w == 0 || c.clip.h == 0) return;
  if (impl_->pictures) impl_->pictures->keepOnlyShowing(w);
  if (!impl_->childrenCover(w, El::Okno, c.clip)) c.fill(c.clip, def(El::Okno).colour);
  impl_->highContrast = ui.aids.settings.contrast;
  c.fill(c.clip, def(El::Okno).colour);
  impl_->drawChildren(w, ui, c, El::Okno, 0, 0);
  if (ui.aids.settings.reveal && ui.aids.overlay == Overlay::None)
    impl_->drawOutlines(w, ui.aids, c);
  if (ui.focusShown && ui.focused && ui.aids.overlay == Overlay::None) drawFocusFrame(c, *ui.focused);
  impl_->drawAids(w, ui.aids, c);
  if (ui.tooltip && ui.aids.overlay == Overlay::None) impl_->drawTooltip(c, *ui.tooltip);
  if (ui.box.up) impl_->drawBox(c, ui.box, w.lang());
  if (ui.pointer) drawPointer(c, *ui.pointer);
}

Rect Renderer::tooltipBox(const Tooltip& tip) const { return impl_->layoutTooltip(tip); }

int Renderer::clueLines(const std::string& text) const {
  WindowModel overTheScene;  // the stored layout holds the ending's panel shown
  overTheScene.hide(El::Ending);
  impl_->clueBox(overTheScene, text);
  return static_cast<int>(impl_->wrapped.size());
}

std::vector<std::pair<El, Rect>> Renderer::planNames(const WindowModel& w) const {
  std::vector<std::pair<El, Rect>> out;
  for (El plan : {El::PlanA, El::PlanB}) {
    if (!w.showing(plan)) continue;
    const auto& labels = impl_->labelsOf(w, plan);
    for (const auto& b : std::span(labels.bands).first(labels.count)) out.emplace_back(b.spot, b.rect);
  }
  return out;
}

BoxGeometry Renderer::boxGeometry(const MessageBoxState& box) const {
  return impl_->layoutBox(box);
}

int Renderer::textWidth(FontId font, std::string_view utf8) const {
  return impl_->fonts.width(font, utf8);
}

}  // namespace kravalon
