#!/usr/bin/python3
"""The Debian package as a player gets it: its file list and fields, lintian,
then installed on this machine with apt-get, its menu entry and AppStream
metadata validated, the installed game started from its menu entry under Xvfb
and its first frame compared with the driver's render, and finally removed,
leaving nothing behind.

Usage: check.py DEB DRIVER   (DEB as tools/make-deb.sh prints it; DRIVER the
built kravalon-driver of the same sources)
Exits 77 (skipped) when not root or when dpkg's tools are missing: the test
installs and removes a package on this machine.
"""
import fcntl
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from xserver import start_x_server, window_environment  # noqa: E402

SKIP = 77
APP_ID = "cz.kravalon.Kravalon"
DESKTOP = f"/usr/share/applications/{APP_ID}.desktop"
METAINFO = f"/usr/share/metainfo/{APP_ID}.metainfo.xml"
PROGRAM = "/usr/games/kravalon"
ICON_SIZES = (16, 32, 48, 64, 128, 256)

# Every file of the package and its mode: nothing missing, nothing stray.
FILES = {
    PROGRAM: 0o755,
    DESKTOP: 0o644,
    METAINFO: 0o644,
    "/usr/share/man/man6/kravalon.6.gz": 0o644,
    "/usr/share/doc/kravalon/changelog.gz": 0o644,
    "/usr/share/doc/kravalon/copyright": 0o644,
    f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg": 0o644,
    **{f"/usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png": 0o644 for s in ICON_SIZES},
    **{f"/usr/share/games/kravalon/screenshots/{n}.png": 0o644 for n in ("exchange", "plan", "ending")},
}

RESULTS = []


def check(name):
    """Runs the decorated function at once as one named case; a failed
    assertion or a command that hangs fails the case, and the run goes on."""
    def run(fn):
        try:
            fn()
            RESULTS.append((name, None))
            print(f"PASS: {name}")
        except (AssertionError, subprocess.TimeoutExpired) as e:
            RESULTS.append((name, str(e)))
            print(f"FAIL: {name}: {e}")
        return fn
    return run


def sh(args, **kw):
    kw.setdefault("timeout", 300)
    return subprocess.run(args, capture_output=True, text=True, **kw)


def installed():
    r = sh(["dpkg-query", "-W", "-f=${Status}", "kravalon"])
    return r.returncode == 0 and "install ok installed" in r.stdout


def known():
    """dpkg has the package in any state but forgotten."""
    r = sh(["dpkg-query", "-W", "-f=${Status}", "kravalon"])
    return r.returncode == 0 and not r.stdout.endswith("not-installed")


def desktop_entry(path, wanted="[Desktop Entry]"):
    entry, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == wanted and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key] = value
    return entry


def main():
    if (len(sys.argv) != 3 or not sys.argv[1].endswith(".deb") or not os.path.isfile(sys.argv[1])
            or not os.access(sys.argv[2], os.X_OK)):
        print("usage: check.py DEB DRIVER (tools/make-deb.sh prints the DEB; it printed none?)")
        return 1
    deb, driver = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.geteuid() != 0:
        print("SKIP: installing a package needs root")
        return SKIP
    missing = [t for t in ("dpkg", "dpkg-deb", "apt-get") if not shutil.which(t)]
    if missing:
        print("SKIP: no " + ", ".join(missing))
        return SKIP
    for tool in ("lintian", "desktop-file-validate", "appstreamcli", "readelf", "Xvfb", "xdotool",
                 "import", "compare"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is needed (tools/setup-debian.sh installs it)")
            return 1

    work = tempfile.mkdtemp(prefix="kravalon-package-")
    tree = os.path.join(work, "tree")
    unpacked = sh(["dpkg-deb", "-x", deb, tree])
    if unpacked.returncode != 0:
        print("FAIL: dpkg-deb cannot unpack the package: " + unpacked.stderr)
        return 1
    fields = {}

    @check("the package holds exactly the game's files, owned by root, with their modes")
    def _():
        listing = sh(["dpkg-deb", "-c", deb])
        assert listing.returncode == 0, listing.stderr
        files = {}
        for line in listing.stdout.splitlines():
            mode, owner, _, _, _, path = line.split(None, 5)
            assert owner == "root/root", f"{path} is owned by {owner}"
            if mode.startswith("-"):
                files[path[1:]] = sum(1 << (8 - i) for i, c in enumerate(mode[1:]) if c != "-")
            else:
                assert mode.startswith("d"), f"{path} is neither a file nor a folder"
        assert files == FILES, (f"missing {sorted(set(FILES) - set(files))}, "
                                f"stray {sorted(set(files) - set(FILES))}, "
                                f"modes {sorted((p, oct(m)) for p, m in files.items() if FILES.get(p) != m)}")

    @check("the package's fields: a game, its libraries depended on, speech suggested, the versions agree")
    def _():
        info = sh(["dpkg-deb", "-f", deb])
        assert info.returncode == 0, info.stderr
        for line in info.stdout.splitlines():
            if not line.startswith(" ") and ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        assert fields.get("Section") == "games", fields.get("Section")
        # every library the program links must come in through Depends
        depends = {re.split(r"[\s(:]", d.strip())[0] for d in fields.get("Depends", "").split(",")}
        dynamic = sh(["readelf", "-d", tree + PROGRAM]).stdout
        libraries = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic)
        assert libraries, "the program links no library?"
        for lib in libraries:
            owner = sh(["dpkg", "-S", "*/" + lib])
            assert owner.returncode == 0, f"no package holds {lib}"
            packages = {line.split(":")[0] for line in owner.stdout.splitlines()}
            assert packages & depends, f"{lib} comes from {sorted(packages)}, not in Depends"
        # speech is loaded only when asked for: suggested, never linked
        assert not any("speechd" in lib for lib in libraries), libraries
        assert "speech-dispatcher" in fields.get("Suggests", ""), fields.get("Suggests")
        release = ET.parse(tree + METAINFO).find("releases/release").get("version")
        assert fields.get("Version", "").split("-")[0] == release, \
            f"package {fields.get('Version')}, newest release in the metainfo {release}"

    @check("the program is stripped and carries no debug information")
    def _():
        sections = sh(["readelf", "-S", "-W", tree + PROGRAM]).stdout
        found = re.findall(r"\s(\.debug_\w+|\.symtab)\s", sections)
        assert not found, f"sections {sorted(set(found))}"

    @check("lintian: no error, no warning")
    def _():
        changes = re.sub(r"\.deb$", ".changes", deb)
        target = changes if os.path.exists(changes) else deb
        r = sh(["lintian", "--allow-root", "--fail-on", "error,warning", target])
        assert r.returncode == 0, r.stdout + r.stderr
        if r.stdout.strip():
            print(r.stdout.strip())

    @check("the menu entry and the AppStream metadata validate, and agree with the icons")
    def _():
        r = sh(["desktop-file-validate", tree + DESKTOP])
        assert r.returncode == 0 and not r.stdout.strip(), r.stdout + r.stderr
        r = sh(["appstreamcli", "validate", "--strict", "--no-net", tree + METAINFO])
        assert r.returncode == 0, r.stdout + r.stderr
        r = sh(["appstreamcli", "validate-tree", "--strict", "--no-net", tree])
        assert r.returncode == 0, r.stdout + r.stderr

    @check("on a fresh system apt finds all the .deb needs in Debian's archive")
    def _():
        # a simulated install against an empty package database: nothing
        # counts as installed, so every dependency must resolve from the lists
        empty = os.path.join(work, "empty-status")
        open(empty, "w").close()
        r = sh(["apt-get", "-s", "-o", "Dir::State::status=" + empty, "install", deb])
        assert r.returncode == 0, r.stdout[-2000:] + r.stderr[-2000:]
        planned = re.findall(r"^Inst (\S+)", r.stdout, re.M)
        assert {"kravalon", "libsdl2-2.0-0"} <= set(planned), planned

    # Other checkouts on this machine may run this test too: one at a time
    # installs and removes the package. apt waits for dpkg's own lock.
    lock = open("/tmp/kravalon-package-test.lock", "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    apt = ["apt-get", "-y", "-o", "DPkg::Lock::Timeout=300"]
    if known():
        print("note: kravalon was installed already; removing it to start clean")
        sh(apt + ["purge", "kravalon"])
    folders = {os.path.dirname(p) for p in FILES}
    while any(os.path.dirname(f) not in folders for f in folders if f != "/"):
        folders |= {os.path.dirname(f) for f in folders}
    existed = {f for f in folders if os.path.isdir(f)}
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")

    @check("apt-get installs the .deb with what it depends on")
    def _():
        r = sh(apt + ["install", deb], env=env, timeout=600)
        assert r.returncode == 0 and installed(), r.stdout[-2000:] + r.stderr[-2000:]
        for path in FILES:
            assert os.path.isfile(path), f"{path} is not there"

    try:
        if installed():
            first_frame(work, driver)
    finally:
        @check("apt-get removes the package and leaves nothing behind")
        def _():
            if known():  # even half installed
                r = sh(apt + ["purge", "kravalon"], env=env, timeout=600)
                assert r.returncode == 0 and not known(), r.stdout[-2000:] + r.stderr[-2000:]
            left = sorted(p for p in FILES if os.path.lexists(p))
            left += sorted(f for f in folders - existed if os.path.lexists(f))
            assert not left, f"left behind: {left}"

    lock.close()
    failed = sum(1 for _, why in RESULTS if why)
    print(f"package: {len(RESULTS) - failed} passed, {failed} failed")
    if not failed:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


# The entry plays the game in Czech, its action "Play in English" in English.
LAUNCHERS = [("[Desktop Entry]", [], "first"),
             ("[Desktop Action english]", ["--lang", "en"], "english")]


def first_frame(work, driver):
    for group, args, name in LAUNCHERS:
        first_frame_of(work, driver, group, args, name)


def first_frame_of(work, driver, group, args, name):
    @check(f"{group} starts the installed game; its window is the entry's and shows "
           "the driver's first frame")
    def _():
        entry = desktop_entry(DESKTOP)
        command = shlex.split(desktop_entry(DESKTOP, group)["Exec"])
        assert command == [PROGRAM] + args, f"Exec={command}"
        rendered = os.path.join(work, f"driver-{name}.png")
        script = "".join(f"lang {a}\n" for a in args[1:]) + f"render {rendered}\nquit\n"
        r = subprocess.run([driver], input=script, capture_output=True, text=True, timeout=30)
        assert r.stdout.count('{"ok":true}') == 2 + len(args[1:]), r.stdout + r.stderr
        try:
            server, display = start_x_server()
        except RuntimeError as e:
            raise AssertionError(str(e))
        env = window_environment(display)
        game = None
        try:
            # the pointer starts in the middle of the screen, over the window
            sh(["xdotool", "mousemove", "0", "0"], env=env, timeout=10)
            game = subprocess.Popen(command, env=env, stderr=subprocess.PIPE, text=True)
            found = sh(["xdotool", "search", "--sync", "--onlyvisible", "--class",
                        "^%s$" % re.escape(entry["StartupWMClass"])], env=env, timeout=20)
            assert found.returncode == 0 and found.stdout.split(), \
                "no window of class " + entry["StartupWMClass"]
            wid = found.stdout.split()[0]
            time.sleep(0.5)
            shot = os.path.join(work, f"installed-{name}.png")
            assert sh(["import", "-window", wid, shot], env=env, timeout=20).returncode == 0
            diff = sh(["compare", "-metric", "AE", shot, rendered, "null:"], env=env)
            assert diff.stderr.split() and diff.stderr.split()[0] == "0", \
                f"{diff.stderr.strip()} pixels differ between {shot} and {rendered}"
            assert game.poll() is None, "the game ended: " + game.stderr.read()
        finally:
            if game is not None:
                game.terminate()
                try:
                    game.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    game.kill()
                    game.wait()
            server.terminate()
            server.wait()


if __name__ == "__main__":
    sys.exit(main())
