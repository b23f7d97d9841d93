#!/usr/bin/env python3
"""The window on a desktop, under Xvfb with a real window manager (openbox):
the scale each source of the desktop asks for, full screen from the window
manager and from F11 with the mouse mapped back, the messages for a display
that cannot be opened, and a few hundred closes at random moments, each of
which must end the game with status 0.

Usage: window_desktop.py GAME DRIVER [CLOSES]
Exits 77 (skipped) when Xvfb, openbox or wmctrl is not installed.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import (NOTICE, NEW_GAME, differing_pixels, driver_clicks, fail,  # noqa: E402
                         run, start_x_server, window_environment)

SKIP = 77
TITLE = "^the Kravalon at Secondary Technical School$"
CHECKBOX1 = NOTICE[0]
MESSAGE_LINE = (240, 275)   # rests here show the line's tooltip
INTRO_BUTTON = (273, 250)
SCENE = (160, 145)
PLACE7 = (203, 216)
FIRE_QUESTION = (329, 44)


class Desktop:
    """An X server with openbox on it."""

    def __init__(self, size="1280x1024", dpi=96):
        self.server, self.display = start_x_server(size, dpi)
        self.env = window_environment(self.display)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if run(["wmctrl", "-m"], self.env).returncode == 0:
                break
            time.sleep(0.05)

    def stop(self):
        for p in (self.wm, self.server):
            p.terminate()
            p.wait()


class Game:
    def __init__(self, path, desktop, args=(), env=None):
        self.env = dict(desktop.env, **(env or {}))
        self.process = subprocess.Popen([path, *args], env=self.env, stderr=subprocess.PIPE,
                                        text=True)
        found = run(["xdotool", "search", "--sync", "--all", "--pid", str(self.process.pid),
                     "--name", TITLE], self.env)
        if found.returncode != 0 or not found.stdout.split():
            fail("the game window did not appear: " + self.stop())
        self.wid = found.stdout.split()[0]

    def geometry(self):
        out = run(["xdotool", "getwindowgeometry", "--shell", self.wid], self.env).stdout
        g = dict(line.split("=") for line in out.split())
        return int(g["WIDTH"]), int(g["HEIGHT"])

    def wait_for_size(self, w, h, seconds=20):
        """A busy machine may take seconds to scale or resize the window."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.geometry() == (w, h):
                return True
            time.sleep(0.05)
        return False

    def click(self, x, y, button=1):
        run(["xdotool", "mousemove", "--window", self.wid, str(x), str(y), "click", str(button)],
            self.env)
        time.sleep(0.1)

    def shot(self, path):
        time.sleep(0.3)
        run(["import", "-window", self.wid, path], self.env)
        return path

    def close(self):
        """Closes it from the window manager, as its close button does. The
        window manager ignores the request for a window it does not manage
        yet, which on a busy machine can be just after it appeared: then it
        is asked again."""
        for _ in range(8):
            run(["wmctrl", "-i", "-c", self.wid], self.env)
            try:
                return self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        self.process.kill()
        fail("the game did not end when its window was closed")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        return self.process.stderr.read()


def driver_render(driver, commands, path, work):
    answers = subprocess.run([driver], input="\n".join(commands + [f"render {path}", "quit"]) + "\n",
                             capture_output=True, text=True, timeout=30)
    if '"ok":false' in answers.stdout:
        fail("the driver refused some input: " + answers.stdout)
    return path


def scaled(picture, scale, path, env):
    run(["convert", picture, "-scale", f"{scale * 100}%", path], env)
    return path


def scale_sources(game, driver, work):
    """Each source of the desktop's scale, alone, gives a 960x674 window."""
    cases = [("Xvfb -dpi 192", 192, {}, [], None),
             ("Xft.dpi 192", 96, {}, [], "Xft.dpi: 192\n"),
             ("GDK_SCALE=2", 96, {"GDK_SCALE": "2"}, [], None),
             ("QT_SCALE_FACTOR=2", 96, {"QT_SCALE_FACTOR": "2"}, [], None),
             ("KRAVALON_SCALE=2", 96, {"KRAVALON_SCALE": "2"}, [], None),
             ("--scale 2", 96, {}, ["--scale", "2"], None),
             ("--scale 1 over GDK_SCALE=2", 96, {"GDK_SCALE": "2"}, ["--scale", "1"], None),
             ("Xft.dpi 96 over GDK_SCALE=2", 96, {"GDK_SCALE": "2"}, [], "Xft.dpi: 96\n")]
    notice = driver_render(driver, [], os.path.join(work, "notice.png"), work)
    for what, dpi, env, args, resources in cases:
        desktop = Desktop(dpi=dpi)
        try:
            if resources:
                subprocess.run(["xrdb", "-merge"], input=resources, text=True, env=desktop.env,
                               check=True)
            g = Game(game, desktop, args, env)
            want = 1 if "over" in what else 2
            if not g.wait_for_size(480 * want, 337 * want):
                fail(f"{what}: the window is {g.geometry()}, not scaled by {want}")
            if want == 2 and what == "--scale 2":
                real = g.shot(os.path.join(work, "scaled.png"))
                n = differing_pixels(real, scaled(notice, 2, os.path.join(work, "notice2.png"),
                                                  desktop.env), desktop.env)
                if n:
                    fail(f"{what}: {n} pixels differ from the driver's render scaled by 2")
            g.close()
            print(f"scale from {what}: {want}")
        finally:
            desktop.stop()


def full_screen(game, driver, work):
    """Full screen shows the game at the largest whole scale, centred on
    black, with the mouse mapped back; F11 and leaving full screen restore."""
    desktop = Desktop("1280x1024")
    try:
        g = Game(game, desktop)
        # The window manager ignores a request for a window it does not
        # manage yet, which on a busy machine can be just after it appears.
        for _ in range(5):
            run(["wmctrl", "-i", "-r", g.wid, "-b", "add,fullscreen"], desktop.env)
            if g.wait_for_size(1280, 1024, seconds=5):
                break
        else:
            fail(f"full screen: the window is {g.geometry()}")
        # 1280x1024 holds the game twice over, centred at (160, 175).
        ox, oy = (1280 - 960) // 2, (1024 - 674) // 2
        g.click(ox + 2 * CHECKBOX1[0], oy + 2 * CHECKBOX1[1])
        expected = driver_render(driver, driver_clicks([CHECKBOX1]),
                                 os.path.join(work, "checked.png"), work)
        framed = os.path.join(work, "checked-full.png")
        run(["convert", "-size", "1280x1024", "xc:black", "(", expected, "-scale", "200%", ")",
             "-geometry", f"+{ox}+{oy}", "-composite", framed], desktop.env)
        # A busy machine may take a while to show the click.
        for _ in range(10):
            n = differing_pixels(g.shot(os.path.join(work, "full.png")), framed, desktop.env)
            if n == 0:
                break
        if n:
            fail(f"full screen: {n} pixels differ from the driver's render, doubled and centred")
        run(["wmctrl", "-i", "-r", g.wid, "-b", "remove,fullscreen"], desktop.env)
        if not g.wait_for_size(480, 337):
            fail(f"leaving full screen: the window is {g.geometry()}")
        run(["xdotool", "windowactivate", "--sync", g.wid], desktop.env)
        run(["xdotool", "key", "--window", g.wid, "F11"], desktop.env)
        if not g.wait_for_size(1280, 1024):
            fail(f"F11: the window is {g.geometry()}")
        run(["xdotool", "key", "--window", g.wid, "F11"], desktop.env)
        if not g.wait_for_size(480, 337):
            fail(f"F11 again: the window is {g.geometry()}")
        if g.close() != 0:
            fail("full screen: the game did not end cleanly")
        print("full screen: doubled, centred, mouse mapped; F11 and back")
    finally:
        desktop.stop()


def display_errors(game):
    for display, words in ((":77", 'cannot open the display ":77": no X server answered'),
                           ("garbage", 'cannot open the display "garbage": that is not a display name')):
        env = dict(os.environ, DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        r = subprocess.run([game], env=env, capture_output=True, text=True, timeout=20)
        if r.returncode != 1 or words not in r.stderr:
            fail(f"DISPLAY={display}: status {r.returncode}, said {r.stderr!r}")
    print("display errors name the display and why")


def close_at_random(game, closes):
    """Closed at random moments, two games at a time, every game ends with 0.
    Most closes come while the mouse rests in the window, where the fault
    showed; the rest mid-tooltip, mid-exchange and with the box up."""
    desktop = Desktop()
    rng = random.Random(1)
    moments = {"resting": 0, "tooltip": 0, "exchange": 0, "box": 0}
    try:
        for i in range(0, closes, 2):
            games = [Game(game, desktop) for _ in range(2)]
            for g in games:
                moment = rng.choices(list(moments), weights=[6, 2, 1, 1])[0]
                moments[moment] += 1
                if moment in ("exchange", "box"):
                    for x, y in NOTICE + [NEW_GAME, INTRO_BUTTON]:
                        g.click(x, y)
                    if moment == "exchange":
                        g.click(*SCENE, button=3)
                        g.click(*PLACE7)
                        g.click(*FIRE_QUESTION)
                    else:
                        g.click(*NEW_GAME)
                x, y = MESSAGE_LINE if moment == "tooltip" else SCENE
                run(["xdotool", "mousemove", "--window", g.wid, str(x), str(y)], desktop.env)
            time.sleep(rng.uniform(0.1, 0.7))
            for g in games:
                code = g.close()
                if code != 0:
                    fail(f"close {i}: the game ended with {code}: {g.stop()}")
        print(f"{closes} closes, each with status 0: {moments}")
    finally:
        desktop.stop()


def main():
    for tool in ("Xvfb", "openbox", "wmctrl", "xdotool", "xrdb", "import", "compare"):
        if not shutil.which(tool):
            print(f"SKIP: {tool} is not installed")
            return SKIP
    game, driver = sys.argv[1], sys.argv[2]
    closes = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    work = tempfile.mkdtemp(prefix="kravalon-desktop-")
    display_errors(game)
    scale_sources(game, driver, work)
    full_screen(game, driver, work)
    close_at_random(game, closes)
    shutil.rmtree(work)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
