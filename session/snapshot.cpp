/*
 * Turns a running session into a short text and back. Going out, SnapshotAccess::write() lays the
 * state down as a flat run of bytes, and sealSnapshot() adds the tag and checksum and encodes the
 * result as base64. Coming back, unsealSnapshot() undoes the wrapping and SnapshotAccess::read()
 * parses the body into locals, then applies them to the session and settles it. Fields carry no
 * names or markers, so a field added, dropped or moved in write() needs the same change in read()
 * and a new version in the tag.
 */
#include "session/snapshot.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "form/layout.h"
#include "game/script/catalogue.h"
#include "session/aids/texts.h"

namespace kravalon {

// The one reader and writer of Ui's and TOkno's private memory: what the
// snapshot keeps of them is read and put back here, nowhere else.
struct SnapshotAccess {
  static std::string write(const Session& s);
  // Returns false on a refused body and, if `why` is not null, puts the first failure's reason
  // there.
  static bool read(Session& s, std::string_view body, std::string* why);
};

namespace {

// "KRV", then the record's version: a record of any other version is
// refused rather than guessed at.
constexpr std::array<char, 4> kTag{'K', 'R', 'V', 2};
// Far beyond any real game: a blob larger than this is not ours.
constexpr std::size_t kMostText = 4 << 20;
// Reader::text() tests a length against this before it allocates, so a bad length costs no memory.
constexpr std::size_t kMostString = 4096;
constexpr std::uint32_t kMostLines = 100000;
// A deadline stands at most this far from the clock: the longest is a
// line at the slow pace (200 ms), a tooltip (2.5 s) and a note (1.5 s).
constexpr std::int64_t kMostAhead = 10000;
// The page's clock is a double of milliseconds: exact far beyond this.
constexpr std::int64_t kMostTime = std::int64_t{1} << 50;

// 32-bit FNV-1a over the bytes. The multiplication is meant to wrap modulo 2^32, and the bytes are
// taken as unsigned so that one of 0x80 or more is not sign-extended into the upper bits.
std::uint32_t fnv1a(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

// The position of a character is its 6-bit value; value() in fromBase64() spells out the same
// order and must agree with it.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters, and a short last group is filled with '='. Five bytes
// reserve (5 + 2) / 3 * 4 = 8 characters; the second group has two bytes, so it ends in one '='.
std::string toBase64(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < in.size(); i += 3) {
    // The casts to unsigned char keep a byte of 0x80 or more from turning negative and setting
    // bits that belong to its neighbours.
    std::uint32_t n = static_cast<unsigned char>(in[i]) << 16;
    if (i + 1 < in.size()) n |= static_cast<unsigned char>(in[i + 1]) << 8;
    if (i + 2 < in.size()) n |= static_cast<unsigned char>(in[i + 2]);
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += i + 1 < in.size() ? kBase64[(n >> 6) & 63] : '=';
    out += i + 2 < in.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

// Gives nothing for a length that is not a multiple of four or a character outside the alphabet.
// An '=' before the counted padding also fails, since value() has no number for it; an empty text
// decodes to an empty string.
std::optional<std::string> fromBase64(std::string_view in) {
  if (in.size() % 4 != 0) return std::nullopt;
  // Padding only at the very end, at most two.
  std::size_t pad = 0;
  while (pad < 2 && pad < in.size() && in[in.size() - 1 - pad] == '=') ++pad;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  out.reserve(in.size() / 4 * 3);
  for (std::size_t i = 0; i < in.size(); i += 4) {
    std::uint32_t n = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      // With 8 characters and one '=', pad is 1 and only index 7 counts as padding. It is read as
      // zero bits to complete the group of 24.
      const bool padding = i + j >= in.size() - pad;
      int v = padding ? 0 : value(in[i + j]);
      if (v < 0) return std::nullopt;
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    out += static_cast<char>(n >> 16);
    out += static_cast<char>((n >> 8) & 0xFF);
    out += static_cast<char>(n & 0xFF);
  }
  // Each '=' stood for one byte that was not there: 8 characters decode to 6 bytes, and a pad of 1
  // cuts them to 5.
  out.resize(out.size() - pad);
  return out;
}

// Appends fixed-width numbers low byte first, whatever the machine's own byte order, and texts
// with their length in front.
class Writer {
 public:
  void u8(std::uint8_t v) { out_ += static_cast<char>(v); }
  void flag(bool v) { u8(v ? 1 : 0); }
  // 0x01020304 goes out as 04 03 02 01.
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void i64(std::int64_t v) {
    auto u = static_cast<std::uint64_t>(v);
    u32(static_cast<std::uint32_t>(u));
    u32(static_cast<std::uint32_t>(u >> 32));
  }
  void text(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    out_ += s;
  }
  void rgb(Rgb c) {
    u8(c.r);
    u8(c.g);
    u8(c.b);
  }
  // 0xFF means no element, so element indexes must stay below it.
  void element(std::optional<El> e) { u8(e ? static_cast<std::uint8_t>(index(*e)) : 0xFF); }
  // The value follows only when the flag is set, so an absent deadline takes one byte and a
  // present one nine; Reader::time() branches the same way.
  void time(std::optional<std::int64_t> t) {
    flag(t.has_value());
    if (t) i64(*t);
  }
  void maybe(const std::optional<std::string>& v) {
    flag(v.has_value());
    if (v) text(*v);
  }
  // Moves the buffer out, so this is the last call on a Writer.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Reads what Writer wrote; the first thing out of range or past the end
// stops it, and every later read gives zeros.
class Reader {
 public:
  // Keeps a view, not a copy: the bytes must outlive the reader.
  explicit Reader(std::string_view in) : in_(in) {}

  bool ok() const { return !why_; }
  bool atEnd() const { return at_ == in_.size(); }
  // To be called only once ok() is false, as there is no reason to return before that.
  const std::string& why() const { return *why_; }
  // The first reason is kept. Moving to the end makes each later u8() run short and return 0, and
  // the "cut short" it reports then changes nothing.
  void fail(std::string_view what) {
    if (!why_) why_ = std::string(what);
    at_ = in_.size();
  }

  std::uint8_t u8() {
    if (at_ >= in_.size()) {
      fail("cut short");
      return 0;
    }
    return static_cast<std::uint8_t>(in_[at_++]);
  }
  bool flag() {
    std::uint8_t v = u8();
    if (v > 1) fail("a yes or no that is neither");
    return v == 1;
  }
  std::uint32_t u32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(u8()) << (8 * i);
    return v;
  }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  // The two halves are separate declarators, so the low one is surely read first; as operands of
  // one expression their order would be open.
  std::int64_t i64() {
    std::uint64_t lo = u32(), hi = u32();
    return static_cast<std::int64_t>(lo | (hi << 32));
  }
  // A value out of range is still returned, so callers must not act on it before they have checked
  // ok().
  std::int32_t within(std::int32_t lo, std::int32_t hi, std::string_view what) {
    std::int32_t v = i32();
    if (v < lo || v > hi) fail(what);
    return v;
  }
  // Accepts 0 up to `last`, which must therefore be the enum's highest value, with no gaps below
  // it.
  template <class E>
  E choice(E last, std::string_view what) {
    std::uint8_t v = u8();
    if (v > static_cast<std::uint8_t>(last)) fail(what);
    return static_cast<E>(v);
  }
  std::string text() {
    std::uint32_t n = u32();
    // at_ never passes the end, so the subtraction cannot wrap, while at_ + n might. With 3 bytes
    // left, a length of 4 is refused here.
    if (n > kMostString || n > in_.size() - at_) {
      fail("a text too long");
      return {};
    }
    std::string s(in_.substr(at_, n));
    at_ += n;
    return s;
  }
  Rgb rgb() {
    Rgb c;
    c.r = u8();
    c.g = u8();
    c.b = u8();
    return c;
  }
  std::optional<El> element() {
    std::uint8_t v = u8();
    if (v == 0xFF) return std::nullopt;
    if (v >= kElementCount) fail("no such element");
    return static_cast<El>(v);
  }
  // A deadline on the clock that reads `now`.
  std::optional<std::int64_t> time(std::int64_t now) {
    if (!flag()) return std::nullopt;
    std::int64_t t = i64();
    // The sums cannot overflow: read() has bounded `now` by kMostTime, and had that check failed,
    // flag() above would have returned false already.
    if (t < now - kMostAhead || t > now + kMostAhead) fail("a deadline out of reach");
    return t;
  }
  std::optional<std::string> maybeText() {
    if (!flag()) return std::nullopt;
    return text();
  }

 private:
  std::string_view in_;
  std::size_t at_ = 0;
  std::optional<std::string> why_;
};

// The ticks are stored in this order, so changing it changes the record.
constexpr std::array kCheckBoxes{El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4};

}  // namespace

// The record, field by field; read() takes them in the same order.
std::string SnapshotAccess::write(const Session& s) {
  const TOkno& g = s.game();
  const WindowModel& w = g.okno;
  const Ui& ui = s.ui();
  const UiState& look = ui.state_;
  Writer out;

  out.i32(g.stav.Misto);
  out.u32(g.stav.DalsiText);
  out.i32(g.stav.Tiky);
  for (bool f : g.stav.flags) out.flag(f);
  for (int e = 0; e < kElementCount; ++e) out.flag(w.visible(static_cast<El>(e)));
  for (El box : kCheckBoxes) out.flag(w.checked(box));
  out.text(w.caption());
  out.rgb(w.captionColour());
  out.u8(static_cast<std::uint8_t>(w.lang()));
  out.flag(w.timerEnabled());
  out.flag(g.lastMessage_.has_value());
  // Written even when there is no last message, as are the mouse coordinates below without a
  // mouse: the flag before them tells read() whether to use them.
  out.u32(g.lastMessage_.value_or(0));
  out.i64(static_cast<std::int64_t>(g.linesShown_));

  out.i64(ui.now_);
  out.time(ui.timer_.due());
  out.flag(ui.mouse_.has_value());
  out.i32(ui.mouse_ ? ui.mouse_->x : 0);
  out.i32(ui.mouse_ ? ui.mouse_->y : 0);
  out.element(ui.restingOn_);
  out.time(ui.tooltipDue_);
  out.time(ui.tooltipGone_);
  out.time(ui.aids_.noteGone_);
  out.flag(ui.activated_);
  out.element(look.focused);
  out.flag(look.focusShown);
  out.flag(ui.keysInPlay_);
  out.u32(static_cast<std::uint32_t>(ui.focusStop_));
  out.i32(ui.focusPlace_);
  out.flag(look.tooltip.has_value());
  if (look.tooltip) {
    out.text(look.tooltip->text);
    out.i32(look.tooltip->anchorX);
    out.i32(look.tooltip->anchorY);
  }
  out.flag(look.box.up);
  out.text(look.box.text);
  out.text(look.box.caption);
  out.u8(static_cast<std::uint8_t>(look.box.focus));

  const AidsLook& aids = look.aids;
  out.u8(static_cast<std::uint8_t>(aids.settings.pace));
  out.flag(aids.settings.reveal);
  out.flag(aids.settings.contrast);
  out.flag(aids.settings.speak);
  out.u8(static_cast<std::uint8_t>(aids.overlay));
  out.i32(aids.helpPage);
  // 0 means no pad, so the kinds are stored one higher: the kind numbered 0 goes out as 1.
  out.u8(aids.pad ? static_cast<std::uint8_t>(*aids.pad) + 1 : 0);
  out.i32(aids.historyFirst);
  out.maybe(aids.clue);
  out.maybe(aids.note);
  out.u32(static_cast<std::uint32_t>(aids.visited.to_ulong()));
  // The hint stands, and was given exactly, for the game as it is now.
  out.flag(ui.aids_.clueAsked_ == w.revision());
  out.flag(ui.aids_.clueExact_);
  // The count comes first, as read() has no other way to tell where the history ends.
  out.u32(static_cast<std::uint32_t>(ui.aids_.history_.size()));
  for (const ShownLine& l : ui.aids_.history_) {
    out.text(l.text);
    out.rgb(l.colour);
  }
  return out.take();
}

bool SnapshotAccess::read(Session& s, std::string_view body, std::string* why) {
  Reader in(body);

  GameState stav;
  stav.Misto = in.within(kPlanA, kCabinet, "no such place");
  // Stored as unsigned but checked as signed: a value of 2^31 or more reads as negative and fails
  // the lower bound.
  stav.DalsiText = static_cast<std::uint32_t>(in.within(0, kMessageCount - 1, "no such line"));
  stav.Tiky = in.within(0, kTicksPerLine - 1, "a tick count out of range");
  for (bool& f : stav.flags) f = in.flag();
  std::array<bool, kElementCount> visible{};
  for (bool& v : visible) v = in.flag();
  std::array<bool, kCheckBoxes.size()> checked{};
  for (bool& c : checked) c = in.flag();
  std::string caption = in.text();
  Rgb captionColour = in.rgb();
  Lang lang = in.choice(Lang::En, "no such language");
  bool timerEnabled = in.flag();
  bool hasLast = in.flag();
  std::uint32_t last = in.u32();
  std::int64_t linesShown = in.i64();
  if (linesShown < 0) in.fail("a line count out of range");

  // Must be read before the deadlines, which are checked against it.
  std::int64_t now = in.i64();
  if (now < 0 || now > kMostTime) in.fail("a clock out of range");
  std::optional<std::int64_t> timerDue = in.time(now);
  bool hasMouse = in.flag();
  int mouseX = in.within(0, kWindowWidth - 1, "a mouse outside the window");
  int mouseY = in.within(0, kWindowHeight - 1, "a mouse outside the window");
  std::optional<El> restingOn = in.element();
  std::optional<std::int64_t> tooltipDue = in.time(now), tooltipGone = in.time(now),
                              noteGone = in.time(now);
  bool activated = in.flag();
  UiState look;
  look.focused = in.element();
  look.focusShown = in.flag();
  const bool keysInPlay = in.flag();
  // Only a hint where to look first: the order is made again on the next key.
  const std::uint32_t focusStop = in.u32();
  const std::int32_t focusPlace = in.within(kPlanA, kCabinet, "no such place focused");
  if (in.flag()) {
    Tooltip t;
    t.text = in.text();
    t.anchorX = in.within(0, kWindowWidth - 1, "a tooltip outside the window");
    t.anchorY = in.within(0, kWindowHeight - 1, "a tooltip outside the window");
    look.tooltip = std::move(t);
  }
  look.box.up = in.flag();
  look.box.text = in.text();
  look.box.caption = in.text();
  look.box.focus = in.choice(BoxButton::No, "no such button");
  AidsLook& aids = look.aids;
  aids.settings.pace = in.choice(Pace::Click, "no such pace");
  aids.settings.reveal = in.flag();
  aids.settings.contrast = in.flag();
  aids.settings.speak = in.flag();
  aids.overlay = in.choice(Overlay::History, "no such page");
  // Held back until the pad is known, because the number of help pages is asked of `aids` as
  // filled in so far.
  const int helpPage = in.i32();
  if (const int pad = in.u8(); pad > static_cast<int>(PadKind::Nintendo) + 1)
    in.fail("no such pad");
  else if (pad > 0)
    aids.pad = static_cast<PadKind>(pad - 1);
  if (helpPage < 0 || helpPage >= aid_text::helpPages(aids)) in.fail("no such help page");
  aids.helpPage = helpPage;
  int historyFirst = in.i32();
  aids.clue = in.maybeText();
  aids.note = in.maybeText();
  std::uint32_t visited = in.u32();
  // There are 19 places, so a set bit from 19 up is refused: 524287 passes, 524288 does not.
  if (visited >> aids.visited.size()) in.fail("no such place visited");
  aids.visited = std::bitset<19>(visited);
  bool clueCurrent = in.flag();
  bool clueExact = in.flag();
  std::uint32_t lines = in.u32();
  if (lines > kMostLines) in.fail("too long a history");
  std::vector<ShownLine> history;
  // The history grows line by line and the loop stops at the first failure, so a large count with
  // few bytes behind it reserves nothing.
  for (std::uint32_t i = 0; i < lines && in.ok(); ++i) {
    ShownLine l;
    l.text = in.text();
    l.colour = in.rgb();
    history.push_back(std::move(l));
  }
  // The negative case is tested first, which makes the cast sound. A value equal to the count
  // passes, so 0 is accepted for an empty history.
  if (historyFirst < 0 || static_cast<std::uint32_t>(historyFirst) > lines)
    in.fail("the history scrolled out of range");
  if (in.ok() && !in.atEnd()) in.fail("more than a snapshot");
  if (!in.ok()) {
    if (why) *why = in.why();
    return false;
  }

  // All read and in range: only now is anything of the session touched.
  TOkno& g = s.game();
  // The window is put back before clueAsked_ takes its revision further down, so that the hint is
  // tied to the window as restored.
  WindowModel& w = g.okno;
  g.stav = stav;
  for (int e = 0; e < kElementCount; ++e) w.setVisible(static_cast<El>(e), visible[e]);
  for (std::size_t i = 0; i < kCheckBoxes.size(); ++i) w.setChecked(kCheckBoxes[i], checked[i]);
  w.setLang(lang);
  w.setCaption(caption);
  w.setCaptionColour(captionColour);
  w.setTimerEnabled(timerEnabled);
  g.lastMessage_ = hasLast ? std::optional(last) : std::nullopt;
  g.linesShown_ = static_cast<std::uint64_t>(linesShown);

  Ui& ui = s.ui();
  // No held press is in the record, so captures left from before are dropped here and in the next
  // two lines.
  ui.input_.cancel();
  ui.boxCapture_.reset();
  ui.aids_.overlayCapture_ = false;
  // Set directly, because advanceTo() never moves the clock back and would deliver whatever fell
  // due on the way.
  ui.now_ = now;
  // Pace and interval are set together here, so that syncPace(), run by settle(), finds no new
  // pace and does not restart the timer from now_, which would lose its phase.
  ui.pace_ = aids.settings.pace;
  ui.timer_.setInterval(timerInterval(aids.settings.pace));
  ui.timer_.stop();
  // Started one interval early so that it falls due at the saved moment: due at 5200 with an
  // interval of 200 means a start at 5000.
  if (timerDue) ui.timer_.start(*timerDue - timerInterval(aids.settings.pace));
  ui.mouse_ = hasMouse ? std::optional(Ui::Mouse{mouseX, mouseY}) : std::nullopt;
  ui.restingOn_ = restingOn;
  ui.tooltipDue_ = tooltipDue;
  ui.tooltipGone_ = tooltipGone;
  ui.aids_.noteGone_ = noteGone;
  ui.activated_ = activated;
  ui.keysInPlay_ = keysInPlay;
  // Not range-checked on reading: settleFocus() limits it to the last stop before using it.
  ui.focusStop_ = focusStop;
  ui.focusPlace_ = focusPlace;
  ui.aids_.history_ = std::move(history);
  // The restored history already holds its lines, so the two counts must agree before settle()
  // calls catchUp().
  ui.aids_.linesSeen_ = g.linesShown_;
  // `aids` refers into `look`, so this line and the comparison below must come before `look` is
  // moved away.
  aids.historyFirst = historyFirst;
  // Settings that differ from the session's count as a change, which settingsToKeep() will then
  // hand out to be written.
  if (ui.state_.aids.settings != aids.settings) ++ui.aids_.settingsRevision_;
  // Hovered and pressed are not in the record; settle() works them out again from the mouse.
  ui.state_ = std::move(look);
  // Revisions only grow, so 0 never matches the window's again.
  ui.aids_.clueAsked_ = clueCurrent ? w.revision() : 0;
  ui.aids_.clueExact_ = clueExact;
  ui.settle();
  // Forces a whole frame, since the revisions draw() compares say nothing of what the target holds
  // after a restore.
  s.invalidate();
  return true;
}

// The layout is 4 bytes of tag, the body, then 4 of checksum, low byte first. The checksum covers
// the tag too. An empty body gives 8 bytes, hence 12 characters.
std::string sealSnapshot(std::string_view body) {
  std::string bytes(kTag.begin(), kTag.end());
  bytes += body;
  std::uint32_t sum = fnv1a(bytes);
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(sum >> (8 * i));
  return toBase64(bytes);
}

std::optional<std::string> unsealSnapshot(std::string_view text) {
  if (text.size() > kMostText) return std::nullopt;
  std::optional<std::string> bytes = fromBase64(text);
  // At least 8 bytes are needed for tag and checksum, which also keeps size() - 4 below from
  // wrapping; an empty body gets through.
  if (!bytes || bytes->size() < kTag.size() + 4) return std::nullopt;
  // The tag has no terminating zero, so its length is passed along with the pointer.
  if (std::string_view(*bytes).substr(0, kTag.size()) != std::string_view(kTag.data(), kTag.size()))
    return std::nullopt;
  std::string_view sealed = std::string_view(*bytes).substr(0, bytes->size() - 4);
  std::uint32_t sum = 0;
  for (int i = 0; i < 4; ++i)
    sum |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[sealed.size() + i])) << (8 * i);
  if (sum != fnv1a(sealed)) return std::nullopt;
  // Copied out, because `sealed` only views `bytes`, which ends with this function.
  return std::string(sealed.substr(kTag.size()));
}

std::string snapshotOf(const Session& s) { return sealSnapshot(SnapshotAccess::write(s)); }

// Damage to the wrapping gets one general reason; a fault inside the body gets the more exact one
// from read().
bool restoreSnapshot(Session& s, std::string_view text, std::string* why) {
  std::optional<std::string> body = unsealSnapshot(text);
  if (!body) {
    if (why) *why = "not a snapshot of this game, or damaged";
    return false;
  }
  return SnapshotAccess::read(s, *body, why);
}

}  // namespace kravalon
