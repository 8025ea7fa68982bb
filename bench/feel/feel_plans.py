"""Scripts for bench_feel_probe that play the game on its fixed deal (every
game is dealt the same board) without meeting an "End", planned with the
replay tool, which runs the real game on a script of events.

Right after each clock scroll the plan may move the cursor a few columns, so
that neither the moves nor the next scroll bring an "End" (or, where the pace
must keep swinging, a fall to 2500 points or less). The probe sends those keys
as soon as it sees the scroll's tick, well before the next tick is due.
"""

import json
import subprocess

TICKS_PER_SCROLL = 8
SWING_SCORE = 2500
MOVES = [[], ["right"], ["left"], ["right"] * 2, ["left"] * 2, ["right"] * 3, ["left"] * 3,
         ["right"] * 4, ["left"] * 4]
# Enough Right presses from the start to pass 2500 points on this deal.
FIRST_MOVES_TO_SWING = [["right"] * n for n in range(1, 25)]
MOST_REPLAYS = 4000


class Replay:
    def __init__(self, tool):
        self.tool = tool
        self.runs = 0

    def states(self, lines):
        """The game's state at the start and after every line."""
        self.runs += 1
        if self.runs > MOST_REPLAYS:
            raise RuntimeError("no plan found within the replay budget")
        out = subprocess.run([self.tool], input="\n".join(lines) + "\n", capture_output=True, text=True,
                             check=True)
        return [json.loads(line) for line in out.stdout.splitlines()]


def key_lines(moves):
    lines = []
    for key in moves:
        lines += [f"press {key}", f"release {key}"]
    return lines


def score(state):
    return float(state["score"])


def plan_clock(replay, scrolls, swinging):
    """Moves to make at the start and after each of `scrolls` clock scrolls,
    so that the game goes on and the score decides every scroll the same
    way: above 2500 (the pace swings) or at most 2500 (it stays at 500)."""

    def search(lines, plan):
        if len(plan) == scrolls:
            return plan
        options = (FIRST_MOVES_TO_SWING if swinging else MOVES[1:]) if not plan else MOVES
        for moves in options:
            moved = lines + key_lines(moves)
            states = replay.states(moved + ["tick"] * TICKS_PER_SCROLL)
            if any(state["ended"] for state in states):
                continue
            # The score before the scroll's tick decides the pace.
            if (score(states[len(moved)]) > SWING_SCORE) != swinging:
                continue
            found = search(moved + ["tick"] * TICKS_PER_SCROLL, plan + [moves])
            if found:
                return found
        return None

    plan = search([], [])
    if plan is None:
        raise RuntimeError("no plan keeps the game going")
    return plan


def clock_script(plan, ticks):
    """The probe's script: the plan's keys, each set after its scroll's tick,
    then the ticks watched to the end."""
    lines = []
    for scroll, moves in enumerate(plan):
        if scroll > 0:
            lines.append(f"wait-ticks {scroll * TICKS_PER_SCROLL}")
        lines += [f"key {key}" for key in moves]
    lines.append(f"wait-ticks {ticks}")
    return lines


def plan_frame_clicks(replay, clicks):
    """Moves before each of `clicks` frame clicks, made quickly one after
    another before the clock's first scroll, so that none meets an "End"."""

    def search(lines, plan):
        if len(plan) == clicks:
            return plan
        for moves in MOVES:
            moved = lines + key_lines(moves) + ["click frame"]
            if replay.states(moved)[-1]["ended"]:
                continue
            found = search(moved, plan + [moves])
            if found:
                return found
        return None

    plan = search([], [])
    if plan is None:
        raise RuntimeError("no plan of frame clicks keeps the game going")
    return plan


def click_script(plan):
    """The first click warms up and is not timed."""
    lines = []
    for moves in plan:
        lines += [f"key {key}" for key in moves]
        lines.append("timed-click" if lines.count("click") else "click")
    return lines


def check_keys(replay, presses):
    """Whether this many Right presses from the start keep the game going."""
    return not replay.states(key_lines(["right"] * presses))[-1]["ended"]
