#!/usr/bin/env python3
"""The desktop's speech through speech-dispatcher's client library, against
a stand-in for the service (ssip_standin.py) that SPEECHD_ADDRESS points at.

    speech_test.py speaker SPEECH_SAY   the speaker alone (tests/speech_say):
                                        the order, a focus announcement
                                        replacing only its like, the language,
                                        and one line when no service answers
    speech_test.py window GAME          the real window with --speak under
                                        Xvfb says the notice and the first
                                        place, in Czech and in English; with
                                        no service it plays on, one line said

Exits 77 (skipped) when the client library (libspeechd.so.2) is not
installed, or for the window when Xvfb is not.
"""
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from ssip_standin import StandIn  # noqa: E402

SKIP = 77
NO_SERVICE = "unix_socket:/nonexistent/speechd.sock"


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def speaking_env(address, env=None):
    """The environment of a program that speaks through `address`. In a
    sanitizer build the leak checker walks the stacks slowly: the client
    library keeps no frame pointers, and only then is a leak of its own
    named as its (tests/lsan.supp)."""
    env = dict(env or os.environ, SPEECHD_ADDRESS=address)
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "detect_leaks=0") + ":fast_unwind_on_malloc=0"
    return env


# [SECTION] The speaker ------------------------------------------------------------

# (what, seconds a line takes, [(a command, what the service gets before the
# next is given, or None)], all the service got)
SPEAKER_CASES = [
    ("a focus announcement being said is stopped for the next", 30,
     [("f a", ("say", "a")), ("f b", ("say", "b"))],
     [("lang", "cs"), ("say", "a"), ("cancel",), ("say", "b")]),
    ("a message is never cut, a waiting focus announcement is replaced", 2,
     [("m a", ("say", "a")), ("f b", None), ("f c", None), ("m d", ("say", "d"))],
     [("lang", "cs"), ("say", "a"), ("say", "c"), ("say", "d")]),
    ("the language changes between the lines, a line stays one line", 0.05,
     [("m a", ("say", "a")), ("lang en", None), ("m b\rc", ("say", "b c"))],
     [("lang", "cs"), ("say", "a"), ("lang", "en"), ("say", "b c")]),
]


def speaker(say):
    work = tempfile.mkdtemp(prefix="kravalon-speech-")
    for what, speaking, script, expected in SPEAKER_CASES:
        with StandIn(work, speaking) as daemon:
            p = subprocess.Popen([say], stdin=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                 env=speaking_env(daemon.address))
            for command, awaited in script:
                p.stdin.write(command + "\n")
                p.stdin.flush()
                if awaited and not daemon.wait_for(awaited):
                    p.kill()
                    fail(f"{what}: the service never got {awaited}, only {daemon.got}")
            time.sleep(0.3)  # anything more that would come
            p.stdin.close()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                fail(f"{what}: the speaker did not end with its input")
            said = p.stderr.read()
            if p.returncode != 0 or said:
                fail(f"{what}: ended with {p.returncode}, said {said!r}")
            if daemon.got != expected:
                fail(f"{what}: the service got {daemon.got}, not {expected}")
            os.unlink(daemon.path)
        print("speaker:", what)

    p = subprocess.run([say], input="m a\nf b\nm c\n", capture_output=True, text=True, timeout=10,
                       env=speaking_env(NO_SERVICE))
    lines = p.stderr.splitlines()
    if p.returncode != 0 or len(lines) != 1 or not lines[0].startswith(
            "kravalon: no speech: speech-dispatcher cannot be reached"):
        fail(f"with no service: ended with {p.returncode}, said {p.stderr!r}")
    print("speaker: with no service, one line:", lines[0][:80])
    shutil.rmtree(work)


# [SECTION] The window -------------------------------------------------------------

# The notice's click boxes and its button, a new game, the intro's button.
NOTICE = [(30, 168), (30, 192), (30, 216), (30, 240), (408, 316)]
NEW_GAME = (50, 12)
INTRO_BUTTON = (273, 250)

# What is said first, and in the first place, in each language.
WORDS = {
    "cs": {"notice": ["upozornění před hrou",
                      "Vypravěč: Vítej ve hře the Kravalon at Secondary Technical School..."],
           "office": ["tvůj kabinet",
                      "Hrubomil: Můj kabinet. A co teď? Kafe, svačinu, nebo rovnou trochu žhářství?"]},
    "en": {"notice": ["the notice before the game",
                      "narrator: Welcome to the Kravalon at Secondary Technical School..."]},
}


class Window:
    def __init__(self, game, env, args):
        from window_test import run
        self.run = run
        self.env = env
        self.process = subprocess.Popen([game, *args], env=env, stderr=subprocess.PIPE, text=True)
        found = run(["xdotool", "search", "--sync", "--all", "--pid", str(self.process.pid),
                     "--name", "the Kravalon"], env)
        if found.returncode != 0 or not found.stdout.split():
            self.process.kill()
            fail("the game window did not appear: " + self.process.stderr.read())
        self.wid = found.stdout.split()[0]

    def click(self, x, y):
        self.run(["xdotool", "mousemove", "--window", self.wid, str(x), str(y), "click", "1"],
                 self.env)
        time.sleep(0.15)

    def close(self, display):
        from window_test import close_window
        close_window(display, int(self.wid))
        try:
            code = self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the game did not end when its window was closed")
        return code, self.process.stderr.read()


def kept_settings(env):
    """The environment of a game that was played before: its settings file
    is there, so its only complaint would be about speech."""
    folder = os.path.join(env["XDG_CONFIG_HOME"], "kravalon")
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, "settings.ini"), "w").close()
    return env


def loaded(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return "libspeechd" in maps.read()


def said(daemon):
    return [g[1] for g in daemon.got if g[0] == "say"]


def window(game):
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is not installed; the real window cannot be tested")
        return SKIP
    from xserver import start_x_server, window_environment
    dump = subprocess.run(["objdump", "-p", game], capture_output=True, text=True).stdout
    if "libspeechd" in dump:
        fail("the game links speech-dispatcher's library: it must load it only for --speak")
    work = tempfile.mkdtemp(prefix="kravalon-speech-window-")
    server, display = start_x_server()
    try:
        # Without --speak the library stays out of the process.
        w = Window(game, kept_settings(window_environment(display)), [])
        time.sleep(0.3)
        if loaded(w.process.pid):
            fail("the game loaded speech-dispatcher's library without --speak")
        w.close(display)

        for lang, args, switch in (("cs", ["--speak"], {}),
                                   ("en", ["--lang", "en"], {"KRAVALON_SPEAK": "1"})):
            with StandIn(work) as daemon:
                env = kept_settings(speaking_env(daemon.address,
                                                 dict(window_environment(display), **switch)))
                w = Window(game, env, args)
                words = WORDS[lang]
                if not daemon.wait_for(("say", words["notice"][-1])):
                    w.process.kill()
                    fail(f"{lang}: the notice was not said; the service got {daemon.got}")
                if daemon.got[0] != ("lang", lang) or said(daemon)[:2] != words["notice"]:
                    fail(f"{lang}: the service got {daemon.got} at the start")
                if not loaded(w.process.pid):
                    fail(f"{lang}: speaking without speech-dispatcher's library?")
                if "office" in words:
                    for point in NOTICE + [NEW_GAME, INTRO_BUTTON]:
                        w.click(*point)
                    if not daemon.wait_for(("say", words["office"][-1])):
                        fail(f"{lang}: the first place was not said; the service got {daemon.got}")
                    if said(daemon)[-2:] != words["office"]:
                        fail(f"{lang}: in the first place the service got {said(daemon)[-4:]}")
                code, complaint = w.close(display)
                if code != 0 or complaint:
                    fail(f"{lang}: the game ended with {code}, said {complaint!r}")
                os.unlink(daemon.path)
            print(f"window in {lang}: said {len(said(daemon))} lines, the notice's first")

        # F8 turns speech on in a game started without it, and the choice is
        # kept: the next start speaks from its first frame.
        with StandIn(work) as daemon:
            env = kept_settings(speaking_env(daemon.address, window_environment(display)))
            w = Window(game, env, [])
            time.sleep(0.3)
            w.run(["xdotool", "key", "--window", w.wid, "F8"], env)
            if not daemon.wait_for(("say", WORDS["cs"]["notice"][-1])):
                w.process.kill()
                fail(f"F8: the notice was not said; the service got {daemon.got}")
            if said(daemon)[0] != "Čtení nahlas: zapnuté":
                fail(f"F8: the service got {said(daemon)} first")
            w.close(display)
            kept = open(os.path.join(env["XDG_CONFIG_HOME"], "kravalon", "settings.ini")).read()
            if "speak=on" not in kept:
                fail(f"F8: the settings kept are {kept!r}")
            w = Window(game, env, [])
            if not daemon.wait_for(("say", WORDS["cs"]["notice"][-1]), count=2):
                w.process.kill()
                fail(f"F8 kept: the next start did not speak; the service got {daemon.got}")
            w.run(["xdotool", "key", "--window", w.wid, "F8"], env)
            time.sleep(0.3)
            code, complaint = w.close(display)
            if code != 0 or complaint:
                fail(f"F8: the game ended with {code}, said {complaint!r}")
            kept = open(os.path.join(env["XDG_CONFIG_HOME"], "kravalon", "settings.ini")).read()
            if "speak" in kept:
                fail(f"F8 again: the settings kept are {kept!r}")
            os.unlink(daemon.path)
        print("window: F8 turns speech on, and it is kept for the next start")

        # No service: the game plays as ever, and says why once.
        env = kept_settings(speaking_env(NO_SERVICE, window_environment(display)))
        w = Window(game, env, ["--speak"])
        for point in NOTICE + [NEW_GAME]:
            w.click(*point)
        time.sleep(0.5)
        if w.process.poll() is not None:
            fail("with no service the game ended: " + w.process.stderr.read())
        code, complaint = w.close(display)
        lines = complaint.splitlines()
        if code != 0 or len(lines) != 1 or not lines[0].startswith("kravalon: no speech: "):
            fail(f"with no service the game ended with {code}, said {complaint!r}")
        print("window with no service: plays on, one line:", lines[0][:80])
    finally:
        server.terminate()
        server.wait()
    shutil.rmtree(work)
    return 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("speaker", "window"):
        print(__doc__)
        return 2
    if not ctypes.util.find_library("speechd"):
        print("SKIP: speech-dispatcher's client library (libspeechd.so.2) is not installed")
        return SKIP
    if sys.argv[1] == "speaker":
        speaker(sys.argv[2])
        return 0
    return window(sys.argv[2])


if __name__ == "__main__":
    sys.exit(main())
