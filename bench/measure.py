#!/usr/bin/env python3
"""Start-up, footprint and idle cost of the game window against a minimal SDL2
window, both under one Xvfb, started in turns. Called by bench/run.sh.

Usage: measure.py GAME MINIMAL [RUNS]
Prints a Markdown table of medians; a figure per run goes to stderr.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xserver import start_x_server  # noqa: E402

IDLE_SECONDS = 10
FIRST_FRAME_TIMEOUT = 10

# The game's way into a timed exchange: the notice, a new game, the intro's
# button, out to the plan of building B, the small gym, and "Oheň?".
INTO_EXCHANGE = [((30, 168), 1), ((30, 192), 1), ((30, 216), 1), ((30, 240), 1),
                 ((408, 316), 1), ((50, 12), 1), ((273, 250), 1), ((150, 150), 3),
                 ((203, 216), 1), ((348, 44), 1)]


def tasks(pid):
    return os.listdir(f"/proc/{pid}/task")


def status_field(path, name):
    with open(path) as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def wakeups(pid):
    """Voluntary context switches of every thread: each is a sleep ended."""
    total = 0
    for t in tasks(pid):
        total += status_field(f"/proc/{pid}/task/{t}/status", "voluntary_ctxt_switches")
    return total


def peak_rss_kib(pid):
    return status_field(f"/proc/{pid}/status", "VmHWM")


def window_of(pid, env):
    for _ in range(100):
        r = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=env,
                           capture_output=True, text=True)
        ids = r.stdout.split()
        for wid in ids:
            name = subprocess.run(["xdotool", "getwindowname", wid], env=env,
                                  capture_output=True, text=True).stdout
            if name.strip():
                return wid
        time.sleep(0.05)
    sys.exit("bench: window not found")


def idle_cost(pid):
    c0, w0 = cpu_seconds(pid), wakeups(pid)
    time.sleep(IDLE_SECONDS)
    return cpu_seconds(pid) - c0, wakeups(pid) - w0


def one_run(program, env, work, exchange):
    stamp = os.path.join(work, "first-frame")
    if os.path.exists(stamp):
        os.unlink(stamp)
    run_env = dict(env, KRAVALON_BENCH_FIRST_FRAME=stamp)
    started = time.time()
    proc = subprocess.Popen([program], env=run_env, stderr=subprocess.DEVNULL)
    deadline = started + FIRST_FRAME_TIMEOUT
    while not os.path.exists(stamp) or os.path.getsize(stamp) == 0:
        if time.time() > deadline:
            proc.kill()
            sys.exit(f"bench: {program} showed no frame")
        time.sleep(0.001)
    time.sleep(0.05)  # the line is written in one go, but let it be closed
    with open(stamp) as f:
        wall, cpu = (float(v) for v in f.read().split())
    time.sleep(1)  # let the first expose and the window manager's traffic pass
    result = {"first_frame_ms": (wall - started) * 1000, "first_frame_cpu_ms": cpu * 1000}
    cpu, wake = idle_cost(proc.pid)
    result["idle_cpu_ms"], result["idle_wakeups"] = cpu * 1000, wake
    if exchange:
        wid = window_of(proc.pid, env)
        for (x, y), button in INTO_EXCHANGE:
            subprocess.run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "click",
                            str(button)], env=env)
            time.sleep(0.1)
        # Away from anything with a tooltip, so only the timer is left running.
        subprocess.run(["xdotool", "mousemove", "--window", wid, "150", "150"], env=env)
        time.sleep(0.7)
        cpu, wake = idle_cost(proc.pid)
        result["exchange_cpu_ms"], result["exchange_wakeups"] = cpu * 1000, wake
    result["peak_rss_kib"] = peak_rss_kib(proc.pid)
    proc.terminate()
    proc.wait(timeout=5)
    return result


def main():
    game, minimal = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    try:
        server, display = start_x_server()
    except RuntimeError as e:
        sys.exit("bench: " + str(e))
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    work = tempfile.mkdtemp(prefix="kravalon-bench-")
    results = {"minimal": [], "game": []}
    try:
        for i in range(runs):
            # In turns, so drift in the machine's load falls on both alike.
            for name, program in (("minimal", minimal), ("game", game)):
                r = one_run(program, env, work, exchange=(name == "game"))
                results[name].append(r)
                print(f"run {i + 1} {name}: " +
                      ", ".join(f"{k}={v:.1f}" for k, v in r.items()), file=sys.stderr)
    finally:
        server.terminate()
        server.wait()

    def median(name, key):
        values = [r[key] for r in results[name] if key in r]
        return statistics.median(values) if values else None

    def least(name, key):
        return min(r[key] for r in results[name])

    rows = [("first frame after exec, wall clock (ms)", "first_frame_ms", "1.3x"),
            ("CPU time until the first frame (ms)", "first_frame_cpu_ms", "-"),
            ("peak RSS, VmHWM (KiB)", "peak_rss_kib", "2x"),
            (f"CPU over {IDLE_SECONDS} s at rest (ms)", "idle_cpu_ms", "none"),
            (f"wakeups over {IDLE_SECONDS} s at rest", "idle_wakeups", "none"),
            (f"CPU over {IDLE_SECONDS} s of an exchange (ms)", "exchange_cpu_ms", "-"),
            (f"wakeups over {IDLE_SECONDS} s of an exchange", "exchange_wakeups", "-")]
    print(f"Medians of {runs} runs each, in turns, under Xvfb 1024x768x24.\n")
    print("| measure | minimal window | game | game / minimal | target |")
    print("|---|---:|---:|---:|---|")
    def fmt(v):
        return "-" if v is None else f"{v:.1f}"

    for label, key, target in rows:
        m, g = median("minimal", key), median("game", key)
        ratio = f"{g / m:.2f}" if m and g is not None else "-"
        print(f"| {label} | {fmt(m)} | {fmt(g)} | {ratio} | {target} |")
    # On a busy machine start-up times scatter widely; the fastest run of
    # each shows the cost of the program itself.
    for label, key in (("first frame, fastest run (ms)", "first_frame_ms"),
                       ("CPU until the first frame, least (ms)", "first_frame_cpu_ms")):
        m, g = least("minimal", key), least("game", key)
        print(f"| {label} | {fmt(m)} | {fmt(g)} | {g / m:.2f} | - |")


if __name__ == "__main__":
    main()
