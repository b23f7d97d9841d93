#!/usr/bin/env python3
"""The game window against a minimal SDL2 window, both under one Xvfb,
started in turns, and the in-process timings of kravalon-bench between them.
Called by bench/run.sh.

Usage: measure.py GAME MINIMAL BENCH DRIVER [RUNS]
Prints a Markdown table of medians with their ranges; a figure per run goes
to stderr.
"""
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))
from xserver import start_x_server  # noqa: E402

IDLE_SECONDS = 10
# A start takes a fraction of a second but scatters widely on a shared
# machine, so each run adds this many more starts of each program, in turns.
EXTRA_STARTS = 6
FIRST_FRAME_TIMEOUT = 10
BENCH_ROUNDS = 300

NOTICE = [(30, 168), (30, 192), (30, 216), (30, 240), (408, 316)]
NEW_GAME = (50, 12)
INTRO_BUTTON = (272, 249)
# On any photograph: a right press there goes back to the plan.
ON_SCENE = (150, 150)
# The plans stand in the scene area, below the 25-pixel top bar.
PLAN_TOP = 25
# In the small gym, the question "Oheň?" starts a timed exchange.
FIRE_QUESTION = (348, 44)


def hot_spots():
    """Centres of the plans' hot-spots in the window, from form/layout.cpp."""
    row = re.compile(r"^\s*hotSpot\(ID\((\w+)\),\s*El::Plan[AB],\s*"
                     r"\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\s*\}")
    spots = {}
    with open(os.path.join(ROOT, "form", "layout.cpp")) as f:
        for line in f:
            m = row.match(line)
            if m:
                x, y, w, h = (int(v) for v in m.groups()[1:])
                spots[m.group(1)] = (x + w // 2, PLAN_TOP + y + h // 2)
    return spots


def tour():
    """Every place from the plans, as (point, button, place reached) steps:
    the notice, a new game, the intro, the office, then each place of
    building B and of building A, back to the plan after each."""
    spots = hot_spots()
    steps = [(p, 1, None) for p in NOTICE] + [(NEW_GAME, 1, None), (INTRO_BUTTON, 1, 2),
                                              (ON_SCENE, 3, -1)]
    for place in range(3, 19):
        if place == 9:
            steps.append((spots["NaPlanA"], 1, -2))
        steps += [(spots[f"Place{place}"], 1, place), (ON_SCENE, 3, -2 if place >= 9 else -1)]
    return steps


def into_exchange():
    spots = hot_spots()
    return [(spots["NaPlanB"], 1, -1), (spots["Place7"], 1, 7), (FIRE_QUESTION, 1, 7)]


def check_with_driver(driver):
    """The same clicks through the headless driver must reach every place,
    so a changed layout cannot make the tour quietly miss some."""
    lines = []
    expected = []
    for (x, y), button, place in tour() + into_exchange():
        name = {1: "left", 3: "right"}[button]
        lines += [f"move {x} {y}", f"down {x} {y} {name}", f"up {x} {y} {name}", "state"]
        expected.append(place)
    out = subprocess.run([driver], input="\n".join(lines) + "\nquit\n", capture_output=True,
                         text=True, check=True).stdout.splitlines()
    states = [json.loads(s) for s in out if s.startswith('{"Misto"')]
    if len(states) != len(expected):
        sys.exit(f"bench: the driver answered {len(states)} states, not {len(expected)}")
    for i, (state, place) in enumerate(zip(states, expected)):
        if place is not None and state["Misto"] != place:
            sys.exit(f"bench: step {i} of the tour reached {state['Misto']}, not {place}")
    if not states[-1]["Desetiny"]:
        sys.exit("bench: the fire question started no exchange")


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
        for wid in r.stdout.split():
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


def click(wid, env, steps):
    for (x, y), button, _ in steps:
        subprocess.run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "click",
                        str(button)], env=env)
        time.sleep(0.15)


def launch(program, env, work):
    """Starts the program; answers it and its first-frame figures once it has
    shown its first frame."""
    stamp = os.path.join(work, "first-frame")
    if os.path.exists(stamp):
        os.unlink(stamp)
    # The X server is still tearing down the window of the program before;
    # a start that meets that takes about twice as long.
    time.sleep(0.3)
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
    return proc, {"first_frame_ms": (wall - started) * 1000, "first_frame_cpu_ms": cpu * 1000}


def start_only(program, env, work):
    proc, result = launch(program, env, work)
    time.sleep(0.2)
    proc.terminate()
    proc.wait(timeout=5)
    return result


def one_run(program, env, work, game):
    proc, result = launch(program, env, work)
    time.sleep(1)  # let the first expose and the window manager's traffic pass
    cpu, wake = idle_cost(proc.pid)
    result["idle_cpu_ms"], result["idle_wakeups"] = cpu * 1000, wake
    result["rss_notice_kib"] = peak_rss_kib(proc.pid)
    if game:
        wid = window_of(proc.pid, env)
        click(wid, env, tour())
        time.sleep(0.3)
        result["rss_tour_kib"] = peak_rss_kib(proc.pid)
        click(wid, env, into_exchange())
        # Away from anything with a tooltip, so only the timer is left running.
        subprocess.run(["xdotool", "mousemove", "--window", wid, "150", "150"], env=env)
        time.sleep(0.7)
        cpu, wake = idle_cost(proc.pid)
        result["exchange_cpu_ms"], result["exchange_wakeups"] = cpu * 1000, wake
        # The hint asked twice: the distance table inflated and a way found.
        subprocess.run(["xdotool", "key", "F5", "F5"], env=env)
        time.sleep(0.3)
        result["rss_hint_kib"] = peak_rss_kib(proc.pid)
    proc.terminate()
    proc.wait(timeout=5)
    return result


def in_process(bench):
    out = subprocess.run([bench, "--json", "--rounds", str(BENCH_ROUNDS)], capture_output=True,
                         text=True, check=True).stdout
    result = {}
    for line in out.splitlines():
        m = json.loads(line)
        if "count" in m:
            result[m["name"]] = m["count"]
            continue
        result[m["name"] + "_us"] = m["subject_us"][1]
        result[m["name"] + "_ref_us"] = m["reference_us"][1]
        result[m["name"] + "_ratio"] = m["ratio"][1]
    return result


def stripped_bytes(program, work):
    out = os.path.join(work, "stripped")
    subprocess.run(["strip", "-o", out, program], check=True)
    return os.path.getsize(out)


def load_average():
    with open("/proc/loadavg") as f:
        return [float(v) for v in f.read().split()[:3]]


def main():
    game, minimal, bench, driver = sys.argv[1:5]
    runs = int(sys.argv[5]) if len(sys.argv) > 5 else 5
    check_with_driver(driver)
    try:
        server, display = start_x_server()
    except RuntimeError as e:
        sys.exit("bench: " + str(e))
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    work = tempfile.mkdtemp(prefix="kravalon-bench-")
    results = {"minimal": [], "game": [], "bench": []}
    loads = [load_average()]
    try:
        for i in range(runs):
            # In turns, so drift in the machine's load falls on all alike.
            for name in ("minimal", "game", "bench"):
                if name == "bench":
                    r = in_process(bench)
                else:
                    r = one_run(minimal if name == "minimal" else game, env, work,
                                game=(name == "game"))
                results[name].append(r)
                print(f"run {i + 1} {name}: " +
                      ", ".join(f"{k}={v:.2f}" for k, v in r.items()), file=sys.stderr)
            for _ in range(EXTRA_STARTS):
                for name, program in (("minimal", minimal), ("game", game)):
                    results[name].append(start_only(program, env, work))
            loads.append(load_average())
    finally:
        server.terminate()
        server.wait()

    def values(name, key):
        return [r[key] for r in results[name] if key in r]

    def median(name, key):
        v = values(name, key)
        return statistics.median(v) if v else None

    def spread(name, key, fmt):
        v = values(name, key)
        return f"{fmt(min(v))}-{fmt(max(v))}" if v else "-"

    def ms(v):
        return "-" if v is None else f"{v:.1f}"

    def mib(v):
        return "-" if v is None else f"{v / 1024:.1f}"

    def whole(v):
        return "-" if v is None else f"{v:.0f}"

    def us(v):
        return "-" if v is None else f"{v:.0f}"

    print(f"Medians of {runs} runs each, in turns, under Xvfb 1024x768x24 (the first frame: "
          f"of {runs * (1 + EXTRA_STARTS)} starts each); ranges are the "
          f"least and the most of the runs. Load average over the runs: "
          f"{min(l[0] for l in loads):.1f} to {max(l[0] for l in loads):.1f} "
          f"(1 minute), {os.cpu_count()} cores.\n")
    print("| measure | yardstick | game | game / yardstick | goal |")
    print("|---|---:|---:|---:|---|")

    def window_row(label, key, fmt, goal, ref_key=None):
        m, g = median("minimal", ref_key or key), median("game", key)
        ratio = f"{g / m:.2f}" if m and g is not None else "-"
        ref = f"{fmt(m)} ({spread('minimal', ref_key or key, fmt)})" if m is not None else "-"
        print(f"| {label} | {ref} | {fmt(g)} ({spread('game', key, fmt)}) | {ratio} | {goal} |")

    window_row("first frame after exec, wall clock (ms)", "first_frame_ms", ms, "<= 1.0x")
    window_row("CPU time until the first frame (ms)", "first_frame_cpu_ms", ms, "-")
    window_row("peak RSS at the notice (MiB)", "rss_notice_kib", mib, "-")
    window_row("peak RSS after every place (MiB)", "rss_tour_kib", mib, "<= 1.25x",
               ref_key="rss_notice_kib")
    window_row("peak RSS after a hint (MiB)", "rss_hint_kib", mib, "-", ref_key="rss_notice_kib")
    window_row(f"CPU over {IDLE_SECONDS} s at rest (ms)", "idle_cpu_ms", ms, "none")
    window_row(f"wakeups over {IDLE_SECONDS} s at rest", "idle_wakeups", whole, "none")
    window_row(f"CPU over {IDLE_SECONDS} s of an exchange (ms)", "exchange_cpu_ms", ms, "-")
    window_row(f"wakeups over {IDLE_SECONDS} s of an exchange", "exchange_wakeups", whole, "-")
    size, ref_size = stripped_bytes(game, work), stripped_bytes(minimal, work)
    print(f"| stripped program (bytes) | {ref_size:,} | {size:,} | - | <= 1,000,000 |")

    for label, key, goal in (("full redraw (us)", "full_redraw", "<= 2.5x"),
                             ("message-line redraw (us)", "message_line", "-"),
                             ("photograph decode (us)", "photograph_decode", "<= 1.1x"),
                             ("drawing decode, a plan (us)", "drawing_decode", "-")):
        ref, sub, ratio = key + "_ref_us", key + "_us", key + "_ratio"
        print(f"| {label} | {us(median('bench', ref))} ({spread('bench', ref, us)}) "
              f"| {us(median('bench', sub))} ({spread('bench', sub, us)}) "
              f"| {median('bench', ratio):.2f} ({spread('bench', ratio, lambda v: f'{v:.2f}')}) "
              f"| {goal} |")
    allocations = median("bench", "steady_frame_allocations")
    print(f"| heap allocations of steady frames | - | {whole(allocations)} "
          f"({spread('bench', 'steady_frame_allocations', whole)}) | - | none |")


if __name__ == "__main__":
    main()
