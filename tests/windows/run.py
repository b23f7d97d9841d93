#!/usr/bin/env python3
"""The Windows program, as built, under Wine on Xvfb with openbox.

- kravalon.exe imports only DLLs every Windows has, and carries its icon
  sizes, its Czech version information and a per-monitor DPI manifest;
- the zip holds just the program and the read-me;
- the explorer's shortest play-through, played with the mouse from the
  notice through a new game, the intro and the places to the ending, shows
  after every step exactly what the native driver renders after the same
  input;
- at 192 dpi the window is twice as large and shows the same picture doubled;
- with --speak it plays the same, whether or not Wine gives SAPI a voice,
  and says at most one line about it;
- keys alone take it from the notice into the first place and back to
  the plan, as the native driver renders it;
- a pad alone, which Wine's own bus of game controllers shows the program
  as an XInput controller, takes it from the notice into the first place
  and back to the plan, as the native driver renders it;
- the installer runs silently, the installed program starts and writes the
  reading aids' settings to %APPDATA%\\Kravalon\\settings.ini once F2 is
  pressed (as the read-me says), and the uninstaller takes away the
  program, its shortcut, its registry entry and that settings file.

Usage: run.py WINDOWS_BUILD NATIVE_BUILD
(build-windows/ with kravalon.exe, the installer and the zip; build/ with
kravalon-driver, kravalon-explore, tests/element_centres and
tests/libpad_shim.so.)
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from window_desktop import TITLE, Desktop  # noqa: E402
import window_keys  # noqa: E402
from window_pad import INTO_THE_PLACE, TO_THE_PLAN, driver_commands, open_pipe, press  # noqa: E402
from window_test import close_window, differing_pixels, fail, run  # noqa: E402

# Every Windows has these; the C runtime is msvcrt (or the UCRT's api sets).
SYSTEM_DLLS = {"kernel32", "user32", "gdi32", "shell32", "advapi32", "ole32", "oleaut32",
               "imm32", "version", "winmm", "setupapi", "msvcrt", "comdlg32", "comctl32",
               "shlwapi", "uxtheme", "dwmapi", "hid", "cfgmgr32", "ucrtbase"}
# A corner of the item strip: no hint and nothing that lights up, on every
# screen of the game; the mouse rests here before a picture is compared.
REST = (478, 335)
SHOT_PATIENCE = 8.0  # seconds for the window to show what is expected
# Seconds between a click and the mouse moving on. Under Wine, SDL takes a
# release it has not yet read from the queue at the mouse's position of the
# moment it reads it: moved on too soon, a click on a door becomes a press
# on the door and a release in the corner, which is no click. A busy machine
# reads late, so the pause is generous.
SETTLE = 0.2
# Seconds a pad's button is held down, and then up. Wine's bus reads the
# pad, the program reads XInput: each looks at the state now and then, and
# on a busy machine late, so a press shorter than both would go unseen.
PAD_HOLD = 0.25
XBUTTON = {"left": "1", "middle": "2", "right": "3"}
START_MENU = "drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kravalon.lnk"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kravalon"


def check_program(exe):
    dump = run(["x86_64-w64-mingw32-objdump", "-p", exe], None).stdout
    dlls = {d.lower().removesuffix(".dll") for d in re.findall(r"DLL Name: (\S+)", dump)}
    strange = sorted(d for d in dlls if d not in SYSTEM_DLLS and not d.startswith("api-ms-win-"))
    if not dlls or strange:
        fail(f"kravalon.exe needs DLLs that Windows does not bring: {strange or 'none found'}")
    if not re.search(r"^Subsystem\s+00000002", dump, re.M):
        fail("kravalon.exe is not a GUI program: Windows would open a console for it")
    rc = run(["x86_64-w64-mingw32-windres", "-i", exe, "-O", "rc"], None).stdout
    group = rc[rc.find("RT_GROUP_ICON"):]
    sizes = {int(m, 8) or 256 for m in re.findall(r'^\s*"\\(\d{3})\\\d{3}', group, re.M)}
    if sizes != {16, 32, 48, 64, 128, 256}:
        fail(f"the program's icon has the sizes {sorted(sizes)}")
    for what, pattern in (("Czech version information", r'"Translation", 0x405, 1200'),
                          ("product name", r'VALUE "ProductName", "Kravalon"'),
                          ("per-monitor DPI awareness", r"PerMonitorV2")):
        if not re.search(pattern, rc):
            fail(f"the program's resources lack the {what}")


def check_zip(path, exe):
    with zipfile.ZipFile(path) as z:
        if sorted(z.namelist()) != ["CTIMNE.txt", "kravalon.exe"]:
            fail(f"the zip holds {z.namelist()}")
        with open(exe, "rb") as f:
            if z.read("kravalon.exe") != f.read():
                fail("the zip's kravalon.exe is not the one built")
        readme = z.read("CTIMNE.txt")
    if b"\n" in readme.replace(b"\r\n", b"") or "Spuštění" not in readme.decode("utf-8"):
        fail("the read-me is not Czech text with Windows line endings")


def element_centres(native):
    out = run([os.path.join(native, "tests", "element_centres")], None).stdout
    return {name: (int(x), int(y)) for name, x, y in (line.split() for line in out.splitlines())}


def driver(native, lines):
    answers = subprocess.run([os.path.join(native, "kravalon-driver")], input="\n".join(lines) + "\n",
                             capture_output=True, text=True, timeout=60)
    if '"ok":false' in answers.stdout or answers.returncode != 0:
        fail("the driver refused some input:\n" + answers.stdout + answers.stderr)
    return answers.stdout.splitlines()


def play_steps(native):
    """The explorer's shortest play-through as the mouse and keys play it: a
    list of (what the explorer said, input), input being ("click", x, y,
    buttons held in order) or ("key", name), and for the driver alone
    ("answer", "box")."""
    play = run([os.path.join(native, "kravalon-explore"), "--play"], None).stdout.splitlines()
    centres = element_centres(native)
    steps, box_next = [], False
    for line in filter(None, play):
        words = line.split()
        if words[0] == "answer":
            # The next click puts up the new game's question, and Return
            # takes its focused button, Yes.
            steps.append((line, ("answer", "box")))
            box_next = True
            continue
        if words[0] == "tick":
            # The timer shows the next line; skipping to it is the same game.
            words = ["click", "Texty"]
        if words[0] not in ("check", "click", "press") or words[1] not in centres:
            fail("the play-through has a step this test cannot play: " + line)
        # Both buttons: the left goes down first, and the game sees each press.
        held = words[2].split("+") if words[0] == "press" else ["left"]
        steps.append((line, ("click", *centres[words[1]], held)))
        if box_next:
            steps.append(("Yes", ("key", "Return")))
            box_next = False
    return [("the notice", None)] + steps


def driver_lines(step):
    if step is None:
        return []
    if step[0] != "click":
        return [" ".join(step)]
    _, x, y, held = step
    return ([f"move {x} {y}"] + [f"down {x} {y} {b}" for b in held] +
            [f"up {x} {y} {b}" for b in reversed(held)])


def render_references(native, steps, work):
    """The driver's picture after each step, the mouse resting; and a check
    that the input, played as the window gets it, still reaches the ending
    the explorer found."""
    lines, renders = [], []
    for i, (_, step) in enumerate(steps):
        renders.append(os.path.join(work, f"driver-{i:03d}.png"))
        lines += driver_lines(step) + [f"move {REST[0]} {REST[1]}", f"render {renders[-1]}"]
    played = driver(native, lines + ["state"])[-1]
    explored = driver(native, run([os.path.join(native, "kravalon-explore"), "--play"],
                                  None).stdout.splitlines() + ["state"])[-1]
    if played != explored:
        fail("played with the mouse, the play-through ends elsewhere than the explorer's:\n"
             f"{played}\n{explored}")
    return renders


class Wine:
    """A Wine prefix of our own on the desktop; a fresh one is made in ~20 s."""

    def __init__(self, desktop, work):
        self.prefix = os.path.join(work, "wine")
        self.env = dict(desktop.env, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.display = desktop.display
        if run(["wineboot", "-i"], self.env, timeout=180).returncode != 0:
            fail("wineboot could not make a Wine prefix")
        self.wait()

    def wait(self, timeout=120):
        """Until every program of the prefix has ended."""
        run(["wineserver", "-w"], self.env, timeout=timeout)

    def stop(self):
        run(["wineserver", "-k"], self.env)
        self.wait()

    def reg(self, *args):
        """The registry tool: its status and what it said (in the console's
        code page, not UTF-8)."""
        r = subprocess.run(["wine", "reg", *args], env=self.env, capture_output=True,
                           timeout=60, encoding="utf-8", errors="replace")
        return r.returncode, r.stdout.replace("\r", "")

    def path(self, windows_path):
        return os.path.join(self.prefix, "drive_c", windows_path.replace("\\", "/"))

    def start(self, program, *args, env=None):
        return Window(self, program, *args, env=env)


class Window:
    """The game under Wine, found by its title."""

    def __init__(self, wine, program, *args, env=None):
        """env: what the game's Wine alone gets besides the prefix's."""
        self.wine, self.env = wine, wine.env
        self.process = subprocess.Popen(["wine", program, *args], env=dict(self.env, **(env or {})),
                                        stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        found = run(["xdotool", "search", "--sync", "--name", TITLE], self.env, timeout=60)
        if found.returncode != 0 or not found.stdout.split():
            fail("the game window did not appear under Wine")
        self.wid = found.stdout.split()[0]

    def size(self):
        out = run(["xdotool", "getwindowgeometry", "--shell", self.wid], self.env).stdout
        g = dict(line.split("=") for line in out.split())
        return int(g["WIDTH"]), int(g["HEIGHT"])

    def xdotool(self, *args):
        run(["xdotool", *args], self.env)

    def play(self, step):
        """One step of input; then a moment for the game to take it before
        the mouse moves on (SETTLE)."""
        if step[0] == "click":
            _, x, y, held = step
            buttons = [XBUTTON[b] for b in held]
            self.xdotool("mousemove", "--window", self.wid, str(x), str(y),
                         *[a for b in buttons for a in ("mousedown", b)],
                         *[a for b in reversed(buttons) for a in ("mouseup", b)])
        elif step[0] == "key":
            self.xdotool("key", step[1])
        time.sleep(SETTLE)

    def shows(self, expected, path, rest=True, patience=SHOT_PATIENCE):
        """Waits until the window shows the picture, the mouse resting on it
        unless told otherwise; the pixels that differ at the last try
        otherwise."""
        if rest:
            self.xdotool("mousemove", "--window", self.wid, str(REST[0]), str(REST[1]))
        deadline = time.monotonic() + patience
        while True:
            run(["import", "-window", self.wid, path], self.env)
            n = differing_pixels(path, expected, self.env) if os.path.exists(path) else -1
            if n == 0 or time.monotonic() > deadline:
                return n
            time.sleep(0.2)

    def close(self):
        close_window(self.wine.display, int(self.wid))
        try:
            code = self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the game did not end when its window was closed")
        if code != 0:
            fail(f"the game ended with {code}: {self.process.stderr.read()}")


def play_through(wine, exe, steps, renders, work, *args):
    game = wine.start(exe, *args)
    if game.size() != (480, 337):
        fail(f"the window is {game.size()}, not 480x337")
    for i, ((what, step), expected) in enumerate(zip(steps, renders)):
        if step is not None and step[0] != "answer":
            game.play(step)
        real = os.path.join(work, f"wine-{i:03d}.png")
        n = game.shows(expected, real)
        if n != 0:
            fail(f"after step {i} ({what}) {n} pixels differ between {real} and {expected}")
        if game.process.poll() is not None:
            fail(f"the game ended during the play: {game.process.stderr.read()}")
    print(f"  {len(steps)} pictures from the notice on, each the driver's", *args)
    game.close()
    return game.process.stderr.read()


def speaking(wine, exe, steps, renders, work):
    """With --speak the game plays as it does without, into the first place:
    SAPI speaks, or Wine has no voice for it and the game says so once."""
    said = [line for line in play_through(wine, exe, steps[:8], renders, work, "--speak").splitlines()
            if not line.startswith("kravalon: no settings yet")]
    if len(said) > 1 or (said and not said[0].startswith("kravalon: no speech: ")):
        fail(f"with --speak the game said {said}")
    print("  with --speak:", said[0] if said else "SAPI spoke")


def high_dpi(wine, exe, notice, work):
    """At 192 dpi the game opens at twice the size, drawn by whole pixels."""
    wine.reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", "192",
             "/f")
    wine.wait()
    try:
        game = wine.start(exe)
        for _ in range(100):
            if game.size() == (960, 674):
                break
            time.sleep(0.05)
        if game.size() != (960, 674):
            fail(f"at 192 dpi the window is {game.size()}, not 960x674")
        doubled = os.path.join(work, "driver-notice-2.png")
        run(["convert", notice, "-scale", "200%", doubled], wine.env)
        n = game.shows(doubled, os.path.join(work, "wine-notice-2.png"))
        if n != 0:
            fail(f"at 192 dpi {n} pixels differ from the driver's render doubled")
        game.close()
    finally:
        wine.reg("delete", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/f")
        wine.wait()


def by_keys(wine, exe, native, work):
    """Keys alone, from the notice into the first place and back to the plan."""
    place, plan = (os.path.join(work, f"driver-keys-{n}.png") for n in ("place", "plan"))
    driver(native, window_keys.driver_commands(place, plan))
    run(["xdotool", "mousemove", "0", "0"], wine.env)  # the mouse away from the window
    game = wine.start(exe)
    for keys, expected, name in ((window_keys.INTO_THE_PLACE, place, "place"),
                                 (window_keys.TO_THE_PLAN, plan, "plan")):
        for k in keys:
            game.play(("key", k))
        real = os.path.join(work, f"wine-keys-{name}.png")
        n = game.shows(expected, real, rest=False)
        if n != 0:
            fail(f"played by keys, {n} pixels differ between {real} and {expected}")
    game.close()
    print("  keys alone into the first place and back to the plan, as the driver renders it")


def by_pad(wine, exe, shim, native, work):
    """A pad alone, from the notice into the first place and back to the
    plan. The stand-in pad goes into Wine's bus, which runs on this machine
    with its SDL; so Wine starts again with it, then takes it away again."""
    shown, place, plan = (os.path.join(work, f"driver-pad-{n}.png") for n in ("help", "place", "plan"))
    driver(native, ["pad start", f"render {shown}", "pad start"] + driver_commands(place, plan))
    pipe_path = os.path.join(work, "pad")
    os.mkfifo(pipe_path)
    env = {"LD_PRELOAD": shim, "KRAVALON_PAD_PIPE": pipe_path, "KRAVALON_PAD_WATCH": "1"}
    wine.stop()
    try:
        # A mouse that moves over the window hides what the pad shows.
        run(["xdotool", "mousemove", "0", "0"], wine.env)
        game = wine.start(exe, env=env)
        with open_pipe(pipe_path, game.process, seconds=60) as pad:
            # The pad reaches the program some time after Wine's bus took
            # it, and a press before is lost: Start until the help shows
            # that the program has it, then Start again to close the help.
            for _ in range(15):
                press(pad, "start", PAD_HOLD)
                if game.shows(shown, os.path.join(work, "wine-pad-help.png"), rest=False, patience=2) == 0:
                    break
            else:
                fail("the program never took the pad from Wine")
            press(pad, "start", PAD_HOLD)
            for presses, expected, name in ((INTO_THE_PLACE, place, "place"), (TO_THE_PLAN, plan, "plan")):
                for b in presses:
                    press(pad, b, PAD_HOLD)
                real = os.path.join(work, f"wine-pad-{name}.png")
                n = game.shows(expected, real, rest=False)
                if n != 0:
                    fail(f"played by the pad, {n} pixels differ between {real} and {expected}")
        game.close()
    finally:
        wine.stop()
    print("  a pad alone into the first place and back to the plan, as the driver renders it")


def install_and_remove(wine, installer, exe, notice, work):
    code = run(["wine", installer, "/S"], wine.env, timeout=120).returncode
    wine.wait()
    installed = wine.path("Program Files/Kravalon/kravalon.exe")
    if code != 0 or not os.path.isfile(installed):
        fail(f"the silent install (status {code}) left no {installed}")
    with open(installed, "rb") as a, open(exe, "rb") as b:
        if a.read() != b.read():
            fail("the installed kravalon.exe is not the one built")
    if not os.path.isfile(os.path.join(wine.prefix, START_MENU)):
        fail("the installer made no Start-menu shortcut " + START_MENU)
    # A silent install speaks the system's language, and the shortcut starts
    # the game in it: English unless Wine runs in Czech.
    with open(os.path.join(wine.prefix, START_MENU), "rb") as f:
        shortcut = f.read()
    english = not wine.env.get("LANG", "").startswith("cs")
    if ("--lang en".encode("utf-16-le") in shortcut) != english:
        fail("the Start-menu shortcut does not start the game in the installer's language")
    _, entry = wine.reg("query", UNINSTALL_KEY)
    for value in ("DisplayName", "UninstallString", "DisplayIcon"):
        if value not in entry:
            fail(f"Add/Remove Programs has no {value} for Kravalon:\n{entry}")

    settings = glob.glob(os.path.join(wine.prefix, "drive_c/users/*/AppData/Roaming/Kravalon"))
    if settings:
        fail(f"settings before the game was ever asked to keep any: {settings}")
    game = wine.start(r"C:\Program Files\Kravalon\kravalon.exe")
    n = game.shows(notice, os.path.join(work, "wine-installed.png"))
    if n != 0:
        fail(f"the installed game's first picture differs in {n} pixels")
    # A change of reading pace is the first thing the game writes.
    game.play(("key", "F2"))
    pattern = os.path.join(wine.prefix, "drive_c/users/*/AppData/Roaming/Kravalon/settings.ini")
    for _ in range(100):
        settings = glob.glob(pattern)
        if settings:
            break
        time.sleep(0.05)
    if not settings:
        fail("F2 wrote no %APPDATA%\\Kravalon\\settings.ini")
    game.close()

    # The uninstaller copies itself to %TEMP% and returns at once.
    run(["wine", r"C:\Program Files\Kravalon\uninstall.exe", "/S"], wine.env, timeout=60)
    wine.wait()
    left = [p for p in (wine.path("Program Files/Kravalon"), os.path.join(wine.prefix, START_MENU),
                        os.path.dirname(settings[0]))
            if os.path.exists(p)]
    if left:
        fail(f"the uninstaller left {left}")
    if wine.reg("query", UNINSTALL_KEY)[0] == 0:
        fail("the uninstaller left the Add/Remove Programs entry")


def main():
    windows, native = (os.path.abspath(a) for a in sys.argv[1:3])
    exe = os.path.join(windows, "kravalon.exe")
    shim = os.path.join(native, "tests", "libpad_shim.so")
    installers = glob.glob(os.path.join(windows, "kravalon-*-setup.exe"))
    zips = glob.glob(os.path.join(windows, "kravalon-*-windows.zip"))
    if len(installers) != 1 or len(zips) != 1:
        fail(f"expected one installer and one zip in {windows}: {installers} {zips}")
    for tool in ("wine", "wineserver", "Xvfb", "openbox", "wmctrl", "xdotool", "import", "compare"):
        if not shutil.which(tool):
            fail(tool + " is needed: tools/setup-debian.sh windows installs it")
    started = time.monotonic()
    check_program(exe)
    check_zip(zips[0], exe)

    work = tempfile.mkdtemp(prefix="kravalon-wine-")
    steps = play_steps(native)
    renders = render_references(native, steps, work)
    desktop = Desktop(size="1280x1024")
    wine = None
    try:
        wine = Wine(desktop, work)
        print(f"Wine prefix ready after {time.monotonic() - started:.0f} s")
        play_through(wine, exe, steps, renders, work)
        print(f"played to the ending after {time.monotonic() - started:.0f} s")
        speaking(wine, exe, steps, renders, work)
        high_dpi(wine, exe, renders[0], work)
        by_keys(wine, exe, native, work)
        by_pad(wine, exe, shim, native, work)
        install_and_remove(wine, installers[0], exe, renders[0], work)
    finally:
        if wine:
            wine.stop()
        desktop.stop()
        # A prefix is some 700 MB; the pictures of a failure stay.
        shutil.rmtree(os.path.join(work, "wine"), ignore_errors=True)
    shutil.rmtree(work)
    print(f"PASS: the Windows program under Wine, {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
