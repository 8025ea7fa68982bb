#!/usr/bin/python3
"""The real game on a desktop of another language, read through AT-SPI as a
screen reader reads it: the window and the board keep the game's own names;
every cell, the score and the tick bar are named in the desktop's language,
and each cell keeps its caption; the action a screen reader offers on the
board is described in that language too, from Qt's catalogue, which the game
installs beside its own.

Run it with tests/ui_main/run_with_accessibility_bus.sh:
  screen_reader_language_test.py path/to/tavrilo DESKTOP
where DESKTOP is one of those in HEARD: a language of po/LINGUAS ("de",
"pt_BR", ...) or "en".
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
from screen_reader_test import game_application, registered_events, walk  # noqa: E402

# Generous, so a loaded machine is not taken for a broken game.
DEADLINE_S = 10.0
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
# action, English where Debian's Qt has no catalogue of the language (sv, el).
Heard = collections.namedtuple("Heard", "lang cell next score tick_bar press")
HEARD = {
    "de": Heard("de_DE.UTF-8", "Zeile {row}, Spalte {column}: {caption}", "als Nächstes: {caption}",
                "Punktestand: {score}", "Taktleiste", "Aktion auslösen"),
    "fr": Heard("fr_FR.UTF-8", "Rangée {row}, colonne {column}\u00a0: {caption}", "ensuite\u00a0: {caption}",
                "Score\u00a0: {score}", "Barre de décompte", "Déclenche l'action"),
    "es": Heard("es_ES.UTF-8", "Fila {row}, columna {column}: {caption}", "a continuación: {caption}",
                "Puntuación: {score}", "Barra de ritmo", "Desencadena la acción"),
    "pt_BR": Heard("pt_BR.UTF-8", "Fileira {row}, coluna {column}: {caption}", "a seguir: {caption}",
                   "Pontuação: {score}", "Barra de ritmo", "Ativa a ação"),
    "it": Heard("it_IT.UTF-8", "Riga {row}, colonna {column}: {caption}", "poi: {caption}",
                "Punteggio: {score}", "Barra del ritmo", "Attiva l'azione"),
    "nl": Heard("nl_NL.UTF-8", "Rij {row}, kolom {column}: {caption}", "hierna: {caption}",
                "Score: {score}", "Tikbalk", "Zet de actie in werking"),
    "pl": Heard("pl_PL.UTF-8", "Rząd {row}, kolumna {column}: {caption}", "następne: {caption}",
                "Wynik: {score}", "Pasek taktów", "Przełącza akcję"),
    "ru": Heard("ru_RU.UTF-8", "Ряд {row}, столбец {column}: {caption}", "далее: {caption}",
                "Счёт: {score}", "Полоса тактов", "Выполнить действие"),
    "uk": Heard("uk_UA.UTF-8", "Ряд {row}, стовпчик {column}: {caption}", "далі: {caption}",
                "Рахунок: {score}", "Смуга тактів", "Виконати дію"),
    "cs": Heard("cs_CZ.UTF-8", "Řada {row}, sloupec {column}: {caption}", "další: {caption}",
                "Skóre: {score}", "Pruh taktů", "Spouští činnost"),
    "sv": Heard("sv_SE.UTF-8", "Rad {row}, kolumn {column}: {caption}", "nästa: {caption}",
                "Poäng: {score}", "Taktstapel", "Triggers the action"),
    "da": Heard("da_DK.UTF-8", "Række {row}, kolonne {column}: {caption}", "næste: {caption}",
                "Point: {score}", "Taktbjælke", "Udløser handlingen"),
    "fi": Heard("fi_FI.UTF-8", "Rivi {row}, sarake {column}: {caption}", "seuraavaksi: {caption}",
                "Pisteet: {score}", "Tahtipalkki", "Käynnistää toiminnon"),
    "hu": Heard("hu_HU.UTF-8", "{row}. sor, {column}. oszlop: {caption}", "következik: {caption}",
                "Pontszám: {score}", "Ütemsáv", "Aktiválja a műveletet"),
    "tr": Heard("tr_TR.UTF-8", "Satır {row}, sütun {column}: {caption}", "sıradaki: {caption}",
                "Puan: {score}", "Tempo çubuğu", "Eylemi tetikler"),
    "el": Heard("el_GR.UTF-8", "Σειρά {row}, στήλη {column}: {caption}", "επόμενο: {caption}",
                "Βαθμολογία: {score}", "Μπάρα χρόνου", "Triggers the action"),
    "ja": Heard("ja_JP.UTF-8", "{row} ぎょうめ、{column} れつめ：{caption}", "つぎ：{caption}",
                "スコア：{score}", "ティックバー", "アクションを実行する"),
    "zh_CN": Heard("zh_CN.UTF-8", "第 {row} 行，第 {column} 列：{caption}", "下一个：{caption}",
                   "分数：{score}", "节拍条", "触发操作"),
    "zh_TW": Heard("zh_TW.UTF-8", "第 {row} 列，第 {column} 欄：{caption}", "下一個：{caption}",
                   "分數：{score}", "節拍條", "觸發動作"),
    "ko": Heard("ko_KR.UTF-8", "{row}행, {column}열: {caption}", "다음: {caption}",
                "점수: {score}", "틱 막대", "동작을 실행함"),
    "ar": Heard("ar_EG.UTF-8", "الصف {row}، العمود {column}: {caption}", "التالي: {caption}",
                "النتيجة: {score}", "شريط النبضات", "يحفّز الإجراء"),
    "en": Heard("C.UTF-8", "Row {row}, column {column}: {caption}", "next: {caption}",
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
