#!/usr/bin/env python3
"""The real window played by a pad alone: SDL's virtual game controller, put
into the game by a preloaded stand-in (pad_shim), takes it from the notice
into the first place and back to the plan; each stop must be the driver's
render of the same presses, pixel for pixel.

Usage: window_pad.py GAME DRIVER SHIM
Exits 77 (skipped) when Xvfb is not installed.
"""
import errno
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import SKIP, fail, run, same_as_driver, send_client_message, x_display  # noqa: E402

# SDL's game-controller buttons, by number.
BUTTON = {"a": 0, "b": 1, "start": 6, "rb": 10}
# The notice's four boxes ticked and its button, a new game, the intro's
# button into the office (the first place); B then leaves it for the plan.
INTO_THE_PLACE = ["a", "rb", "a", "rb", "a", "rb", "a", "rb", "a", "rb", "a", "a"]
TO_THE_PLAN = ["b"]


def nudge(display, window):
    """A message the game ignores, so that it looks at SDL's queue, where the
    pad's arrival waits."""
    send_client_message(display, window, "KRAVALON_NUDGE")


def open_pipe(path, game, seconds=10):
    """The pipe's writing end, once the stand-in reads it: it does once the
    game has started its game controllers."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            return os.fdopen(os.open(path, os.O_WRONLY | os.O_NONBLOCK), "w", buffering=1)
        except OSError as e:
            if e.errno != errno.ENXIO:
                raise
        if game.poll() is not None:
            fail("the game ended before taking a pad")
        time.sleep(0.05)
    fail("the game never started its game controllers")


def press(pad, button, hold=0.1):
    """A press and a release, each held a moment for the game to see it."""
    for down in (1, 0):
        pad.write(f"button {BUTTON[button]} {down}\n")
        time.sleep(hold)


def driver_commands(place, plan):
    """The same presses in the driver, rendering where the window is shot."""
    return ([f"pad {b}" for b in INTO_THE_PLACE] + [f"render {place}"] +
            [f"pad {b}" for b in TO_THE_PLAN] + [f"render {plan}"])


def main():
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is not installed; the real window cannot be tested")
        return SKIP
    for tool in ("xdotool", "import", "compare"):
        if not shutil.which(tool):
            fail(tool + " is needed to drive and photograph the window")
    game, driver, shim = sys.argv[1:4]
    work, server, display, env = x_display("kravalon-pad-")
    pipe_path = os.path.join(work, "pad")
    os.mkfifo(pipe_path)
    # A game built with the address sanitizer wants its runtime loaded first,
    # before the stand-in.
    linked = run(["ldd", game], env).stdout.split()
    asan = [p for p in linked if "/libasan." in p]
    # The game's alone: xdotool and the rest, preloaded with the sanitizer,
    # would report its leaks or hang in it.
    game_env = dict(env, LD_PRELOAD=" ".join(asan[:1] + [shim]), KRAVALON_PAD_PIPE=pipe_path)
    window_game = subprocess.Popen([game], env=game_env, stderr=subprocess.PIPE, text=True)
    try:
        # Searched for again and again rather than once with --sync: a search
        # that meets a window as it goes (SDL makes and drops some while it
        # starts) ends in an X error, which a slow start under the sanitizer
        # makes likely.
        deadline = time.time() + 30
        found = None
        while time.time() < deadline and window_game.poll() is None:
            found = run(["xdotool", "search", "--name", "the Kravalon"], env).stdout.split()
            if found:
                break
            time.sleep(0.1)
        if not found:
            code = window_game.poll()
            fail("the game window did not appear" +
                 (f" (the game ended with {code}): " + window_game.stderr.read() if code is not None else ""))
        wid = found[0]
        run(["xdotool", "mousemove", "0", "0"], env)  # the mouse away from the window
        pad = open_pipe(pipe_path, window_game)
        time.sleep(0.2)
        nudge(display, int(wid))
        time.sleep(0.3)

        def shot(name):
            time.sleep(0.3)
            path = os.path.join(work, name)
            run(["import", "-window", wid, path], env)
            return path

        for b in INTO_THE_PLACE:
            press(pad, b)
        place = shot("window-place.png")
        for b in TO_THE_PLAN:
            press(pad, b)
        plan = shot("window-plan.png")

        rendered_place = os.path.join(work, "driver-place.png")
        rendered_plan = os.path.join(work, "driver-plan.png")
        commands = driver_commands(rendered_place, rendered_plan) + ["quit"]
        same_as_driver(driver, commands, ((place, rendered_place), (plan, rendered_plan)), env)
        pad.close()
        print("PASS: a pad alone takes the window from the notice into the office and back "
              "to the plan, as the driver renders it")
        shutil.rmtree(work)
        return 0
    finally:
        if window_game.poll() is None:
            window_game.terminate()
            try:
                window_game.wait(timeout=3)
            except subprocess.TimeoutExpired:
                window_game.kill()
                window_game.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
