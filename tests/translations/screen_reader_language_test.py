#!/usr/bin/python3
"""The real game on a desktop of another language, read through AT-SPI as a
screen reader reads it: the window and the board keep the game's own names,
and the action a screen reader offers on the board is described in the
desktop's language, from Qt's catalogue, which the game installs beside its
own.

Run it with tests/ui_main/run_with_accessibility_bus.sh:
  screen_reader_language_test.py path/to/tavrilo LANG DESCRIPTION
e.g. de_DE.UTF-8 "Aktion auslösen" (Qt's "Triggers the action").
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Generous, so a loaded machine is not taken for a broken game.
DEADLINE_S = 10.0
POLL_MS = 20
MAIN_WINDOW_TITLE = "Tavrilo"
BOARD_FRAME = "Morvantel"
# The action's own name, which screen readers match on, whatever the language.
PRESS = "Press"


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


def start_registry():
    """Asks the registry something on a connection of our own, which starts
    it and returns once it answers: a game that comes up before the registry
    does is never listed on the desktop, as on a desktop whose session has not
    finished starting."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, int(DEADLINE_S * 1000)).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    try:
        bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                      "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, int(DEADLINE_S * 1000))
    finally:
        bus.close_sync()


def action_name(node, index):
    # Debian 12's AT-SPI has only this, deprecated, way to ask.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return node.get_action_name(index)


def named(app, name):
    return next((node for node in walk(app) if node.get_name() == name), None)


def main():
    game_path, lang, press_description = sys.argv[1:4]
    Atspi.init()
    start_registry()
    # As a desktop that sets only LANG: nothing else chooses the language.
    environment = dict(os.environ, LANG=lang, LANGUAGE="", LC_ALL="", LC_MESSAGES="",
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
            if (PRESS, press_description) not in actions:
                failures.append("the board's actions are %r, not %r" % (actions, (PRESS, press_description)))
    finally:
        game.kill()
        game.wait()
    for failure in failures:
        print("FAIL: " + failure)
    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
