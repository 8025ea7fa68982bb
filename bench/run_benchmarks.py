#!/usr/bin/env python3
"""Runs every benchmark of the game and prints one table.

Usage: bench/run_benchmarks.py [BUILD_DIR] [--rounds N]

Start-up and idle figures come from the real programs under a private Xvfb;
per-event figures from Google Benchmark binaries.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_US = 1e6 / 60
GAME_WORK_BUDGET_US = 0.01 * FRAME_US
WITH_REPAINT_BUDGET_US = 0.10 * FRAME_US


class Xvfb:
    def __enter__(self):
        for number in range(70, 90):
            if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
                self.display = f":{number}"
                break
        else:
            sys.exit("no free X display number")
        self.process = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}"):
                break
            time.sleep(0.05)
        time.sleep(0.2)
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


def program_env(display, home):
    env = dict(os.environ)
    env.update({"DISPLAY": display, "HOME": home, "QT_QPA_PLATFORM": "xcb"})
    for name in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME"):
        env.pop(name, None)
    return env


def probe(probe_binary, program, env):
    out = subprocess.run([probe_binary, program], env=env, capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise RuntimeError(f"{program}: {out.stderr.strip()}")
    return json.loads(out.stdout)


def startup_rows(bin_dir, rounds, display, home):
    programs = {
        "tavrilo": os.path.join(bin_dir, "tavrilo"),
        "floor": os.path.join(bin_dir, "bench_floor_window"),
        "floor + WebEngine": os.path.join(bin_dir, "bench_floor_window_webengine"),
    }
    programs = {name: path for name, path in programs.items() if os.path.exists(path)}
    env = program_env(display, home)
    probe_binary = os.path.join(bin_dir, "bench_startup_probe")
    samples = {name: [] for name in programs}
    for name, path in programs.items():  # warm the page cache first
        probe(probe_binary, path, env)
    for _ in range(rounds):
        for name, path in programs.items():
            samples[name].append(probe(probe_binary, path, env))
    medians = {name: {key: statistics.median(s[key] for s in runs) for key in ("ms", "rss_kib", "pss_kib")}
               for name, runs in samples.items()}
    rows = []
    floor = medians.get("floor")
    for name, figures in medians.items():
        ratio_ms = figures["ms"] / floor["ms"] if floor else float("nan")
        ratio_rss = figures["rss_kib"] / floor["rss_kib"] if floor else float("nan")
        verdict = ""
        if name == "tavrilo" and floor:
            verdict = "met" if ratio_ms <= 1.10 and ratio_rss <= 1.10 else "MISSED"
        rows.append((f"start-up: {name}", f"{figures['ms']:.1f} ms, RSS {figures['rss_kib'] / 1024:.1f} MiB "
                     f"(PSS {figures['pss_kib'] / 1024:.1f} MiB)",
                     f"{ratio_ms:.2f} × time, {ratio_rss:.2f} × RSS of the floor", "≤ 1.10 × floor", verdict))
    return rows


def thread_switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as status:
            for line in status:
                if line.startswith("voluntary_ctxt_switches:"):
                    total += int(line.split()[1])
    return total


def idle_rows(bin_dir, display, home, seconds=10):
    game = os.path.join(bin_dir, "tavrilo")
    if not os.path.exists(game):
        return []
    process = subprocess.Popen([game], env=program_env(display, home),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2)
        before = thread_switches(process.pid)
        time.sleep(seconds)
        after = thread_switches(process.pid)
    finally:
        process.terminate()
        process.wait()
    wakeups = after - before
    return [(f"idle, clock off, {seconds} s", f"{wakeups} voluntary context switches", "", "0",
             "met" if wakeups == 0 else "MISSED")]


def google_benchmark_rows(binary, budget_us, label):
    if not os.path.exists(binary):
        return []
    out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.2"],
                         capture_output=True, text=True, check=True)
    rows = []
    for result in json.loads(out.stdout)["benchmarks"]:
        time_us = result["real_time"] / 1000 if result["time_unit"] == "ns" else result["real_time"]
        if result["time_unit"] == "ms":
            time_us = result["real_time"] * 1000
        counters = {k: v for k, v in result.items() if k in ("repaints", "labels_repainted", "cpu_percent")}
        extra = ", ".join(f"{k} {v:g}" for k, v in counters.items())
        budget = result.get("budget_us", budget_us)
        rows.append((f"{label}: {result['name']}", f"{time_us:.2f} µs" + (f" ({extra})" if extra else ""), "",
                     f"< {budget:.0f} µs", "met" if time_us < budget else "MISSED"))
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", nargs="?", default="build")
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    bin_dir = os.path.join(args.build_dir, "bin")
    rows = []
    home = tempfile.mkdtemp(prefix="tavrilo-bench-home-")
    try:
        with Xvfb() as x:
            rows += startup_rows(bin_dir, args.rounds, x.display, home)
            rows += idle_rows(bin_dir, x.display, home)
            env_display = x.display
            os.environ["TAVRILO_BENCH_DISPLAY"] = env_display
            rows += google_benchmark_rows(os.path.join(bin_dir, "bench_play_cpu"), float("inf"), "play")
    finally:
        shutil.rmtree(home, ignore_errors=True)
    rows += google_benchmark_rows(os.path.join(bin_dir, "bench_core_events"), GAME_WORK_BUDGET_US, "core")
    rows += google_benchmark_rows(os.path.join(bin_dir, "bench_window_events"), WITH_REPAINT_BUDGET_US, "window")

    print("| benchmark | measured | against the floor | budget | |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    cpu = subprocess.run(["sh", "-c", "lscpu | sed -n 's/^Model name: *//p'"], capture_output=True, text=True)
    print(f"\nMeasured on {os.cpu_count()} cores of {cpu.stdout.strip() or 'an unknown CPU'}, "
          f"{time.strftime('%Y-%m-%d')}, build {args.build_dir}.")


if __name__ == "__main__":
    main()
