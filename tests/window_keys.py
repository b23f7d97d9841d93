#!/usr/bin/env python3
"""The real window played by keys alone: from the notice into the first
place and back to the plan; each stop must be the driver's render of the
same keys, pixel for pixel.

Usage: window_keys.py GAME DRIVER
Exits 77 (skipped) when Xvfb is not installed.
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import SKIP, fail, game_window, run, same_as_driver, shot, x_display  # noqa: E402

# The notice's four boxes ticked and its button, the intro's button and a
# new game's first place, by xdotool's names of the keys; BackSpace leaves
# it for the plan.
INTO_THE_PLACE = ["space", "Tab"] * 4 + ["space", "Tab", "space", "space"]
TO_THE_PLAN = ["BackSpace"]


def driver_commands(place, plan):
    """The same keys in the driver, rendering where the window is shot."""
    return ([f"key {k}" for k in INTO_THE_PLACE] + [f"render {place}"] +
            [f"key {k}" for k in TO_THE_PLAN] + [f"render {plan}"])


def main():
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is not installed; the real window cannot be tested")
        return SKIP
    for tool in ("xdotool", "import", "compare"):
        if not shutil.which(tool):
            fail(tool + " is needed to drive and photograph the window")
    game, driver = sys.argv[1:3]
    work, server, display, env = x_display("kravalon-keys-")
    try:
        with game_window([game], env) as (window_game, wid):
            run(["xdotool", "mousemove", "0", "0"], env)  # the mouse away from the window

            def keys(names):
                for k in names:
                    run(["xdotool", "key", "--window", wid, k], env)
                    time.sleep(0.1)

            keys(INTO_THE_PLACE)
            place = shot(wid, os.path.join(work, "window-place.png"), env)
            keys(TO_THE_PLAN)
            plan = shot(wid, os.path.join(work, "window-plan.png"), env)
            if window_game.poll() is not None:
                fail(f"the game ended while played by keys: {window_game.stderr.read()}")

        rendered_place = os.path.join(work, "driver-place.png")
        rendered_plan = os.path.join(work, "driver-plan.png")
        same_as_driver(driver, driver_commands(rendered_place, rendered_plan) + ["quit"],
                       ((place, rendered_place), (plan, rendered_plan)), env)
        print("PASS: keys alone take the window from the notice into the office and back to "
              "the plan, as the driver renders it")
        shutil.rmtree(work)
        return 0
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
