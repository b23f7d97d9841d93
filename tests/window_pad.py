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
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import (SKIP, fail, game_window, run, same_as_driver, send_client_message,  # noqa: E402
                         shot, x_display)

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
    try:
        with game_window([game], env, game_env) as (window_game, wid):
            run(["xdotool", "mousemove", "0", "0"], env)  # the mouse away from the window
            with open_pipe(pipe_path, window_game) as pad:
                time.sleep(0.2)
                nudge(display, int(wid))
                time.sleep(0.3)
                for b in INTO_THE_PLACE:
                    press(pad, b)
                place = shot(wid, os.path.join(work, "window-place.png"), env)
                for b in TO_THE_PLAN:
                    press(pad, b)
                plan = shot(wid, os.path.join(work, "window-plan.png"), env)

        rendered_place = os.path.join(work, "driver-place.png")
        rendered_plan = os.path.join(work, "driver-plan.png")
        commands = driver_commands(rendered_place, rendered_plan) + ["quit"]
        same_as_driver(driver, commands, ((place, rendered_place), (plan, rendered_plan)), env)
        print("PASS: a pad alone takes the window from the notice into the office and back "
              "to the plan, as the driver renders it")
        shutil.rmtree(work)
        return 0
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
