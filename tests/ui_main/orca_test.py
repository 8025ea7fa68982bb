#!/usr/bin/python3
"""The real game played with real X input while Debian's Orca reads it, as a
blind player would hear it: what Orca says at the start, on a click, on the
Right key, on a scroll by the clock and by a click on the board's frame, on
scrolls faster than speech, and for its status-bar command.

Orca runs unchanged, with its settings in a private home that is removed at
the end, on its own session bus and accessibility bus, speaking through its
own speech-dispatcher into libao's null output. What Orca speaks is read
from its debug output as it comes: the debug file is a terminal, so Orca
writes it a line at a time.

Run it on an X display (with_x_server starts one); it starts its own buses
inside the private home:  orca_test.py path/to/tavrilo
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader_test as atspi  # noqa: E402  the game's accessible tree and X input

from screen_reader_test import TIME_FACTOR, check, failures  # noqa: E402

# Generous, for what Orca or the game does once: starting up, answering,
# speaking what a scroll or a move left. How soon each line is heard is
# printed; on a loaded machine it says nothing of the game.
DEADLINE_S = 20.0 * TIME_FACTOR
START_LIMIT = 200  # characters spoken before the first action
# Frame clicks in a row, faster than their outcomes can be said.
FAST_SCROLLS = 3
# Orca is told of every press of a mouse button.
PRESS_LINE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - EVENT MANAGER: mouse:button:1p for ")
# Orca ends each line with the voice it asked for: "... 'Row 1, column 2.'{'established': ...}".
SPEECH_LINE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'(?:\s*\{.*\})?$")


class Speech:
    """What Orca speaks, line by line as its debug output brings it, each with
    the time it came (time.monotonic)."""

    def __init__(self, log_path):
        self.lines = []  # (came, text)
        self.presses = 0
        self.lock = threading.Lock()
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)  # no line ending translation
        self.path = os.ttyname(self.slave)
        self.log = open(log_path, "wb")
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            came = time.monotonic()
            self.log.write(chunk)
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for raw in complete:
                line = raw.decode("utf-8", "replace")
                match = SPEECH_LINE.match(line)
                with self.lock:
                    if match:
                        self.lines.append((came, match.group(1)))
                    elif PRESS_LINE.match(line):
                        self.presses += 1

    def mark(self):
        with self.lock:
            return len(self.lines)

    def since(self, mark):
        with self.lock:
            return self.lines[mark:]

    def texts_since(self, mark):
        return [text for _, text in self.since(mark)]

    def wait_for(self, mark, predicate, what, deadline_s=DEADLINE_S):
        """The first line since mark that predicate accepts, waiting for it."""
        return atspi.wait_until(lambda: next((line for line in self.since(mark) if predicate(line[1])), None),
                                what, deadline_s)

    def click_at(self, x, y):
        """A click as a hand makes it: the button comes up once Orca has seen
        it go down. (Orca says nothing of a focus that a click has already
        moved by the time Orca looks at the press, as a click of xdotool's
        12 ms may do.)"""
        atspi.xdotool("mousemove", "--sync", str(x), str(y))
        with self.lock:
            presses = self.presses
        atspi.xdotool("mousedown", "1")
        atspi.wait_until(lambda: self.presses > presses, "Orca to see the mouse button pressed")
        atspi.xdotool("mouseup", "1")
        return time.monotonic()  # when the click was made

    def close(self):
        self.log.close()
        os.close(self.master)
        os.close(self.slave)


# Names the private home to the test run inside its buses.
SESSION_VARIABLE = "TAVRILO_ORCA_SESSION"
FOLDERS = (("HOME", "home"), ("XDG_RUNTIME_DIR", "run"), ("XDG_CONFIG_HOME", "home/.config"),
           ("XDG_DATA_HOME", "home/.local/share"), ("XDG_CACHE_HOME", "home/.cache"),
           ("XDG_STATE_HOME", "home/.local/state"), ("TMPDIR", "tmp"))


def private_environment(root):
    env = dict(os.environ)
    for name, folder in FOLDERS:
        env[name] = os.path.join(root, folder)
    # Settings go nowhere: nothing is kept in a dconf database.
    env["GSETTINGS_BACKEND"] = "memory"
    env[SESSION_VARIABLE] = root
    return env


def make_private_home(root):
    env = private_environment(root)
    for name, _ in FOLDERS:
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    with open(os.path.join(env["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    config = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(config)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "libao"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\n'
                   'LogLevel 1\n')
    return env


def own_process_table():
    """A prefix that runs a command with a process table of its own: Orca
    will not start while another Orca of the same user runs (and would end
    it if told to replace it), and neither a user's screen reader nor another
    run of this test is this test's business."""
    own = ["unshare", "--pid", "--fork", "--mount-proc"]
    if os.getuid() != 0:
        own[1:1] = ["--user", "--map-root-user"]
    try:
        works = subprocess.run(own + ["true"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        works = False
    return own + ["--"] if works else []


def run_in_private_session(script, arguments):
    """Makes the private home, runs script again with arguments inside a
    session bus and an accessibility bus of its own with that home, and
    removes it after."""
    root = tempfile.mkdtemp(prefix="tavrilo-orca-")
    try:
        env = make_private_home(root)
        # Asking for the accessibility bus's address starts it.
        inner = own_process_table() + ["dbus-run-session", "--", "sh", "-c",
                 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress '
                 '>/dev/null || exit 1; exec "$@"', "sh", sys.executable, os.path.abspath(script), *arguments]
        return subprocess.run(inner, env=env, cwd=env["HOME"], stdin=subprocess.DEVNULL).returncode
    finally:
        shutil.rmtree(root, ignore_errors=True)


LOGS = ("orca-debug.log", "orca.log", "speech-dispatcher.log", "game.log")


class PrivateSession:
    """The private home's processes, and a speech-dispatcher speaking into
    libao's null output."""

    def __init__(self, root):
        self.root = root
        self.env = dict(os.environ)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + self.socket
        self.processes = []

    def path(self, name):
        return os.path.join(self.root, name)

    def start(self, arguments, log_name):
        log = open(self.path(log_name), "wb")
        process = subprocess.Popen(arguments, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, cwd=self.env["HOME"])
        log.close()
        self.processes.append(process)
        return process

    def start_speech_dispatcher(self):
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
                    "unix_socket", "--socket-path", self.socket, "--log-dir", self.path("tmp"),
                    "--pid-file", self.path("run/speechd.pid")], "speech-dispatcher.log")
        return atspi.wait_until(lambda: os.path.exists(self.socket), "speech-dispatcher's socket", DEADLINE_S)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5 * TIME_FACTOR)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def keep_logs(self):
        """Copies the logs to TAVRILO_ORCA_LOG_DIR, when it is set."""
        keep = os.environ.get("TAVRILO_ORCA_LOG_DIR")
        if not keep:
            return
        os.makedirs(keep, exist_ok=True)
        for name in LOGS:
            if os.path.exists(self.path(name)):
                shutil.copy(self.path(name), keep)

    def show_logs(self):
        for name in LOGS:
            path = self.path(name)
            if not os.path.exists(path):
                continue
            with open(path, "rb") as log:
                tail = log.read()[-6000:].decode("utf-8", "replace")
            print("--- last of %s:\n%s" % (name, tail), flush=True)


def main():
    if SESSION_VARIABLE not in os.environ:
        return run_in_private_session(__file__, [os.path.abspath(sys.argv[1])])
    return play_in_session(run)


def play_in_session(play):
    """Inside the private session: play(session, speech), then the processes
    stopped and the logs shown if a check failed; 0 if every check passed."""
    session = PrivateSession(os.environ[SESSION_VARIABLE])
    speech = Speech(session.path("orca-debug.log"))
    try:
        play(session, speech)
    finally:
        session.stop()
        if failures:
            session.show_logs()
        speech.close()
        session.keep_logs()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


def heard_line(speech, mark, predicate, what, since):
    """Waits for a line; returns its text and how long after since it came."""
    line = speech.wait_for(mark, predicate, what)
    if line is None:
        return None, None
    return line[1], line[0] - since


def start_game_with_orca(session, speech, game_path):
    """Starts speech-dispatcher, Orca, and the game once Orca listens;
    returns the game's process, its accessible application and the mark of
    what was spoken before the game started, or None."""
    atspi.Atspi.init()
    if not check(session.start_speech_dispatcher(), "speech-dispatcher did not start"):
        return None
    mark = speech.mark()
    session.start(["orca", "--debug-file", speech.path], "orca.log")
    # Orca tells that it is on once it listens.
    if not speech.wait_for(mark, lambda text: "Screen reader on" in text, "Orca to start"):
        return None

    mark = speech.mark()
    game = session.start([game_path], "game.log")
    app = atspi.wait_until(lambda: atspi.game_application(game.pid), "the game on the accessibility bus",
                           DEADLINE_S)
    if app is None:
        return None
    return game, app, mark


def run(session, speech):
    started = start_game_with_orca(session, speech, sys.argv[1])
    if started is None:
        return
    _, app, mark = started
    board = atspi.Board(app)
    first_cell = board.cell(0).get_name()
    spoken = speech.wait_for(mark, lambda text: first_cell in text, "Orca to speak the cursor's cell at start")
    spoken = spoken and speech.wait_for(mark, lambda text: text.startswith("next: "), "what comes next at start")
    start = " ".join(speech.texts_since(mark))
    print("at start Orca spoke %d characters: %r" % (len(start), speech.texts_since(mark)), flush=True)
    if not spoken:
        return
    check(len(start) < START_LIMIT, "the start took %d characters: %r" % (len(start), start))

    # The cursor stays in column 1 for the first scrolls: a scroll by a click
    # on the frame's surface, which starts the clock, the clock's first
    # scroll, and then clicks faster than their outcomes can be said.
    level = board.named_prefix("Level number 5")
    box = board.frame.get_extents(atspi.Atspi.CoordType.SCREEN)
    frame_point = (box.x + atspi.FRAME_SURFACE[0], box.y + atspi.FRAME_SURFACE[1])
    coming = [board.caption(0, row) for row in range(1, FAST_SCROLLS + 2)]
    if not check(atspi.END not in coming, "the first scrolls would bring an End to column 1: %s" % coming):
        return

    mark, level_before = speech.mark(), level.get_name()
    since = speech.click_at(*frame_point)
    if not atspi.wait_until(lambda: level.get_name() != level_before, "the frame click scrolling"):
        return
    check_outcome_heard(speech, mark, board, 0, since, "the frame click's scroll")

    mark, level_before = speech.mark(), level.get_name()
    if not atspi.wait_until(lambda: level.get_name() != level_before, "a scroll by the clock", DEADLINE_S):
        return
    check_outcome_heard(speech, mark, board, 0, time.monotonic(), "the clock's scroll")

    fast_scrolls(speech, board, level)

    # A click on another cell than the cursor's, where the focus is: Orca
    # speaks the cell entered.
    c = next((c for c in range(1, atspi.COLUMNS - 1) if atspi.END not in (
        board.caption(c, 0), board.caption(c + 1, 0), board.caption(c + 1, 1), board.caption(c + 1, 2))), None)
    if not check(c is not None, "no safe columns on the board"):
        return
    mark = speech.mark()
    place = "Row 1, column %d: " % (c + 1)
    since = speech.click_at(*atspi.centre(board.cell(c)))
    text, after = heard_line(speech, mark, lambda t: t.startswith(place), "the clicked cell spoken", since)
    if text is not None:
        print("click: %r after %.2f s" % (text, after), flush=True)

    # Right: the cell entered, then what comes next onto it.
    mark, since = speech.mark(), time.monotonic()
    atspi.xdotool("key", "Right")
    place = "Row 1, column %d: " % (c + 2)
    text, after = heard_line(speech, mark, lambda t: t.startswith(place), "the cell entered by Right spoken", since)
    if text is not None:
        print("Right: %r after %.2f s" % (text, after), flush=True)
        # What Orca read then, unless a scroll came since.
        check(text.rstrip(".").endswith(" push button") or "score" in text, "Right spoke %r" % text)
        check(speech.wait_for(mark, lambda t: t.startswith("next: "), "what comes next spoken"),
              "Right did not tell what comes next")

    # The score on demand: Orca's status-bar command, Insert+KP_Enter twice.
    mark, score = speech.mark(), board.named_prefix("Score: ")
    before = score.get_name()
    atspi.xdotool("key", "--delay", "100", "Insert+KP_Enter", "Insert+KP_Enter")
    text, _ = heard_line(speech, mark, lambda t: t.startswith("Score: "), "the status-bar command", time.monotonic())
    if text is not None:
        print("status bar: %r" % text, flush=True)
        # A clock scroll may come between.
        read = text.rstrip(".").replace(" statusbar", "")
        check(read in (before, score.get_name()), "the status bar read %r, the score is %r" % (text, before))


def is_outcome(text):
    """Whether a line is what a scroll or click left, not a cell the focus
    entered or what comes next onto it."""
    return not text.startswith(("Row ", "next: "))


def check_outcome_heard(speech, mark, board, column, since, what):
    """Checks that the first outcome spoken since mark is the cursor's
    caption and the score; returns how long after since it came."""
    caption = board.caption(column, 0)
    score = board.named_prefix("Score: ").get_name().split(": ", 1)[1]
    expected = "%s, score %s" % (caption, score)
    text, after = heard_line(speech, mark, is_outcome, what + " spoken", since)
    if text is None:
        return None
    print("%s: %r after %.2f s" % (what, text, after), flush=True)
    check(text.rstrip(".") == expected, "%s spoke %r, not %r" % (what, text, expected))
    return after


def fast_scrolls(speech, board, level):
    """Frame clicks in a row, each well before its outcome can be said, just
    after a line has been given: the outcomes overtaken are skipped, and the
    last is said, short, once that line has been said."""
    mark, level_before = speech.mark(), int(level.get_name().split(": ")[1])
    start = time.monotonic()
    # The pointer is still on the frame: a move there would wait for a motion
    # that never comes.
    for _ in range(FAST_SCROLLS):
        atspi.xdotool("click", "1")
    clicked = time.monotonic()
    last = speech.wait_for(mark, is_outcome, "the last fast scroll spoken")
    # The clock's next scroll is over 2 s away from the line's start.
    final_caption = board.caption(0, 0)
    scrolls = int(level.get_name().split(": ")[1]) - level_before
    told = [(came, t) for came, t in speech.since(mark) if is_outcome(t)]
    print("%d frame clicks in %.2f s scrolled %d times and spoke: %s" % (
        FAST_SCROLLS, clicked - start, scrolls, ["%r at +%.2f s" % (t, came - start) for came, t in told]),
        flush=True)
    if last is None:
        return
    # The second click of a double click is no click of its own.
    check(scrolls >= 2, "the fast clicks scrolled %d times" % scrolls)
    check(last[1].rstrip(".") == final_caption,
          "after %d fast clicks Orca spoke %r first, not the caption now under the cursor, %r" % (
              FAST_SCROLLS, last[1], final_caption))


if __name__ == "__main__":
    sys.exit(main())
