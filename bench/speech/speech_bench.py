#!/usr/bin/python3
"""How soon a blind player hears what a scroll left: the real game played
with real X input while Debian's Orca reads it, in the private session of
tests/ui_main/orca_test.py.

The game is started N times under one Orca. In each game a click on the
board's frame is timed from the click sent through XTest (the button let
go, when the game scrolls), and the clock's first scroll from when its
paint reached the X server (DAMAGE on the game's window, a rectangle over a
level number); each to the first line of its outcome in Orca's debug
output.

Run it on an X display; prints one line of JSON last:
    speech_bench.py [--games N] path/to/tavrilo
"""

import argparse
import ctypes
import json
import os
import select
import subprocess
import sys
import threading
import time

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "ui_main")
sys.path.insert(0, TESTS)
import orca_test  # noqa: E402  the private session, Orca's speech as it comes
import screen_reader_test as atspi  # noqa: E402  the game's accessible tree and X input

from orca_test import check, failures  # noqa: E402

DEFAULT_GAMES = 10


class DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageNotify), ("pad", ctypes.c_long * 24)]


DAMAGE_REPORT_RAW_RECTANGLES = 0


class Paints:
    """Every rectangle the game draws into its window, with the time it
    reached the X server (time.monotonic), on a connection of its own."""

    def __init__(self, window):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xdamage = ctypes.CDLL("libXdamage.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XPending", "XConnectionNumber", "XFlush", "XCloseDisplay"):
            getattr(self.x11, name).argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                       ctypes.POINTER(ctypes.c_int)]
        self.xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.xdamage.XDamageCreate.restype = ctypes.c_ulong
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.xdamage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE")
        self.notify = event_base.value  # XDamageNotify is the extension's first event
        self.xdamage.XDamageCreate(self.display, window, DAMAGE_REPORT_RAW_RECTANGLES)
        self.x11.XFlush(self.display)
        self.rects = []  # (came, x, y, width, height)
        self.lock = threading.Lock()
        self.stopped = False
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.x11.XConnectionNumber(self.display)
        event = XEvent()
        while not self.stopped:
            select.select([fd], [], [], 0.1)
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                came = time.monotonic()
                if event.type == self.notify:
                    d = event.damage
                    with self.lock:
                        self.rects.append((came, d.x, d.y, d.width, d.height))

    def first_over(self, box, after):
        """When a rectangle over box was first drawn after the time given."""
        x, y, width, height = box
        with self.lock:
            return next((came for came, rx, ry, rw, rh in self.rects
                         if came > after and rx < x + width and x < rx + rw and ry < y + height and y < ry + rh),
                        None)

    def close(self):
        self.stopped = True
        self.thread.join()
        self.x11.XCloseDisplay(self.display)


def geometry(window):
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], capture_output=True,
                           text=True).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values.get(key, 0)) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def game_window(pid, frame):
    """The game's shown window that holds its board's frame, and where it
    stands on the screen."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                           text=True).stdout.split()
    for window in map(int, found):
        x, y, width, height = geometry(window)
        if x <= frame.x and y <= frame.y and frame.x + frame.width <= x + width and \
                frame.y + frame.height <= y + height:
            return window, (x, y)
    return None, None


def one_game(session, speech, game_path, heard):
    """A game from its start: a click on the frame, which starts the clock,
    and the clock's first scroll. The game starts quiet, and its first
    scroll by the clock comes after the click's outcome has been said, so
    neither outcome waits for another line; the board dealt is the same in
    every game, so neither scroll brings an "End" onto the cursor."""
    mark = speech.mark()
    game = session.start([game_path], "game.log")
    try:
        app = atspi.wait_until(lambda: atspi.game_application(game.pid), "the game on the accessibility bus")
        if app is None or not speech.wait_for(mark, lambda text: text.startswith("next: "), "the start spoken"):
            return False
        board = atspi.Board(app)
        level = board.named_prefix("Level number 5")
        frame = board.frame.get_extents(atspi.Atspi.CoordType.SCREEN)
        window, origin = game_window(game.pid, frame)
        if not check(window is not None and level is not None, "the game's window or level number not found"):
            return False
        box = level.get_extents(atspi.Atspi.CoordType.SCREEN)
        level_box = (box.x - origin[0], box.y - origin[1], box.width, box.height)
        paints = Paints(window)
        try:
            mark, before = speech.mark(), level.get_name()
            sent = speech.click_at(frame.x + atspi.FRAME_SURFACE[0], frame.y + atspi.FRAME_SURFACE[1])
            if not atspi.wait_until(lambda: level.get_name() != before, "the frame click scrolling"):
                return False
            after = orca_test.check_outcome_heard(speech, mark, board, 0, sent, "the frame click's scroll")
            if after is None:
                return False
            heard["click"].append(after * 1000)

            mark, before, waiting = speech.mark(), level.get_name(), time.monotonic()
            if not atspi.wait_until(lambda: level.get_name() != before, "a scroll by the clock"):
                return False
            # The accessibility bus may bring the scroll before the paint's
            # notice has been read here.
            painted = atspi.wait_until(lambda: paints.first_over(level_box, waiting), "the clock's scroll painted")
            if painted is None:
                return False
            after = orca_test.check_outcome_heard(speech, mark, board, 0, painted, "the clock's scroll")
            if after is None:
                return False
            heard["clock"].append(after * 1000)
        finally:
            paints.close()
        return True
    finally:
        game.terminate()
        game.wait()
        # The next click moves the pointer back: a move onto where it
        # already is would wait for a motion that never comes.
        atspi.xdotool("mousemove", "--sync", "0", "0")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--games", type=int, default=DEFAULT_GAMES,
                        help="games, each with a frame click and a clock scroll")
    parser.add_argument("game")
    args = parser.parse_args()
    if orca_test.SESSION_VARIABLE not in os.environ:
        return orca_test.run_in_private_session(__file__, ["--games", str(args.games),
                                                           os.path.abspath(args.game)])
    heard = {"click": [], "clock": []}

    def session_play(session, speech):
        started = orca_test.start_game_with_orca(session, speech, args.game)
        if started is None:
            return
        game, _, _ = started
        game.terminate()
        game.wait()
        for _ in range(args.games):
            if not one_game(session, speech, args.game, heard):
                return

    code = orca_test.play_in_session(session_play)
    print(json.dumps({"click_ms": heard["click"], "clock_ms": heard["clock"], "failures": failures}), flush=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
