"""A private X server for the real-window tests and the bench: Xvfb on a
display number it picks itself, so that parallel runs never collide."""
import os
import tempfile
import subprocess


def start_x_server(size="1024x768", dpi=96):
    """Starts Xvfb (by default 1024x768 at 96 dpi); returns the process and
    its display name."""
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24", "-dpi", str(dpi),
         "-nolisten", "tcp"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd, "rb") as pipe:
        number = pipe.readline().decode().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


def window_environment(display):
    """The environment the game runs in on that display."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    # In a sanitizer build, X and font libraries keep caches until exit that
    # the leak checker would count against the game; the other tests see ours.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    # The game keeps the player's reading aids (outlines, pace) between runs:
    # a test's game starts from the defaults, whatever the tester chose.
    env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="kravalon-config-")
    return env
