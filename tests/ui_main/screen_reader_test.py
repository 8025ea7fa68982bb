#!/usr/bin/python3
"""The real game, played with real X input (xdotool) and read through AT-SPI
the way a screen reader reads it: the focus must sit on the cursor's cell and
follow every move, the highlight must be told as a selection, a scroll must
tell each change it makes once and show the score's notification of what it
left, the tick bar must keep quiet, and nothing hidden may speak.

Run it with run_with_accessibility_bus.sh, which provides the X display, the
session bus and the accessibility bus:  screen_reader_test.py path/to/tavrilo
"""

import collections
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Every deadline is stretched by this (tests/support/deadline.h).
TIME_FACTOR = max(1.0, float(os.environ.get("TAVRILO_TEST_TIME_FACTOR", "1") or 1))
# Generous, so a loaded machine is not taken for a broken game; a passing run
# never waits this long.
DEADLINE_S = 20.0 * TIME_FACTOR
POLL_MS = 20
COLUMNS = 8
ROWS = 5
END = "End"
# A point of the board's frame clear of its labels: a click there scrolls.
FRAME_SURFACE = (10, 60)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


class Event:
    def __init__(self, raw):
        self.type = raw.type
        self.source = raw.source
        self.path = raw.source.path if raw.source is not None else None
        self.detail1 = raw.detail1
        # What a screen reader would speak for a focus: the name as it is now.
        self.name = raw.source.get_name() if raw.type.startswith("focus:") else None

    def key(self):
        return (self.type, self.path, self.detail1)

    def __repr__(self):
        return "%s %s %s %s" % (self.type, self.path, self.detail1, self.name or "")


LISTENED = ("focus:", "object:", "window:")
# How the registry lists them.
REGISTERED = {"Focus::", "Object::", "Window::"}


def registered_events():
    """The events the registry knows listeners for, asked on a connection of
    our own."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    try:
        listeners = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                                  "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, -1).unpack()[0]
    finally:
        bus.close_sync()
    return {event for _, event in listeners}


class Listener:
    """Everything the game tells, in order, as the accessibility bus brings it."""

    def __init__(self):
        self.pid = None  # the game's, once it runs
        self.events = []
        self._listener = Atspi.EventListener.new(self._heard)
        for kind in LISTENED:
            self._listener.register(kind)

    def wait_until_registered(self):
        # Registering does not wait for the registry, and Qt asks the registry
        # once, when the game connects: a listener it has not heard of by then
        # never hears anything but focus and selection.
        return wait_until(lambda: REGISTERED <= registered_events(), "the registry to know the listener")

    def _heard(self, raw):
        try:
            if self.pid is not None and raw.source is not None and raw.source.get_process_id() == self.pid:
                self.events.append(Event(raw))
        except GLib.Error:
            pass  # the game went away while we asked

    def since(self, start):
        return self.events[start:]


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(predicate, what, deadline_s=DEADLINE_S):
    """Runs the bus until predicate holds or the deadline passes."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + deadline_s
    while True:
        pump()
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            check(False, "timed out waiting for " + what)
            return None
        # Wakes the loop up when nothing comes.
        GLib.timeout_add(POLL_MS, lambda: False)
        context.iteration(True)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click_at(x, y):
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def game_application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        except GLib.Error:
            continue
    return None


class Board:
    """The game's accessible objects, found by what they say."""

    def __init__(self, app):
        self.app = app
        self.reachable = list(walk(app))
        self.paths = {node.path for node in self.reachable}
        self.cells = {}
        for node in self.reachable:
            name = node.get_name() or ""
            if name.startswith("Row "):
                place = name.split(":")[0]
                row, column = (int(part.split()[-1]) for part in place.split(","))
                self.cells[(column - 1, row - 1)] = node
        self.frame = self.named("Morvantel")
        score = self.named_prefix("Score: ")
        self.notice = score.get_child_at_index(0) if score is not None and score.get_child_count() else None

    def named(self, name):
        return next((n for n in self.reachable if n.get_name() == name), None)

    def named_prefix(self, prefix):
        return next((n for n in self.reachable if (n.get_name() or "").startswith(prefix)), None)

    def cell(self, column, row=0):
        return self.cells[(column, row)]

    def caption(self, column, row):
        return self.cell(column, row).get_name().split(": ", 1)[1]

    def focused(self):
        return [n for n in walk(self.app) if n.get_state_set().contains(Atspi.StateType.FOCUSED)]


def centre(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x + box.width // 2, box.y + box.height // 2


def focus_events(events, path):
    return [e for e in events if e.type.startswith("focus:") and e.path == path]


def selected_events(events, path):
    return [e.detail1 for e in events if e.type == "object:state-changed:selected" and e.path == path]


def choose_columns(board):
    """Columns for a first click c, a move right to c + 1, a later click d and
    a scroll: none of them may bring an "End" under the cursor."""
    bottom = [board.caption(c, 0) for c in range(COLUMNS)]
    above = [board.caption(c, 1) for c in range(COLUMNS)]
    higher = [board.caption(c, 2) for c in range(COLUMNS)]
    for c in range(COLUMNS - 1):
        if END in (bottom[c], bottom[c + 1]) or END in (above[c + 1], higher[c + 1]):
            continue
        for d in range(COLUMNS):
            if d not in (c, c + 1) and END not in (above[d], higher[d]):
                return c, d
    return None


def main():
    Atspi.init()
    listener = Listener()
    if not listener.wait_until_registered():
        return 1
    game = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    listener.pid = game.pid
    try:
        run(game, listener)
    finally:
        game.kill()
        game.wait()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


def run(game, listener):
    app = wait_until(lambda: game_application(game.pid), "the game on the accessibility bus")
    if app is None:
        return
    board = Board(app)
    check(len(board.cells) == COLUMNS * ROWS, "40 cells, found %d" % len(board.cells))

    # The cursor starts on the bottom-left cell, before any selection.
    start_cell = board.cell(0)
    focused = wait_until(lambda: board.focused(), "a focused object at start")
    check(focused and [n.path for n in focused] == [start_cell.path],
          "at start the focus is on %s, not %s" % (start_cell.get_name(),
                                                   [n.get_name() for n in focused or []]))
    check(start_cell.get_state_set().contains(Atspi.StateType.FOCUSABLE), "the cursor's cell is focusable")
    check(focus_events(listener.events, start_cell.path), "no focus event for the cursor's cell at start")

    # One progress bar counts the ticks down; its segments are not there to
    # be read.
    tick_bar = board.named("Tick bar")
    if check(tick_bar is not None, "no tick bar"):
        check(tick_bar.get_role() == Atspi.Role.PROGRESS_BAR, "the tick bar is a %s" % tick_bar.get_role_name())
        check(tick_bar.get_current_value() == 7 and tick_bar.get_maximum_value() == 7,
              "the tick bar reads %s of %s" % (tick_bar.get_current_value(), tick_bar.get_maximum_value()))
    names = [n.get_name() or "" for n in board.reachable]
    check(not [n for n in names if n.startswith("Tick bar segment")],
          "hidden labels in the tree: %s" % [n for n in names if n.startswith("Tick")])

    columns = choose_columns(board)
    if not check(columns is not None, "no safe columns on the starting board"):
        return
    c, d = columns

    # The first click selects: the highlight and the focus go to the cell.
    mark = len(listener.events)
    click_at(*centre(board.cell(c)))
    wait_until(lambda: selected_events(listener.since(mark), board.cell(c).path) == [1],
               "the clicked cell becoming selected")
    if c != 0:
        wait_until(lambda: focus_events(listener.since(mark), board.cell(c).path),
                   "a focus event for the clicked cell")

    # The clock has started: its first tick takes a segment off the bar,
    # which a screen reader reads when asked and is not told about.
    if tick_bar is not None:
        wait_until(lambda: tick_bar.get_current_value() < 7, "the tick bar losing a segment")
        pump()
        check(not [e for e in listener.since(mark) if e.path == tick_bar.path],
              "the tick bar announced a tick: %s" % [e for e in listener.since(mark) if e.path == tick_bar.path])

    # Right moves the cursor and the highlight.
    mark = len(listener.events)
    xdotool("key", "Right")
    moved = wait_until(lambda: focus_events(listener.since(mark), board.cell(c + 1).path),
                       "a focus event for the cell entered by Right")
    if moved:
        check(moved[0].name == board.cell(c + 1).get_name() and
              moved[0].name.startswith("Row 1, column %d: " % (c + 2)),
              "the focus event after Right names %r" % moved[0].name)
    wait_until(lambda: selected_events(listener.since(mark), board.cell(c + 1).path) == [1],
               "the entered cell becoming selected")
    wait_until(lambda: selected_events(listener.since(mark), board.cell(c).path) == [0],
               "the cell left losing its selection")

    # A later click moves the cursor only: the highlight stays.
    mark = len(listener.events)
    click_at(*centre(board.cell(d)))
    clicked = wait_until(lambda: focus_events(listener.since(mark), board.cell(d).path),
                         "a focus event for the cell clicked after the first selection")
    if clicked:
        check(clicked[0].name.startswith("Row 1, column %d: " % (d + 1)),
              "the focus event after the click names %r" % clicked[0].name)
    check(not any(e.type == "object:state-changed:selected" for e in listener.since(mark)),
          "a later click changed the selection: %s" % listener.since(mark))
    check(board.cell(c + 1).get_state_set().contains(Atspi.StateType.SELECTED),
          "the highlight stays where Right put it")

    # A scroll: the cursor's cell takes the caption that came down, and the
    # description tells what comes next.
    coming = board.caption(d, 1)
    next_after = board.caption(d, 2)
    check(board.cell(d).get_description() == "next: " + coming,
          "before the scroll the cursor's cell describes %r" % board.cell(d).get_description())
    level_label = next(n for n in board.reachable if (n.get_name() or "").startswith("Level number 5"))
    mark = len(listener.events)
    box = board.frame.get_extents(Atspi.CoordType.SCREEN)
    click_at(box.x + FRAME_SURFACE[0], box.y + FRAME_SURFACE[1])
    wait_until(lambda: any(e.path == level_label.path for e in listener.since(mark)),
               "the level numbers announcing the scroll")
    # Whatever the scroll sent was sent before the answer to this question.
    cursor_name = board.cell(d).get_name()
    pump()
    burst = listener.since(mark)
    kinds = collections.Counter(e.type for e in burst)
    print("events sent by one scroll: %d %s" % (len(burst), dict(kinds)), flush=True)
    keys = [e.key() for e in burst]
    check(len(keys) == len(set(keys)), "a scroll told a change twice: %s" % burst)
    check(cursor_name == "Row 1, column %d: %s" % (d + 1, coming),
          "after the scroll the cursor's cell reads %r" % cursor_name)
    check(board.cell(d).get_description() == "next: " + next_after,
          "the cursor's cell describes %r" % board.cell(d).get_description())
    focused = board.focused()
    check([n.path for n in focused] == [board.cell(d).path],
          "after the scroll the focus is on %s" % [n.get_name() for n in focused])
    check(selected_events(burst, board.cell(d).path) == [1], "the scroll highlights the cursor's cell")
    check(selected_events(burst, board.cell(c + 1).path) == [0], "the scroll clears the old highlight")

    # What the scroll left is shown by the score's notification: at once, or
    # once what was shown before has been said.
    notice = board.notice
    if check(notice is not None and notice.get_role() == Atspi.Role.NOTIFICATION, "no notification of the score"):
        shown = wait_until(lambda: [e for e in listener.since(mark) if e.path == notice.path and
                                    e.type == "object:state-changed:showing" and e.detail1 == 1],
                           "the score's notification showing")
        if shown:
            check(len(shown) == 1, "the notification showed %d times for one scroll" % len(shown))
            check(notice.get_name().split(",")[0] == coming,
                  "the notification tells %r, the cursor's cell shows %r" % (notice.get_name(), coming))

    # Nothing outside the tree a screen reader can reach speaks: no tick-bar
    # segment.
    strangers = [e for e in listener.events if e.path not in board.paths]
    check(not strangers, "events from objects outside the tree: %s" % strangers[:10])


if __name__ == "__main__":
    sys.exit(main())
