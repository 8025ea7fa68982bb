#!/usr/bin/env python3
"""Runs every benchmark of the game and prints one table.

Usage: bench/run_benchmarks.py [BUILD_DIR] [--rounds N] [--web-rounds N]
                               [--feel-runs N] [--feel-before GAME]
                               [--speech-runs N] [--speech-games N]
                               [--only web|feel|speech] [--output FILE]

Start-up, idle and play figures come from the real programs under a private
Xvfb; per-event figures from the Google Benchmark binaries. Build with
-DCMAKE_BUILD_TYPE=Release to measure.
"""

import argparse
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "feel"))
import feel_plans  # noqa: E402

FRAME_US = 1e6 / 60
GAME_WORK_BUDGET_US = 0.01 * FRAME_US
WITH_REPAINT_BUDGET_US = 0.10 * FRAME_US
START_UP_BUDGET = 1.10
PLAY_CPU_BUDGET_PERCENT = 1.0
IDLE_SECONDS = 10
IDLE_SETTLE_SECONDS = 2
PLAY_SECONDS = 20
BENCHMARK_REPETITIONS = 5

# A point of the board's frame clear of every control, in the panel's fill
# colour once the window is painted: the game and both floors show it there.
PAINTED_POINT = ("164", "196", "89B79C")

START_UP_PROGRAMS = {
    "tavrilo": "tavrilo",
    "floor": "bench_floor_window",
    "floor + WebEngine": "bench_floor_window_webengine",
}


X_SERVER_PID_VARIABLE = "TAVRILO_X_SERVER_PID"


def run_on_own_x_server(bin_dir):
    """Runs this script again under the tests' with_x_server, which starts an
    X server of its own on a display it picks and names the server's process
    in TAVRILO_X_SERVER_PID; returns that process once it is so."""
    if X_SERVER_PID_VARIABLE in os.environ:
        return int(os.environ[X_SERVER_PID_VARIABLE])
    with_x_server = os.path.join(bin_dir, "with_x_server")
    if not os.path.exists(with_x_server):
        sys.exit(f"{with_x_server} is missing: build the tests' support too")
    os.execv(with_x_server, [with_x_server, sys.executable, *sys.argv])


def program_env(display, home):
    env = dict(os.environ)
    env.update({"DISPLAY": display, "HOME": home, "QT_QPA_PLATFORM": "xcb", "TAVRILO_BENCH_DISPLAY": display})
    for name in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "QT_XCB_NO_MITSHM"):
        env.pop(name, None)
    return env


def verdict(met):
    return "met" if met else "MISSED"


def run_json(command, env=None, timeout=120):
    out = subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout)
    if out.returncode != 0:
        raise RuntimeError(f"{' '.join(command)}: {out.stderr.strip()}")
    return json.loads(out.stdout)


# Start-up: the programs take turns, so that drifts of the machine fall on
# all of them alike.
def startup_rows(bin_dir, rounds, env):
    programs = {name: os.path.join(bin_dir, binary) for name, binary in START_UP_PROGRAMS.items()}
    programs = {name: path for name, path in programs.items() if os.path.exists(path)}
    probe = [os.path.join(bin_dir, "bench_startup_probe"), "--painted", *PAINTED_POINT]
    samples = {name: [] for name in programs}
    for path in programs.values():  # warm the page cache first
        run_json(probe + [path], env)
    for _ in range(rounds):
        for name, path in programs.items():
            samples[name].append(run_json(probe + [path], env))
    keys = ("ms", "rss_kib", "painted_ms", "painted_rss_kib")
    medians = {name: {key: statistics.median(s[key] for s in runs) for key in keys} for name, runs in samples.items()}
    floor = medians.get("floor")
    rows = []
    for name, figures in medians.items():
        ratios = {key: figures[key] / floor[key] for key in keys} if floor else {}
        measured = (f"mapped {figures['ms']:.1f} ms, RSS {figures['rss_kib'] / 1024:.1f} MiB; "
                    f"painted {figures['painted_ms']:.1f} ms, RSS {figures['painted_rss_kib'] / 1024:.1f} MiB")
        against = (f"mapped {ratios['ms']:.2f} × time, {ratios['rss_kib']:.2f} × RSS; "
                   f"painted {ratios['painted_ms']:.2f} × time, {ratios['painted_rss_kib']:.2f} × RSS"
                   if floor else "")
        budget, result = "", ""
        if name == "tavrilo" and floor:
            budget = f"≤ {START_UP_BUDGET:.2f} × floor"
            result = verdict(all(ratio <= START_UP_BUDGET for ratio in ratios.values()))
        rows.append((f"start-up: {name} (median of {rounds})", measured, against, budget, result))
    return rows


def thread_switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as status:
            for line in status:
                if line.startswith("voluntary_ctxt_switches:"):
                    total += int(line.split()[1])
    return total


def idle_rows(bin_dir, env):
    game = os.path.join(bin_dir, "tavrilo")
    if not os.path.exists(game):
        return []
    process = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(IDLE_SETTLE_SECONDS)
        before = thread_switches(process.pid)
        time.sleep(IDLE_SECONDS)
        after = thread_switches(process.pid)
    finally:
        process.terminate()
        process.wait()
    wakeups = after - before
    return [(f"idle, game clock off, {IDLE_SECONDS} s", f"{wakeups} voluntary context switches (all threads)", "",
             "0", verdict(wakeups == 0))]


def cpu_ms_of(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    user, system = int(fields[11]), int(fields[12])
    return (user + system) * 1000 / os.sysconf("SC_CLK_TCK")


# The X server's share is shown too: the game's work must not merely move there.
def play_rows(bin_dir, env, server_pid):
    binary = os.path.join(bin_dir, "bench_play_cpu")
    if not os.path.exists(binary):
        return []
    server_before = cpu_ms_of(server_pid)
    result = run_json([binary, str(PLAY_SECONDS)], env, timeout=PLAY_SECONDS + 60)
    server_ms = cpu_ms_of(server_pid) - server_before
    measured = (f"{result['cpu_percent']:.2f} % of one core ({result['cpu_ms']:.0f} ms CPU in "
                f"{result['seconds']:.1f} s, {result['ticks']} ticks at {result['interval_ms']} ms, "
                f"{result['voluntary_switches']} wake-ups; the X server meanwhile {server_ms:.0f} ms)")
    met = result["cpu_percent"] < PLAY_CPU_BUDGET_PERCENT and not result["ended"]
    return [(f"play at the fastest pace, {PLAY_SECONDS} s", measured, "", f"< {PLAY_CPU_BUDGET_PERCENT:g} %",
             verdict(met))]


# The web window against the bare browser: sessions of each take turns.
WEB_PAINTED_GOAL = 0.70
WEB_FOOTPRINT_GOAL = 0.90
WEB_END_GOAL = 0.80
WEB_LATE_REOPEN_PAUSE_MS = 5000  # past the helper's grace period
WEB_LATE_REOPEN_ROUNDS = 3


def web_sessions(bin_dir, rounds, env):
    probe = os.path.join(bin_dir, "bench_web_window_probe")
    anchor = os.path.join(bin_dir, "bench_anchor_browser")
    game = [os.path.join(bin_dir, "tavrilo"), os.path.join(bin_dir, "tavrilo-web")]
    if not all(os.path.exists(path) for path in [probe, anchor, *game]):
        return None
    run_json([probe, "anchor", anchor], env)  # warm the page cache first
    run_json([probe, "game", *game], env)
    # The scene graph a machine with a real GPU gets, forced here.
    opengl_env = dict(env, QSG_RHI_BACKEND="opengl")
    sessions = {"anchor": [], "game": [], "late": [], "opengl": []}
    for round_number in range(rounds):
        sessions["anchor"].append(run_json([probe, "anchor", anchor], env))
        sessions["game"].append(run_json([probe, "game", *game], env))
        if round_number < WEB_LATE_REOPEN_ROUNDS:
            sessions["late"].append(run_json([probe, "game", *game, "--reopen-pause-ms",
                                              str(WEB_LATE_REOPEN_PAUSE_MS)], env))
            sessions["opengl"].append(run_json([probe, "game", *game], opengl_env))
    return {kind: {key: statistics.median(run[key] for run in runs) for key in runs[0]}
            for kind, runs in sessions.items()}


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def web_rows(bin_dir, rounds, env):
    medians = web_sessions(bin_dir, rounds, env)
    if not medians:
        return []
    anchor, game, late, opengl = medians["anchor"], medians["game"], medians["late"], medians["opengl"]
    of = f"median of {rounds}"

    def timeline(figures, stem):
        return (f"mapped {figures[stem + '_mapped_ms']:.1f} ms, requested {figures[stem + '_requested_ms']:.1f} ms, "
                f"painted {figures[stem + '_painted_ms']:.1f} ms")

    def ratios(figures, stem, base, base_stem, with_map=True):
        keys = (["mapped"] if with_map else []) + ["requested", "painted"]
        return ", ".join(f"{key} {figures[f'{stem}_{key}_ms'] / base[f'{base_stem}_{key}_ms']:.2f} ×"
                         for key in keys)

    def weight(figures, stem):
        return (f"{mib(figures[stem + '_distinct_kib'])} distinct resident, PSS {mib(figures[stem + '_pss_kib'])}, "
                f"RSS summed {mib(figures[stem + '_rss_kib'])}, {figures[stem + '_processes']:.0f} processes")

    painted = game["open_painted_ms"] / anchor["open_painted_ms"]
    reopen = game["reopen_painted_ms"] / anchor["open_painted_ms"]
    footprint = game["shown_distinct_kib"] / anchor["shown_distinct_kib"]
    end = game["end_all_gone_ms"] / anchor["end_all_gone_ms"]
    rows = [
        (f"web: bare browser, start → page ({of})", timeline(anchor, "open"), "1.00 ×", "", ""),
        (f"web: \"WEB\" click → page ({of})", timeline(game, "open"), ratios(game, "open", anchor, "open"),
         f"painted ≤ {WEB_PAINTED_GOAL:.2f} ×", verdict(painted <= WEB_PAINTED_GOAL)),
        (f"web: \"WEB\" again, window open ({of})",
         f"requested {game['again_requested_ms']:.1f} ms, painted {game['again_painted_ms']:.1f} ms "
         f"(bare browser's reload {anchor['again_requested_ms']:.1f} ms, {anchor['again_painted_ms']:.1f} ms)",
         ratios(game, "again", anchor, "again", with_map=False) + " to the reload", "", ""),
        (f"web: \"WEB\" 0.5 s after closing ({of})", timeline(game, "reopen"),
         ratios(game, "reopen", anchor, "open") + " to the bare start", f"painted ≤ {WEB_PAINTED_GOAL:.2f} ×",
         verdict(reopen <= WEB_PAINTED_GOAL)),
        (f"web: \"WEB\" {WEB_LATE_REOPEN_PAUSE_MS / 1000:g} s after closing (median of {min(rounds, WEB_LATE_REOPEN_ROUNDS)})",
         timeline(late, "reopen"), ratios(late, "reopen", anchor, "open") + " to the bare start", "", ""),
        (f"web: \"WEB\" click → page, OpenGL scene graph (median of {min(rounds, WEB_LATE_REOPEN_ROUNDS)})",
         timeline(opengl, "open") + f"; footprint {mib(opengl['shown_distinct_kib'])} distinct; "
         f"0.5 s after closing, \"WEB\" → painted {opengl['reopen_painted_ms']:.1f} ms",
         ratios(opengl, "open", anchor, "open") + f", footprint "
         f"{opengl['shown_distinct_kib'] / anchor['shown_distinct_kib']:.2f} ×", "", ""),
        (f"web: footprint, bare browser shown ({of})", weight(anchor, "shown"), "1.00 ×", "", ""),
        (f"web: footprint, game + web window shown ({of})", weight(game, "shown"),
         f"{footprint:.2f} × distinct, {game['shown_pss_kib'] / anchor['shown_pss_kib']:.2f} × PSS",
         f"distinct ≤ {WEB_FOOTPRINT_GOAL:.2f} ×", verdict(footprint <= WEB_FOOTPRINT_GOAL)),
        (f"web: footprint, 0.5 s after closing ({of})",
         weight(game, "closed") + f"; the game alone {mib(game['game_alone_distinct_kib'])}", "", "", ""),
        (f"web: footprint, {WEB_LATE_REOPEN_PAUSE_MS / 1000:g} s after closing "
         f"(median of {min(rounds, WEB_LATE_REOPEN_ROUNDS)})", weight(late, "closed"), "", "", ""),
        (f"web: idle CPU while shown, 3 s ({of})",
         f"{game['idle_cpu_percent']:.2f} % of one core (bare browser {anchor['idle_cpu_percent']:.2f} %)", "", "", ""),
        (f"web: End → every process gone ({of})",
         f"{game['end_all_gone_ms']:.1f} ms, the game itself {game['end_root_gone_ms']:.1f} ms "
         f"(bare browser's close {anchor['end_all_gone_ms']:.1f} ms)", f"{end:.2f} ×", f"≤ {WEB_END_GOAL:.2f} ×",
         verdict(end <= WEB_END_GOAL)),
    ]
    return rows


# The game as a player feels it, side by side with a bare Qt reference and a
# raw Xlib client, each on an Xvfb of its own, all of them at the same time.
FEEL_KEY_PRESSES = 100
FEEL_KEY_SESSIONS = 2
FEEL_CLICKS = 30
FEEL_CLICK_SESSIONS = 3
FEEL_STEADY_TICKS = 120
FEEL_SWING_SCROLLS = 25
FEEL_TICK_GOAL_MS = 1.2
FEEL_DRIFT_GOAL_MS_PER_MIN = 1.0
FEEL_STEP_MS = 50


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


# The first key and the first click of a program load what they need first;
# they are sent, not timed, in every program alike.
def feel_scripts(replay):
    keys = ["key right"] + ["timed-key right"] * FEEL_KEY_PRESSES
    if not feel_plans.check_keys(replay, FEEL_KEY_PRESSES + 1):
        raise RuntimeError("Right presses from the start meet an End")
    steady = feel_plans.plan_clock(replay, FEEL_STEADY_TICKS // feel_plans.TICKS_PER_SCROLL + 1, swinging=False)
    swing = feel_plans.plan_clock(replay, FEEL_SWING_SCROLLS, swinging=True)
    swing_ticks = FEEL_SWING_SCROLLS * feel_plans.TICKS_PER_SCROLL
    game = {
        "keys": keys,
        "clicks": feel_plans.click_script(feel_plans.plan_frame_clicks(replay, FEEL_CLICKS + 1)),
        "steady": feel_plans.clock_script(steady, FEEL_STEADY_TICKS + 1),
        "swing": feel_plans.clock_script(swing, swing_ticks + 1),
    }
    reference = {
        "keys": keys,
        "clicks": ["click"] + ["timed-click"] * FEEL_CLICKS,
        "steady": [f"wait-ticks {FEEL_STEADY_TICKS + 1}"],
        "swing": [f"wait-ticks {swing_ticks + 1}"],
    }
    return game, reference


# Other work on the machine would decide the tails of every figure: where
# the system allows it, each session (probe, X server and program) runs at
# one real-time priority, the same for every program. None of them spins.
FEEL_PRIORITY = ["chrt", "--fifo", "10"]


def feel_priority():
    try:
        subprocess.run(FEEL_PRIORITY + ["true"], check=True, capture_output=True)
        return FEEL_PRIORITY
    except (OSError, subprocess.CalledProcessError):
        return []


def feel_session(probe, sign, script_lines, program, directory, priority):
    path = os.path.join(directory, f"script-{len(os.listdir(directory))}")
    with open(path, "w") as out:
        out.write("\n".join(script_lines) + "\n")
    return subprocess.Popen([*priority, probe, "--tick-sign", sign, path, "--", *program],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def tick_intervals(ticks):
    return [later - earlier for earlier, later in zip(ticks, ticks[1:])]


def feel_run(bin_dir, clients, scripts, directory, priority):
    """One run: every phase played by all clients at once."""
    probe = os.path.join(bin_dir, "bench_feel_probe")
    phases = [("keys", FEEL_KEY_SESSIONS), ("clicks", FEEL_CLICK_SESSIONS), ("steady", 1), ("swing", 1)]
    results = {name: {"keys": [], "clicks": [], "steady": [], "swing": [], "lost": 0} for name in clients}
    for phase, sessions in phases:
        for _ in range(sessions):
            running = {}
            for name, client in clients.items():
                program = client["program"] + (client["swing_arguments"] if phase == "swing" else [])
                running[name] = feel_session(probe, client["sign"], scripts[client["script"]][phase], program,
                                             directory, priority)
            for name, process in running.items():
                out, _ = process.communicate(timeout=600)
                if process.returncode != 0:
                    raise RuntimeError(f"feel: {name} failed in the {phase} phase")
                figures = json.loads(out)
                results[name]["lost"] += figures["lost"]
                if phase == "keys":
                    results[name]["keys"] += figures["keys_ms"]
                elif phase == "clicks":
                    results[name]["clicks"] += figures["clicks_ms"]
                else:
                    results[name][phase] = tick_intervals(figures["ticks_ms"])
    figures = {}
    for name, result in results.items():
        steady = result["steady"]
        swing = result["swing"]
        # Each interval is a whole number of 50 ms steps; what it took more
        # is the clock's own lateness, which adds up as drift.
        paces = [FEEL_STEP_MS * round(interval / FEEL_STEP_MS) for interval in swing]
        late = sum(interval - pace for interval, pace in zip(swing, paces))
        # A plan the real game did not follow shows as a pace it should not have.
        off_plan = (set(FEEL_STEP_MS * round(interval / FEEL_STEP_MS) for interval in steady) != {500}
                    or min(paces) != 50 or max(paces) != 550)
        figures[name] = {
            "key_p99": percentile(result["keys"], 0.99),
            "click_p99": percentile(result["clicks"], 0.99),
            "tick_p99": percentile([abs(interval - 500) for interval in steady], 0.99),
            "drift": late / (sum(swing) / 60000),
            "samples": [len(result["keys"]), len(result["clicks"]), len(steady), len(swing)],
            "lost": result["lost"] + (1 if off_plan else 0),
        }
    return figures


def feel_rows(bin_dir, runs, before_game):
    probe = os.path.join(bin_dir, "bench_feel_probe")
    needed = [probe, os.path.join(bin_dir, "tavrilo"), os.path.join(bin_dir, "tavrilo-replay"),
              os.path.join(bin_dir, "bench_feel_bare_qt"), os.path.join(bin_dir, "bench_feel_raw_xlib")]
    if not all(os.path.exists(path) for path in needed):
        return []
    scripts = dict(zip(("game", "reference"), feel_scripts(feel_plans.Replay(needed[2]))))
    clients = {"game": {"program": [needed[1]], "sign": "pixels", "script": "game", "swing_arguments": []}}
    if before_game:
        clients["game before"] = dict(clients["game"], program=[before_game])
    clients["bare Qt"] = {"program": [needed[3]], "sign": "title", "script": "reference",
                          "swing_arguments": ["--swing"]}
    clients["raw Xlib"] = {"program": [needed[4]], "sign": "pixels", "script": "reference",
                           "swing_arguments": ["--swing"]}
    directory = tempfile.mkdtemp(prefix="tavrilo-feel-")
    priority = feel_priority()
    all_runs = []
    try:
        for _ in range(runs):
            all_runs.append(feel_run(bin_dir, clients, scripts, directory, priority))
            print("feel run: " + json.dumps(all_runs[-1]), file=sys.stderr, flush=True)
    finally:
        shutil.rmtree(directory, ignore_errors=True)
    median = {name: {key: statistics.median(run[name][key] for run in all_runs)
                     for key in ("key_p99", "click_p99", "tick_p99", "drift")} for name in clients}
    lost = sum(run[name]["lost"] for run in all_runs for name in clients)
    of = f"median of {runs} runs" + (", real-time priority" if priority else "")

    def side_by_side(key, unit, sign=""):
        return ", ".join(f"{name} {median[name][key]:{sign}.2f} {unit}" for name in clients)

    game, bare = median["game"], median["bare Qt"]
    rows = [
        (f"feel: Right key → highlight moved, p99 ({of})", side_by_side("key_p99", "ms"),
         f"{game['key_p99'] / bare['key_p99']:.2f} × bare Qt", "≤ bare Qt",
         verdict(game["key_p99"] <= bare["key_p99"])),
        (f"feel: frame click → last cell repainted, p99 ({of})", side_by_side("click_p99", "ms"),
         f"{game['click_p99'] / bare['click_p99']:.2f} × bare Qt", "≤ bare Qt",
         verdict(game["click_p99"] <= bare["click_p99"])),
        (f"feel: ticks at 500 ms, error p99, all ticks ({of})", side_by_side("tick_p99", "ms"), "",
         f"≤ {FEEL_TICK_GOAL_MS} ms", verdict(game["tick_p99"] <= FEEL_TICK_GOAL_MS)),
        (f"feel: swinging pace (50–550 ms), drift ({of})", side_by_side("drift", "ms/min", "+"), "",
         f"≤ {FEEL_DRIFT_GOAL_MS_PER_MIN:g} ms/min", verdict(abs(game["drift"]) <= FEEL_DRIFT_GOAL_MS_PER_MIN)),
    ]
    if lost:
        rows.append(("feel: answers lost or off the planned pace", str(lost), "", "0", "MISSED"))
    return rows


# How soon a blind player hears what a scroll left, with Orca reading the
# game: bench/speech/speech_bench.py, in a session of its own for each run.
SPEECH_HEARD_BUDGET_MS = 1000
SPEECH_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "speech", "speech_bench.py")
# Orca's and the accessibility bus's bindings are the system's.
SYSTEM_PYTHON = "/usr/bin/python3"


def speech_run(game, games):
    out = subprocess.run([SYSTEM_PYTHON, SPEECH_SCRIPT, "--games", str(games), game], capture_output=True,
                         text=True, timeout=60 + 20 * games)
    lines = out.stdout.strip().splitlines()
    result = json.loads(lines[-1]) if lines and lines[-1].startswith("{") else None
    if out.returncode != 0 or result is None or result["failures"]:
        failed = result["failures"] if result else out.stderr.strip()[-500:]
        raise RuntimeError(f"{SPEECH_SCRIPT}: {failed}")
    return result


def speech_rows(bin_dir, runs, games):
    game = os.path.join(bin_dir, "tavrilo")
    if not os.path.exists(game) or not shutil.which("orca"):
        return []
    all_runs = []
    for _ in range(runs):
        all_runs.append(speech_run(game, games))
        print("speech run: " + json.dumps(all_runs[-1]), file=sys.stderr, flush=True)
    rows = []
    for key, what in (("click_ms", "frame click"), ("clock_ms", "clock scroll")):
        p50 = statistics.median(percentile(run[key], 0.50) for run in all_runs)
        p99 = statistics.median(percentile(run[key], 0.99) for run in all_runs)
        rows.append((f"speech: {what} → outcome heard (median of {runs} runs of {games})",
                     f"p50 {p50:.0f} ms, p99 {p99:.0f} ms", "", f"p99 ≤ {SPEECH_HEARD_BUDGET_MS} ms",
                     verdict(p99 <= SPEECH_HEARD_BUDGET_MS)))
    return rows


def microseconds(result):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[result["time_unit"]]
    return result["real_time"] * scale


def format_us(us):
    return f"{us * 1000:.0f} ns" if us < 1 else f"{us:.1f} µs"


REPAINT_COUNTERS = ("labels_changed", "labels_repainted", "cells_repainted", "needless_repaints", "frame_repaints")


def google_benchmark_rows(binary, budget_us, label):
    if not os.path.exists(binary):
        return []
    results = run_json([binary, "--benchmark_format=json", "--benchmark_min_time=0.2",
                        f"--benchmark_repetitions={BENCHMARK_REPETITIONS}",
                        "--benchmark_report_aggregates_only=true"], timeout=600)
    rows = []
    for result in results["benchmarks"]:
        if result.get("error_occurred"):
            rows.append((f"{label}: {result['run_name']}", result.get("error_message", "error"), "", "", "MISSED"))
            continue
        if result.get("aggregate_name") != "median":
            continue
        time_us = microseconds(result)
        counters = [f"{name.replace('_', ' ')} {result[name]:.2f}" for name in REPAINT_COUNTERS if name in result]
        measured = format_us(time_us) + (f" ({', '.join(counters)})" if counters else "")
        met = time_us < budget_us and result.get("needless_repaints", 0) == 0
        rows.append((f"{label}: {result['run_name']}", measured, "", f"< {budget_us:.0f} µs", verdict(met)))
    return rows


def machine_line(build_dir):
    model = subprocess.run(["sh", "-c", "lscpu | sed -n 's/^Model name: *//p'"], capture_output=True, text=True)
    hypervisor = subprocess.run(["sh", "-c", "lscpu | sed -n 's/^Hypervisor vendor: *//p'"],
                                capture_output=True, text=True)
    qt = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "libqt6core6"], capture_output=True, text=True)
    where = f" under {hypervisor.stdout.strip()}" if hypervisor.stdout.strip() else ""
    return (f"Measured on {os.cpu_count()} cores of {model.stdout.strip() or 'an unknown CPU'}{where}, "
            f"Linux {platform.release()}, Qt {qt.stdout.strip() or 'of unknown version'}, "
            f"{time.strftime('%Y-%m-%d')}, build {build_dir}. "
            f"Frame budget at 60 Hz: game's own work < {GAME_WORK_BUDGET_US:.0f} µs, "
            f"with the repaint < {WITH_REPAINT_BUDGET_US:.0f} µs.")


HOW_IT_IS_MEASURED = """\
How each figure is taken:

- Start-up: `bench_startup_probe` starts the program on a private Xvfb and
  times it to the first MapNotify of its window, reading VmRSS then; it goes
  on polling one pixel of the board's frame until the first frame is on the
  server ("painted"). The floor, `bench_floor_window`, is the same window
  built from stock Qt Widgets (QLabels with palettes in a QFrame) with the
  game's fonts, pictures and icon and no game; `bench_floor_window_webengine`
  is that floor with Qt WebEngine linked in, for reference. The programs
  take turns; the figures are medians, and the budget holds for both the
  mapped and the painted figures.
- Idle: voluntary context switches of all the game's threads over 10 s,
  from /proc, with the game clock off.
- Play: `bench_play_cpu` plays the real game in a real window, held at the
  fastest pace, 50 ms a tick, and reads its own CPU time (getrusage).
- Core: the game's event functions alone (`bench_core_events`).
- Window: each event sent to the real main window's native window on the
  offscreen platform (`bench_window_events`), then the posted repaint carried
  out at once, so the time covers the event, the game, the window showing the
  game's scene, painting the dirty region into the backing store and
  flushing it. Counters are per event: labels whose look changed, labels
  repainted, cell labels repainted, labels repainted needlessly (neither
  their look nor their uncovered part changed) and repaints of the frame.
  Timings are medians of five runs.
- Web: `bench_web_window_probe` runs one session at a time on the private
  Xvfb, with a local web server whose pages are one solid colour (a new
  colour on each request); a page counts as painted once one pixel of the
  browser on the screen shows its colour. Sessions of the game and of the
  bare browser, `bench_anchor_browser` (one QWebEngineView as large as the
  web window and where it stands, off the record, shader caches off, the
  same sandbox rule), take turns. The game's session clicks "WEB" and times
  the web window to mapped, to the page requested and to the page painted;
  weighs the whole process tree 1 s later; takes its CPU time over 3 s idle;
  clicks "WEB" again; closes the web window, clicks "WEB" 0.5 s later (in
  other sessions 5 s later, past the helper's grace period) and weighs the
  tree in between; and ends the game on an "End" cell, timing it until every
  process of the tree has exited and been reaped (the probe adopts orphans).
  The bare browser's session starts it, weighs it, has it load the page again
  and closes its window. Footprint: resident pages of all the tree's
  processes, each page counted once (page frame numbers from
  /proc/PID/pagemap; needs root), with summed PSS and RSS beside it. The
  "OpenGL scene graph" row forces the GPU path with QSG_RHI_BACKEND=opengl,
  as a machine with a real GPU gets it.
- Feel: `bench_feel_probe` plays a program on an Xvfb of its own, sends keys
  and clicks through XTest and times what reaches the X server through
  DAMAGE (pixels drawn into the window) or PropertyNotify (the title
  written). Beside the game it plays a bare Qt reference,
  `bench_feel_bare_qt` (40 QLabels in a QFrame; Right moves a highlight, a
  frame click recolours every label, a precise QTimer writes the title at
  every tick and, for the swinging pace, sets its new interval in the tick's
  handler), and the limit, `bench_feel_raw_xlib` (the same drawn straight
  into the window with Xlib, its clock on a kernel timer due at exact
  multiples of its interval). All of them play at the same time, each on its
  own server, at one real-time priority where the system allows it (`chrt
  -f`), so that other work on the machine does not decide the tails; the
  first key and the first click of each are not timed. Key and click: from
  the input sent to the last pixels of the board that answer it, p99 of 200
  Right presses and 90 frame clicks. Ticks: when each tick first shows (the
  game and the limit: pixels of the tick bar; the reference: its title), the
  error of 120 intervals at 500 ms, p99. Swinging pace: 200 ticks (about a
  minute) from 500 ms down to 50, up to 550 and down again; each interval
  less its nearest 50 ms step, summed and divided by the minutes played. The
  game is dealt the same board every time, so its key scripts are planned
  beforehand with the replay tool (`bench/feel/feel_plans.py`): Right
  presses that meet no "End"; frame clicks with a move before some of them;
  for the clock, a move after some scrolls that keeps the game going with
  the score at most 2500 (the pace stays at 500 ms) or, after Right presses
  enough to pass 2500, above it (it swings). Every figure is the median of
  three runs; `--feel-before` plays another build's game beside this one.
- Speech: `bench/speech/speech_bench.py` starts the game 10 times while
  Orca reads it (the session of `tests/ui_main/orca_test.py`) and times a
  frame click sent through XTest, and the clock's first scroll once painted
  (DAMAGE), to the outcome's first line in Orca's debug output; p50 and
  p99, medians of three runs.
"""


def markdown_report(report):
    return ("## Benchmarks\n\nOne command runs them all, on a Release build (as root, for the web window's "
            "footprint):\n\n"
            "```sh\ncmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release\n"
            "bench/run_benchmarks.py build-release --output bench/RESULTS.md\n"
            "bench/run_benchmarks.py build-release --only web   # the web window alone, about 4 minutes\n"
            "bench/run_benchmarks.py build-release --only feel  # the feel benchmark alone, about 8 minutes\n"
            "bench/run_benchmarks.py build-release --only speech  # speech with Orca alone, about 3 minutes\n```\n\n"
            + report + "\n" + HOW_IT_IS_MEASURED)


def table(rows):
    lines = ["| benchmark | measured | against the floor (web: the bare browser) | budget | |",
             "|---|---|---|---|---|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", nargs="?", default="build")
    parser.add_argument("--rounds", type=int, default=30, help="start-ups of each program (at least 10)")
    parser.add_argument("--web-rounds", type=int, default=9, help="sessions of the web window and of the bare browser")
    parser.add_argument("--feel-runs", type=int, default=3, help="runs of the feel benchmark, all clients at once")
    parser.add_argument("--feel-before", help="another build's tavrilo, played beside this one in the feel benchmark")
    parser.add_argument("--speech-runs", type=int, default=3, help="runs of the speech benchmark")
    parser.add_argument("--speech-games", type=int, default=10, help="games in each run of the speech benchmark")
    parser.add_argument("--only", choices=["web", "feel", "speech"], help="run only this benchmark")
    parser.add_argument("--output", help="also write the table, as markdown, to this file")
    args = parser.parse_args()
    bin_dir = os.path.join(args.build_dir, "bin")
    everything = args.only is None
    x_server = run_on_own_x_server(bin_dir)
    rows = []
    home = tempfile.mkdtemp(prefix="tavrilo-bench-home-")
    try:
        env = program_env(os.environ["DISPLAY"], home)
        if everything:
            rows += startup_rows(bin_dir, args.rounds, env)
            rows += idle_rows(bin_dir, env)
            rows += play_rows(bin_dir, env, x_server)
        if args.only in (None, "web"):
            rows += web_rows(bin_dir, args.web_rounds, env)
        if args.only in (None, "feel"):
            rows += feel_rows(bin_dir, args.feel_runs, args.feel_before)
        if args.only in (None, "speech"):
            rows += speech_rows(bin_dir, args.speech_runs, args.speech_games)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if everything:
        rows += google_benchmark_rows(os.path.join(bin_dir, "bench_core_events"), GAME_WORK_BUDGET_US, "core")
        rows += google_benchmark_rows(os.path.join(bin_dir, "bench_window_events"), WITH_REPAINT_BUDGET_US,
                                      "window")

    report = table(rows) + "\n\n" + machine_line(args.build_dir) + "\n"
    print(report, end="")
    if args.output:
        with open(args.output, "w") as out:
            out.write(markdown_report(report))
    return 0 if all(row[4] != "MISSED" for row in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
