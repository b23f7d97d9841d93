#!/usr/bin/env python3
"""The real window under a virtual X server, played with xdotool, against the
headless driver given the same input: the screenshots must be the driver's
renders, pixel for pixel.

Usage: window_test.py GAME DRIVER [cs|en]   (the built kravalon and
kravalon-driver; a language plays the window with --lang and the driver with
its lang command)
Exits 77 (skipped) when Xvfb is not installed.
"""
import contextlib
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xserver import start_x_server, window_environment  # noqa: E402

SKIP = 77

# Where the player clicks: the four boxes of the notice, its continue button,
# then "Začít novou hru" on the top bar.
NOTICE = [(30, 168), (30, 192), (30, 216), (30, 240), (408, 316)]
NEW_GAME = (50, 12)
# Somewhere on the intro that reacts to nothing and shows no tooltip.
REST = (150, 100)


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def x_display(prefix):
    """A scratch folder, a fresh X server, its display and the environment
    that opens windows on it."""
    work = tempfile.mkdtemp(prefix=prefix)
    try:
        server, display = start_x_server()
    except RuntimeError as e:
        fail(str(e))
    return work, server, display, window_environment(display)


def run(args, env, timeout=10):
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)


@contextlib.contextmanager
def game_window(args, env, game_env=None):
    """The game started with args (and game_env, if given, for it alone),
    and its window's id: (process, wid). The game is ended after, if it has
    not ended itself."""
    game = subprocess.Popen(args, env=game_env or env, stderr=subprocess.PIPE, text=True)
    try:
        # Searched for again and again rather than once with --sync: a search
        # that meets a window as it goes (SDL makes and drops some while it
        # starts) ends in an X error, which a slow start under the sanitizer
        # makes likely. Only a mapped window takes a click: one found before
        # would lose the first.
        deadline = time.time() + 30
        found = None
        while time.time() < deadline and game.poll() is None:
            found = run(["xdotool", "search", "--onlyvisible", "--name", "the Kravalon"],
                        env).stdout.split()
            if found:
                break
            time.sleep(0.1)
        if not found:
            code = game.poll()
            fail("the game window did not appear" +
                 (f" (the game ended with {code}): " + game.stderr.read() if code is not None else ""))
        yield game, found[0]
    finally:
        if game.poll() is None:
            game.terminate()
            try:
                game.wait(timeout=3)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()


def shot(wid, path, env):
    """The window's picture, a moment after the last input."""
    time.sleep(0.3)
    run(["import", "-window", wid, path], env)
    return path


def send_client_message(display, window, message_type, data=None):
    """Sends the window a ClientMessage of that type (an atom's name), with an
    atom's name as its first datum if given, as a window manager does."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 12)]  # an XEvent is 24 longs

    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        fail("cannot open " + display + " to send the window " + message_type)
    ev = ClientMessage()
    ev.type = 33  # ClientMessage
    ev.window = window
    ev.message_type = x11.XInternAtom(dpy, message_type.encode(), 0)
    ev.format = 32
    if data:
        ev.data[0] = x11.XInternAtom(dpy, data.encode(), 0)
    x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(ev))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


def close_window(display, window):
    """What the close button of a window manager sends: WM_DELETE_WINDOW."""
    send_client_message(display, window, "WM_PROTOCOLS", "WM_DELETE_WINDOW")


def same_as_driver(driver, commands, shots, env):
    """Plays the commands in the driver and fails unless each (window's
    picture, driver's render) pair of `shots` is the same picture."""
    answers = subprocess.run([driver], input="\n".join(commands) + "\n",
                             capture_output=True, text=True, timeout=30)
    if answers.stdout.count('{"ok":true}') != len(commands):
        fail("the driver refused some input:\n" + answers.stdout + answers.stderr)
    for real, rendered in shots:
        n = differing_pixels(real, rendered, env)
        if n != 0:
            fail(f"{n} pixels differ between {real} and {rendered}")


def driver_clicks(points):
    lines = []
    for x, y in points:
        lines += [f"move {x} {y}", f"down {x} {y} left", f"up {x} {y} left"]
    return lines


def differing_pixels(a, b, env):
    # compare prints the count on stderr and exits 1 when the pictures differ.
    r = run(["compare", "-metric", "AE", a, b, "null:"], env)
    try:
        return int(float(r.stderr.split()[0]))
    except (ValueError, IndexError):
        fail("compare failed: " + r.stderr.strip())


def main():
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is not installed; the real window cannot be tested")
        return SKIP
    for tool in ("xdotool", "import", "compare"):
        if not shutil.which(tool):
            fail(tool + " is needed to drive and photograph the window")
    game, driver = sys.argv[1], sys.argv[2]
    lang = sys.argv[3:4]
    work, server, display, env = x_display("kravalon-window-")
    try:
        with game_window([game] + [a for l in lang for a in ("--lang", l)], env) as (window_game, wid):
            geometry = dict(line.split("=") for line in
                            run(["xdotool", "getwindowgeometry", "--shell", wid], env).stdout.split())
            if (geometry["WIDTH"], geometry["HEIGHT"]) != ("480", "337"):
                fail(f"window is {geometry['WIDTH']}x{geometry['HEIGHT']}, not 480x337")

            def click(x, y):
                run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "click", "1"], env)
                time.sleep(0.15)

            for x, y in NOTICE + [NEW_GAME]:
                click(x, y)
            run(["xdotool", "mousemove", "--window", wid, str(REST[0]), str(REST[1])], env)
            intro = shot(wid, os.path.join(work, "window-intro.png"), env)
            # A second new game asks first: the box, over the intro.
            click(*NEW_GAME)
            box = shot(wid, os.path.join(work, "window-box.png"), env)
            if window_game.poll() is not None:
                fail("the game ended while the box was up")

            rendered_intro = os.path.join(work, "driver-intro.png")
            rendered_box = os.path.join(work, "driver-box.png")
            commands = [f"lang {l}" for l in lang]
            commands += driver_clicks(NOTICE + [NEW_GAME]) + [f"move {REST[0]} {REST[1]}",
                                                             f"render {rendered_intro}",
                                                             "answer box"]
            commands += driver_clicks([NEW_GAME])
            commands += [f"render {rendered_box}", "key Escape", "quit"]
            same_as_driver(driver, commands, ((intro, rendered_intro), (box, rendered_box)), env)

            # Closing the window while the box is up ends the game at once.
            close_window(display, int(wid))
            try:
                code = window_game.wait(timeout=3)
            except subprocess.TimeoutExpired:
                fail("the game did not end when its window was closed")
            if code != 0:
                fail(f"the game ended with {code} on closing: {window_game.stderr.read()}")
        print("PASS: the window is 480x337 and shows what the driver renders",
              *(f"in {l}" for l in lang))
        shutil.rmtree(work)
        return 0
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
