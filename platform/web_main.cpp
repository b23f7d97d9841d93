// The game as a web page: the same Session as the desktop window, driven by
// the browser's own event loop. Nothing here waits or spins: each mouse,
// touch and key event comes straight from the browser's handler, a single
// browser timeout is kept for the session's next deadline (the game's 100 ms
// timer, a tooltip), and the canvas is updated only when the frame changed,
// and only where. Between changes the page does no work at all.
//
// The page needs of the browser only its events, a CSS cursor and the
// canvas's size, so it takes them from Emscripten's html5.h and keeps its
// program small for a quick first frame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/lang.h"
#include "platform/browser_input.h"
#include "session/session.h"
#include "session/snapshot.h"
#include "session/aids/settings.h"

// Puts the part (x, y, w, h) of a width x height picture of bytes R, G, B, A
// onto the canvas. The ImageData is a view of the program's own memory, made
// again only when that memory grew: nothing is copied on the way. The
// canvas takes the picture's size the first time.
// clang-format off
EM_JS(void, kravalon_put_image, (const void* rgba, int width, int height, int x, int y, int w, int h), {
  var shown = Module["kravalonShown"];
  if (!shown || shown.buffer !== HEAPU8.buffer || shown.rgba !== rgba) {
    var canvas = Module["canvas"];
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    shown = Module["kravalonShown"] = {
      buffer: HEAPU8.buffer,
      rgba: rgba,
      context: canvas.getContext("2d"),
      image: new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height)
    };
  }
  shown.context.putImageData(shown.image, 0, 0, x, y, w, h);
});

// Shows the cursor the game asks for, by its CSS name (kCursors).
EM_JS(void, kravalon_set_cursor, (const char* css), {
  Module["canvas"].style.cursor = UTF8ToString(css);
});

// The reading aids' settings, kept in the browser's localStorage as the
// desktop keeps its file; nothing when there are none (or no storage).
EM_JS(int, kravalon_settings_load, (char* out, int room), {
  var text = null;
  try { text = window.localStorage.getItem("kravalon.settings"); } catch (e) {}
  if (text === null) return -1;
  stringToUTF8(text, out, room);
  return lengthBytesUTF8(text);
});
EM_JS(void, kravalon_settings_keep, (const char* text), {
  try { window.localStorage.setItem("kravalon.settings", UTF8ToString(text)); } catch (e) {
    console.error("kravalon: cannot keep the settings: " + e);
  }
});

// The window's text as it stands, for a screen reader to read where it
// likes (what happens is said in the live regions, kravalon_said), and what
// the picture shows (the canvas's label).
EM_JS(void, kravalon_aloud, (const char* said, const char* picture), {
  var region = document.getElementById("kravalon-aloud");
  if (region) region.textContent = UTF8ToString(said);
  Module["canvas"].setAttribute("aria-label", UTF8ToString(picture));
});

// The language the page asks for: 1 for English, 0 for Czech (see
// shell.html.in: the address's ?lang= first, then the player's last choice).
EM_JS(int, kravalon_page_lang, (), { return Module["kravalonLang"] === "en" ? 1 : 0; });

// Fingers on the canvas go to kravalon_touch (below), each with its position
// in CSS pixels from the canvas's corner, fractions kept. Taking the touches
// keeps the browser from making a mouse of them, from scrolling, zooming
// and its long-press menu. A press of any kind takes the keys to the game,
// which matters in a frame: a press the game takes does not focus by itself.
EM_JS(void, kravalon_listen, (), {
  var canvas = Module["canvas"];
  canvas.addEventListener("pointerdown", function () { canvas.focus({ preventScroll: true }); });
  ["touchstart", "touchmove", "touchend", "touchcancel"].forEach(function (type, kind) {
    canvas.addEventListener(type, function (e) {
      e.preventDefault();
      var box = canvas.getBoundingClientRect();
      for (var i = 0; i < e.changedTouches.length; i++) {
        var t = e.changedTouches[i];
        Module["_kravalon_touch"](kind, t.identifier, t.clientX - box.left, t.clientY - box.top,
                                  box.width, box.height);
      }
    }, { passive: false });
  });
});

// Pads, by the Gamepad API's standard mapping, read once a frame from the
// moment one is connected until none is (frames stop while the page is
// hidden): a button that went down or up, in session/pad.h's order, to
// kravalon_pad; the left stick and the right trigger, as they change, to
// kravalon_pad_stick.
EM_JS(void, kravalon_listen_pads, (), {
  var was = [], on = 0;
  function look() {
    on = 0;
    for (var p of navigator.getGamepads()) if (p && p.mapping == "standard") {
      var w = was[p.index] = was[p.index] || [], b = p.buttons, s = [p.axes[0], p.axes[1], b[7].value];
      [0, 1, 2, 3, 9, 8, 4, 5, 12, 13, 14, 15].forEach(function (n, k) {
        if (b[n].pressed != !!w[k]) Module["_kravalon_pad"](k, w[k] = b[n].pressed);
      });
      if (s + "" != w.s) Module["_kravalon_pad_stick"](s[0], s[1], (w.s = s)[2]);
      on = 1;
    }
    if (on) on = requestAnimationFrame(look);
  }
  addEventListener("gamepadconnected", function () { on = on || requestAnimationFrame(look); });
});

// Whether the page has filled in the pictures it carries after the program
// (see shell.html.in).
EM_JS(bool, kravalon_deferred_arrived, (), { return !!Module["kravalonDeferredIn"]; });
// The running game kept in the tab's sessionStorage, so that a reload, a
// tab the browser discarded or a way back comes back to it; closing the tab
// drops it. Storage may throw (a sandboxed frame, a private mode) or be
// full: the page then plays on without it, saying so once.
EM_JS(int, kravalon_game_kept_size, (), {
  var text = null;
  try { text = window.sessionStorage.getItem("kravalon.game"); } catch (e) {
    console.error("kravalon: this page cannot keep its game: " + e);
    Module["kravalonKeepless"] = true;
  }
  Module["kravalonKept"] = text;
  return text === null ? -1 : lengthBytesUTF8(text);
});
EM_JS(void, kravalon_game_kept_read, (char* out, int room), {
  stringToUTF8(Module["kravalonKept"] || "", out, room);
  Module["kravalonKept"] = null;
});
EM_JS(void, kravalon_game_keep, (const char* text), {
  if (Module["kravalonKeepless"]) return;
  try { window.sessionStorage.setItem("kravalon.game", UTF8ToString(text)); } catch (e) {
    console.error("kravalon: this page cannot keep its game: " + e);
    Module["kravalonKeepless"] = true;
  }
});
// The language the address asks for (?lang=): 1 English, 0 Czech, -1 none.
EM_JS(int, kravalon_address_lang, (), {
  var asked = Module["kravalonAskedLang"];
  return asked === "en" ? 1 : asked === "cs" ? 0 : -1;
});
// A game brought back may speak another language than the page asked for:
// the page's switch and words follow it (shell.html.in).
EM_JS(void, kravalon_page_shows_lang, (int english), {
  if (window["kravalonShowLang"]) window["kravalonShowLang"](english ? "en" : "cs");
});
// Leaving for good, or for the back-forward cache, and coming back from it.
EM_JS(void, kravalon_listen_leaving, (), {
  window.addEventListener("pagehide", function (e) { Module["_kravalon_page_hide"](e.persisted ? 1 : 0); });
});

// The page's controls for a screen reader (#kravalon-controls in
// shell.html.in): one button for each thing the keys reach now, rebuilt in
// place from `list` (records apart by \x1e, an element's name, its words
// and a check box's state apart by \x1f), so that the one with the focus
// keeps it where it can.
EM_JS(void, kravalon_controls, (const char* list), {
  var box = Module["controls"], kids = box.children, items = UTF8ToString(list).split("\u001e");
  items.pop();
  items.forEach(function (item, i) {
    var f = item.split("\u001f"), c = kids[i] || box.appendChild(document.createElement("button"));
    c.setAttribute("data-element", f[0]);
    c.textContent = f[1];
    var set = f[2] ? "setAttribute" : "removeAttribute";
    c[set]("role", "checkbox");
    c[set]("aria-checked", f[2] > 0);
  });
  while (kids.length > items.length) box.lastChild.remove();
});
// Where the browser's focus stands: on a control (its place among them),
// the canvas (-1), nothing in particular (-2) or the page's own (-3).
EM_JS(int, kravalon_focus_at, (), {
  var at = document.activeElement, i = [].indexOf.call(Module["controls"].children, at);
  return i >= 0 ? i : at === Module["canvas"] ? -1 : !at || at === document.body ? -2 : -3;
});
// The browser's focus to the control at `i`, while it stands among the
// controls (or fell from one that went), or, `enter`, when it stands nowhere
// and a key has just moved the game's focus.
EM_JS(void, kravalon_follow, (int i, bool enter), {
  var at = document.activeElement, c = Module["controls"].children[i];
  if (c && c !== at && (Module["controls"].contains(at) || (at === document.body && (enter || Module["onControls"])))) {
    Module["following"] = 1;
    c.focus({ preventScroll: true });
    Module["following"] = 0;
  }
});
// What the game said: an event to the log, each once as it happens (the
// oldest go); a focus announcement to a region of its own, unless the
// browser's focus stands on a control, which the reader names itself.
// With reading aloud on (F8, `voice` the language: 1 Czech, 2 English) the
// browser's own voice says it too. It can only stop everything at once, so
// a focus announcement cuts short only focus announcements.
EM_JS(void, kravalon_said, (const char* text, bool focus, int voice), {
  var region = document.getElementById(focus ? "kravalon-focus" : "kravalon-said"), said = UTF8ToString(text);
  if (!focus) {
    region.appendChild(document.createElement("p")).textContent = said;
    region.children[40] && region.firstChild.remove();
  } else if (!Module["onControls"]) {
    region.textContent = said;
  }
  var s = window.speechSynthesis;
  if (!voice || !s) return;
  var u = new SpeechSynthesisUtterance(said), m = Module;
  u.lang = voice == 2 ? "en" : "cs";
  if (focus) {
    m.messages || s.cancel();
  } else {
    m.messages = (m.messages || 0) + 1;
    u.onend = u.onerror = function () { m.messages--; };
  }
  s.speak(u);
});
// A control taking the focus (0) or clicked (1), by its place among them.
EM_JS(void, kravalon_listen_controls, (), {
  var box = Module["controls"] = document.getElementById("kravalon-controls");
  var tell = function (how, e) { Module["_kravalon_control"](how, [].indexOf.call(box.children, e.target)); };
  box.addEventListener("focusin", function (e) { Module["onControls"] = 1; Module["following"] || tell(0, e); });
  box.addEventListener("click", function (e) { tell(1, e); });
  document.addEventListener("focusin", function (e) { box.contains(e.target) || (Module["onControls"] = 0); });
});
// clang-format on

namespace kravalon {
namespace {

constexpr const char* kCanvas = "#canvas";

class Page {
 public:
  void open() {
    start_ = emscripten_get_now();
    session_.ui().listen(true);  // for the live regions
    if (!restoreKept()) {
      if (kravalon_page_lang() == 1) session_.setLang(Lang::En);
      loadSettings();
    }
    session_.activate();
    // The mouse's moves and presses on the canvas, its releases anywhere (a
    // drag can end off the canvas), keys and focus on the window.
    emscripten_set_mousemove_callback(kCanvas, this, false, &Page::mouse);
    emscripten_set_mouseenter_callback(kCanvas, this, false, &Page::mouse);
    emscripten_set_mouseleave_callback(kCanvas, this, false, &Page::mouse);
    emscripten_set_mousedown_callback(kCanvas, this, false, &Page::mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false, &Page::mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &Page::keyDown);
    emscripten_set_wheel_callback(kCanvas, this, false, &Page::wheel);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &Page::focus);
    emscripten_set_beforeunload_callback(this, &Page::closing);
    emscripten_set_visibilitychange_callback(this, false, &Page::visibility);
    kravalon_listen_leaving();
    kravalon_listen();
    kravalon_listen_pads();
    kravalon_listen_controls();
    settle();
  }

  // What kravalon_listen_pads hands on. Before the pictures are in, nothing:
  // a pad is seldom that quick, and holding its stick's moves would be more.
  void pad(int button, bool down, double x, double y, double trigger) {
    if (!deferredIn_ && !(deferredIn_ = kravalon_deferred_arrived())) return;
    session_.advanceTo(now());
    Ui& ui = session_.ui();
    if (button < 0) {
      ui.trigger(trigger);
      ui.stick(x, y);
    } else if (down) {
      ui.padDown(static_cast<PadButton>(button));
    } else {
      ui.padUp(static_cast<PadButton>(button));
    }
    settle();
  }

  // The page's language switch: every text anew, the game as it was.
  void setLang(Lang l) {
    session_.advanceTo(now());
    session_.setLang(l);
    settle();
  }

  // What kravalon_listen hands on: a finger down (0), moved (1), lifted (2)
  // or cancelled (3).
  void touch(int kind, int id, double x, double y, double w, double h) {
    std::vector<PageInput> in;
    switch (kind) {
      case 0: touch_.started(id, x, y, w, h, now(), in); break;
      case 1: touch_.moved(id, x, y, w, h, in); break;
      default: touch_.ended(kind == 3, w, h, now(), in); break;
    }
    give(in);
  }

  // The game's clock: it stands still while the page is hidden.
  std::int64_t now() const {
    return static_cast<std::int64_t>((hiddenAt_ ? *hiddenAt_ : emscripten_get_now()) - start_);
  }

  // The page goes away: kept as it stands, and, unless the browser keeps the
  // page whole to come back to (the back-forward cache), closed as the
  // window closes.
  void hide(bool toComeBack) {
    if (session_.closing()) return;
    keep();
    if (!toComeBack) give({{.kind = PageInput::Kind::Close}});
  }

  // A button beside the game: the key it stands for.
  void aid(int n) {
    if (n >= 1 && n <= 5)
      give({{.kind = PageInput::Kind::Key, .key = static_cast<Key>(static_cast<int>(Key::F1) + n - 1)}});
  }

  // A control of the page took the browser's focus (0) or was clicked (1):
  // the game's focus goes to its element, and a click is the key that
  // clicks it.
  void control(int how, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= controls_.size()) return;
    const Control& c = controls_[static_cast<std::size_t>(at)];
    const Key click = c.checkBox ? Key::Space : Key::Return;
    session_.advanceTo(now());
    session_.ui().focusElement(c.element);
    settle();  // which may offer other controls
    if (how == 1) give({{.kind = PageInput::Kind::Key, .key = click}});
  }

  // The pictures are in memory: what came before them is handled now.
  void deferredIn() {
    if (deferredIn_) return;
    deferredIn_ = true;
    if (waitingForPictures_) {
      waitingForPictures_ = false;
      settle();
    }
    std::vector<PageInput> held;
    held.swap(held_);
    take(held);
  }

 private:
  static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* page = static_cast<Page*>(self);
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    std::vector<PageInput> in;
    bool onCanvas = true;
    switch (type) {
      case EMSCRIPTEN_EVENT_MOUSEMOVE:
      case EMSCRIPTEN_EVENT_MOUSEENTER: page->mouse_.moved(e->targetX, e->targetY, w, h, in); break;
      case EMSCRIPTEN_EVENT_MOUSELEAVE: page->mouse_.left(e->targetX, e->targetY, w, h, in); break;
      case EMSCRIPTEN_EVENT_MOUSEDOWN:
        page->mouse_.pressed(e->button, e->targetX, e->targetY, w, h, in);
        break;
      case EMSCRIPTEN_EVENT_MOUSEUP:
        page->mouse_.released(e->button, in);
        onCanvas = e->canvasX >= 0 && e->canvasY >= 0 && e->canvasX < w && e->canvasY < h;
        break;
      default: break;
    }
    page->give(in);
    // A press keeps the browser from selecting or dragging anything.
    return (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) && onCanvas;
  }

  static EM_BOOL keyDown(int, const EmscriptenKeyboardEvent* e, void* self) {
    auto* page = static_cast<Page*>(self);
    auto k = browserKey(e->keyCode, e->shiftKey);
    const int at = kravalon_focus_at();
    // The page's own buttons keep their keys; the controls leave Tab to the
    // browser, which goes through them and on; Return on one is the game's,
    // not the button's click.
    if (at == -3 && (!k || pagesOwn(*k))) return false;
    if (at >= 0 && (k == Key::Tab || k == Key::ShiftTab)) return false;
    if (k && !e->repeat) {
      page->entering_ = at == -2;
      page->give({{.kind = PageInput::Kind::Key, .key = *k}});
      page->entering_ = false;
    }
    return keptFromBrowser(e->keyCode, e->ctrlKey) || (at >= 0 && e->keyCode == 13);
  }

  static bool pagesOwn(Key k) {
    switch (k) {
      case Key::Tab: case Key::ShiftTab: case Key::Return: case Key::ShiftReturn: case Key::Space:
      case Key::BackSpace: case Key::Up: case Key::Down: case Key::Left: case Key::Right:
      case Key::PageUp: case Key::PageDown: case Key::Home: case Key::End: return true;
      default: return false;
    }
  }

  static EM_BOOL wheel(int, const EmscriptenWheelEvent* e, void* self) {
    int notches = e->deltaY > 0 ? 1 : e->deltaY < 0 ? -1 : 0;
    if (notches) static_cast<Page*>(self)->give({{.kind = PageInput::Kind::Wheel, .notches = notches}});
    return true;
  }

  static EM_BOOL focus(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<Page*>(self)->give({{.kind = PageInput::Kind::Activate}});
    return false;
  }

  // The tab may be closing, or reloading: the game is kept for a reload,
  // and closed with nothing asked when the page really goes (hide()).
  static const char* closing(int, const void*, void* self) {
    static_cast<Page*>(self)->keep();
    return nullptr;
  }

  // Hidden, the game's clock stops where it stands and the game is kept;
  // shown again, it goes on from there, so no line passes unseen.
  static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto* page = static_cast<Page*>(self);
    if (e->hidden && !page->hiddenAt_) {
      page->session_.advanceTo(page->now());
      page->settle();
      page->keep();
      page->hiddenAt_ = emscripten_get_now();
      page->settle();  // the browser timeout goes
    } else if (!e->hidden && page->hiddenAt_) {
      page->start_ += emscripten_get_now() - *page->hiddenAt_;
      page->hiddenAt_.reset();
      page->settle();
    }
    return false;
  }

  // The game kept in the tab, if there is one this session can take: the
  // frame it left, on its clock. Until the pictures are in, nothing is
  // drawn, as the frame may show them.
  bool restoreKept() {
    int size = kravalon_game_kept_size();
    if (size < 0) return false;
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    kravalon_game_kept_read(text.data(), size + 1);
    text.resize(static_cast<std::size_t>(size));
    std::string why;
    if (!restoreSnapshot(session_, text, &why)) {
      std::fprintf(stderr, "kravalon: the game kept in this tab is not taken (%s)\n", why.c_str());
      return false;
    }
    start_ = emscripten_get_now() - static_cast<double>(session_.ui().now());
    // The game speaks the language it spoke, unless the address asks for
    // another: it then goes on in that one, as after the page's switch.
    if (int asked = kravalon_address_lang(); asked >= 0) session_.setLang(asked == 1 ? Lang::En : Lang::Cs);
    // The kept game's settings are the ones this page last had: nothing new
    // to remember for the next visit.
    session_.settingsToKeep();
    keptGame_ = session_.game().okno.revision();
    keptUi_ = session_.ui().revision();
    kravalon_page_shows_lang(session_.lang() == Lang::En ? 1 : 0);
    waitingForPictures_ = !kravalon_deferred_arrived();
    return true;
  }

  // Written whenever an event changed what the window shows or the look:
  // a tick that only counts towards the next line is not, as hiding and
  // leaving the page write it.
  void keepIfChanged() {
    if (keptGame_ == session_.game().okno.revision() && keptUi_ == session_.ui().revision()) return;
    keep();
  }
  void keep() {
    if (session_.closing()) return;
    keptGame_ = session_.game().okno.revision();
    keptUi_ = session_.ui().revision();
    kravalon_game_keep(snapshotOf(session_).c_str());
  }

  // Until the pictures are in, any input could ask for one, so input waits
  // here, in order (only a very quick hand gets to see this).
  void give(const std::vector<PageInput>& in) {
    if (in.empty()) return;
    if (!deferredIn_ && !(deferredIn_ = kravalon_deferred_arrived()))
      held_.insert(held_.end(), in.begin(), in.end());
    else
      take(in);
  }

  void take(const std::vector<PageInput>& in) {
    for (const PageInput& i : in) {
      session_.advanceTo(now());
      handle(i);
      settle();
    }
  }

  static void wake(void* self) {
    auto* page = static_cast<Page*>(self);
    page->timeout_.reset();
    page->session_.advanceTo(page->now());
    page->settle();
  }

  void handle(const PageInput& i) {
    using Kind = PageInput::Kind;
    switch (i.kind) {
      case Kind::Move: session_.mouseMove(i.x, i.y); break;
      case Kind::Down: session_.mouseDown(i.x, i.y, i.button, i.heldBefore); break;
      case Kind::Up: session_.mouseUp(i.x, i.y, i.button); break;
      case Kind::Leave: session_.mouseLeave(); break;
      case Kind::Key: session_.key(i.key); break;
      case Kind::Activate: session_.activate(); break;
      case Kind::Close: session_.close(); break;
      case Kind::Wheel: session_.wheel(i.notches); break;
    }
  }

  void loadSettings() {
    char text[4097];
    int length = kravalon_settings_load(text, sizeof text);
    if (length < 0) return;  // none kept yet: the defaults
    ReadSettings read = readSettings(std::string_view(text, std::min<std::size_t>(length, 4096)));
    if (read.complaint) std::fprintf(stderr, "kravalon: the kept settings are damaged (%s)\n", read.complaint->c_str());
    session_.restoreSettings(read.settings);
  }

  void speak() {
    if (std::string said = session_.aloud(), picture = session_.pictureName();
        said != said_ || picture != picture_) {
      said_ = std::move(said);
      picture_ = std::move(picture);
      kravalon_aloud(said_.c_str(), picture_.c_str());
    }
  }

  // After anything happened: draw what changed, show the cursor the game
  // asks for, and keep one browser timeout for the next deadline.
  void settle() {
    if (session_.closing()) {
      if (timeout_) emscripten_clear_timeout(*timeout_);
      timeout_.reset();
      return;
    }
    // The controls first: keeping the game's focus with the browser's may
    // move the frame, which this frame then shows.
    offerControls();
    // What is said aloud is what is shown: only a frame drawn can change it,
    // so a move that draws nothing builds no text.
    if (!waitingForPictures_ && session_.draw()) {
      present(session_.damage());
      speak();
    }
    tell();
    keepIfChanged();
    if (auto changed = session_.settingsToKeep()) kravalon_settings_keep(writeSettings(*changed).c_str());
    if (Cursor c = session_.cursor(); c != cursor_) {
      cursor_ = c;
      kravalon_set_cursor(namesOf(c).css);
    }
    std::optional<std::int64_t> due = hiddenAt_ ? std::nullopt : session_.nextWake();
    if (due == due_ && (timeout_ || !due)) return;
    if (timeout_) emscripten_clear_timeout(*timeout_);
    timeout_.reset();
    due_ = due;
    if (due) {
      double wait = static_cast<double>(std::max<std::int64_t>(0, *due - now()));
      timeout_ = emscripten_set_timeout(&Page::wake, wait, this);
    }
  }

  // The controls again when what the keys reach changed, and the browser's
  // focus after the game's.
  void offerControls() {
    const std::uint64_t game = session_.game().okno.revision(), ui = session_.ui().revision();
    bool changed = false;
    if (game != controlsGame_ || ui != controlsUi_ || session_.lang() != controlsLang_) {
      controlsGame_ = game;
      controlsUi_ = ui;
      controlsLang_ = session_.lang();
      session_.ui().controls(controls_);
      std::string list;
      for (const Control& c : controls_) {
        list += c.element + '\x1f' + c.name;
        if (c.checkBox) list += c.checked ? "\x1f" "1" : "\x1f" "0";
        list += '\x1e';
      }
      if (list != offered_) {
        offered_ = std::move(list);
        kravalon_controls(offered_.c_str());
        changed = true;
      }
    }
    auto focused = session_.ui().focusedControl();
    // The game's focus went with its element (the notice's button) while
    // the browser's stayed on the control that now stands there: the game's
    // comes to it, so that both stand together.
    if (const int at = kravalon_focus_at(); !focused && changed && at >= 0) {
      session_.ui().focusElement(controls_[static_cast<std::size_t>(at)].element);
      focused = session_.ui().focusedControl();
    }
    if (!focused || (!changed && !entering_ && *focused == followed_)) return;
    followed_ = *focused;
    for (std::size_t i = 0; i < controls_.size(); ++i)
      if (controls_[i].element == followed_) kravalon_follow(static_cast<int>(i), entering_);
  }

  // What the game said since, to the page's live regions.
  void tell() {
    const int voice = session_.ui().aids().settings().speak ? 1 + (session_.lang() == Lang::En) : 0;
    for (const Utterance& u : session_.ui().takeSaid()) kravalon_said(u.text.c_str(), u.focus, voice);
  }

  // The changed parts, in the canvas's byte order (R, G, B, opaque), put
  // onto it as one rectangle around them all.
  void present(const std::vector<Rect>& parts) {
    if (parts.empty()) return;
    const std::uint32_t* from = session_.frame().pixels.data();
    int left = kWindowWidth, top = kWindowHeight, right = 0, bottom = 0;
    for (const Rect& r : parts) {
      for (int y = r.y; y < r.y + r.h; ++y) {
        const std::uint32_t* in = from + y * kWindowWidth + r.x;
        std::uint32_t* out = rgba_.get() + y * kWindowWidth + r.x;
        for (const std::uint32_t* end = in + r.w; in != end; ++in, ++out) {
          std::uint32_t p = *in;  // 0x00RRGGBB
          *out = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
        }
      }
      left = std::min(left, r.x);
      top = std::min(top, r.y);
      right = std::max(right, r.x + r.w);
      bottom = std::max(bottom, r.y + r.h);
    }
    kravalon_put_image(rgba_.get(), kWindowWidth, kWindowHeight, left, top, right - left,
                       bottom - top);
  }

  Session session_;
  // Left unset: every pixel is written before it is first shown.
  std::unique_ptr<std::uint32_t[]> rgba_{new std::uint32_t[kWindowWidth * kWindowHeight]};
  BrowserMouse mouse_{kWindowWidth, kWindowHeight};
  BrowserTouch touch_{mouse_};
  std::vector<PageInput> held_;
  bool deferredIn_ = false;
  Cursor cursor_ = Cursor::Arrow;
  double start_ = 0;
  std::optional<int> timeout_;
  std::optional<std::int64_t> due_;
  std::string said_, picture_;
  // When the page was hidden, on the browser's clock: the game's stands.
  std::optional<double> hiddenAt_;
  bool waitingForPictures_ = false;
  std::uint64_t keptGame_ = 0, keptUi_ = 0;
  // The controls as offered, and as of which game, look and language; the
  // element the browser's focus was last sent to.
  std::vector<Control> controls_;
  std::string offered_;
  std::uint64_t controlsGame_ = ~std::uint64_t{0}, controlsUi_ = 0;
  Lang controlsLang_ = Lang::Cs;
  std::string followed_;
  // A key from nowhere in particular: the browser's focus enters the
  // controls with the game's.
  bool entering_ = false;
};

}  // namespace
}  // namespace kravalon

namespace {
// The page lives on after main returns; so must the game.
kravalon::Page* thePage = nullptr;
}  // namespace

// Called by the buttons beside the game: 1 help, 2 pace, 3 history,
// 4 hot-spots, 5 hint, as the keys F1 to F5.
extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_aid(int n) {
  if (thePage) thePage->aid(n);
}

// Called by the page's controls: 0 one took the focus, 1 one was clicked;
// `at` is its place among them.
extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_control(int how, int at) {
  if (thePage) thePage->control(how, at);
}

// Called by the page once the pictures it carries after the program are in.
extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_deferred_in() {
  if (thePage) thePage->deferredIn();
}

// Called by the page's language switch: 1 for English, 0 for Czech.
extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_set_lang(int english) {
  if (thePage) thePage->setLang(english ? kravalon::Lang::En : kravalon::Lang::Cs);
}

// Called when the page goes: 1 when the browser keeps it to come back to.
extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_page_hide(int persisted) {
  if (thePage) thePage->hide(persisted != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_touch(int kind, int id, double x, double y, double w,
                                                  double h) {
  if (thePage) thePage->touch(kind, id, x, y, w, h);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_pad(int button, int down) {
  if (thePage && button >= 0 && button <= static_cast<int>(kravalon::PadButton::Right))
    thePage->pad(button, down != 0, 0, 0, 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kravalon_pad_stick(double x, double y, double trigger) {
  if (thePage) thePage->pad(-1, false, x, y, trigger);
}

int main() {
  static kravalon::Page page;
  page.open();
  thePage = &page;
  return 0;
}
