#!/usr/bin/python3
"""The real game on a desktop of another language, read through AT-SPI as a
screen reader reads it: the window and the board keep the game's own names;
every cell, the score and the tick bar are named in the desktop's language,
and each cell keeps its caption; the action a screen reader offers on the
board is described in that language too, from Qt's catalogue, which the game
installs beside its own.

Run it with tests/ui_main/run_with_accessibility_bus.sh:
  screen_reader_language_test.py path/to/tavrilo DESKTOP
where DESKTOP is one of those in HEARD: german, french, english.
"""

import collections
import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui_main"))
# The game's accessible tree, and the registry asked on a connection of our own.
from screen_reader_test import DEADLINE_S, game_application, registered_events, walk  # noqa: E402

POLL_MS = 20
MAIN_WINDOW_TITLE = "Tavrilo"
BOARD_FRAME = "Morvantel"
# The action's own name, which screen readers match on, whatever the language.
PRESS = "Press"
ROWS, COLUMNS = 5, 8
SCORE_AT_START = "1000"
# The cells' captions: the game's own words, the same in every language.
CAPTIONS = {"+1", "-1", "+5", "-5", "+10", "-10", "+15", "-15", "+25", "-25", "T", "P", "B", "Z", "End"}

# What a screen reader hears on each desktop: the names of the cells and the
# score and the bottom cells' descriptions with the places, captions and
# digits left open, the tick bar's name and Qt's description of the board's
# action.
Heard = collections.namedtuple("Heard", "lang cell next score tick_bar press")
HEARD = {
    "german": Heard("de_DE.UTF-8", "Zeile {row}, Spalte {column}: {caption}", "als Nächstes: {caption}",
                    "Punktestand: {score}", "Taktleiste", "Aktion auslösen"),
    "french": Heard("fr_FR.UTF-8", "Rangée {row}, colonne {column}\u00a0: {caption}", "ensuite\u00a0: {caption}",
                    "Score\u00a0: {score}", "Barre de décompte", "Déclenche l'action"),
    "english": Heard("C.UTF-8", "Row {row}, column {column}: {caption}", "next: {caption}",
                     "Score: {score}", "Tick bar", "Triggers the action"),
}


def wait_for(find):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + DEADLINE_S
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        found = find()
        if found:
            return found
        GLib.timeout_add(POLL_MS, lambda: False)
        context.iteration(True)
    return None


def action_name(node, index):
    # Debian 12's AT-SPI has only this, deprecated, way to ask.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return node.get_action_name(index)


def named(app, name):
    return next((node for node in walk(app) if node.get_name() == name), None)


def pattern(template):
    """A name's template as a regular expression that reads its fields."""
    fields = {"row": r"(?P<row>\d+)", "column": r"(?P<column>\d+)", "caption": r"(?P<caption>.+)"}
    parts = re.split(r"\{(\w+)\}", template)
    return re.compile("".join(fields[part] if i % 2 else re.escape(part) for i, part in enumerate(parts)) + "$")


def cells_by_place(app, heard):
    """Every node named as a cell, by (row, column), with its caption."""
    cell = pattern(heard.cell)
    cells = {}
    for node in walk(app):
        match = cell.match(node.get_name() or "")
        if match:
            cells[(int(match["row"]), int(match["column"]))] = (node, match["caption"])
    return cells


def whole_board(app, heard):
    cells = cells_by_place(app, heard)
    return cells if len(cells) == ROWS * COLUMNS else None


def check_cells(cells, heard, failures):
    places = {(row, column) for row in range(1, ROWS + 1) for column in range(1, COLUMNS + 1)}
    if set(cells) != places:
        failures.append("cells named as %r: %d of %d, e.g. %r" % (heard.cell, len(set(cells) & places), len(places),
                                                                 sorted(places - set(cells))[:3]))
        return
    strange = sorted({caption for _, caption in cells.values()} - CAPTIONS)
    if strange:
        failures.append("cells name captions the game does not show: %r" % strange)
    # A bottom cell tells what the next scroll brings down: the caption above it.
    for column in range(1, COLUMNS + 1):
        bottom, _ = cells[(1, column)]
        expected = heard.next.format(caption=cells[(2, column)][1])
        if bottom.get_description() != expected:
            failures.append("%r is described as %r, not %r" % (bottom.get_name(), bottom.get_description(),
                                                                expected))


def main():
    game_path, desktop = sys.argv[1:3]
    heard = HEARD[desktop]
    Atspi.init()
    # Asking the registry starts it and waits for its answer: a game that
    # comes up before the registry does is never listed on the desktop.
    registered_events()
    # As a desktop that sets only LANG: nothing else chooses the language.
    environment = dict(os.environ, LANG=heard.lang, LANGUAGE="", LC_ALL="", LC_MESSAGES="",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([game_path], env=environment)
    failures = []
    try:
        app = wait_for(lambda: game_application(game.pid))
        window = app and wait_for(lambda: named(app, MAIN_WINDOW_TITLE))
        frame = app and wait_for(lambda: named(app, BOARD_FRAME))
        if window is None:
            failures.append("no window named %r on the accessibility bus" % MAIN_WINDOW_TITLE)
        if frame is None:
            failures.append("no board frame named %r on the accessibility bus" % BOARD_FRAME)
        else:
            actions = [(action_name(frame, i), frame.get_action_description(i))
                       for i in range(frame.get_n_actions())]
            if (PRESS, heard.press) not in actions:
                failures.append("the board's actions are %r, not %r" % (actions, (PRESS, heard.press)))
        if app is not None:
            check_cells(wait_for(lambda: whole_board(app, heard)) or cells_by_place(app, heard), heard, failures)
            for name in (heard.score.format(score=SCORE_AT_START), heard.tick_bar):
                if named(app, name) is None:
                    failures.append("nothing is named %r" % name)
    finally:
        game.kill()
        game.wait()
    for failure in failures:
        print("FAIL: " + failure)
    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
