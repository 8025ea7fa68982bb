<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translatorcomment>The same in German: Version.</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Dies ist Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo steht unter dieser Lizenz: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Einen Fehler melden</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Hat das Spiel etwas getan, was es nicht sollte, oder steht auf einer Seite etwas Falsches? Sagen Sie es seinen Entwicklern im Web, mit dem, was Sie getan und was Sie gesehen haben:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo stammt von %1; seine Bilder zeichnen die eigenen Werkzeuge des Spiels.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Das Spiel ist mit Qt gebaut; dieses Fenster zeigt seine Seiten mit Qt WebEngine, das Chromium mitbringt.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Die Texte des Spiels und dieser Seiten in anderen Sprachen stammen von den Übersetzern des Spiels.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Über Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Addiert %1 zum Punktestand.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Zieht %1 vom Punktestand ab.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Setzt den Punktestand auf %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Beendet das Spiel sofort und schließt seine Fenster.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Die Felder und was sie mit dem Punktestand machen</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Was es bewirkt</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Spielfeld und Punktestand</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Das Spielfeld ist eine Tabelle aus %1 Spalten und %2 Zeilen von Feldern, die Zeile um Zeile nach unten rückt. Ihr Cursor ist das blaue Feld in der untersten Zeile.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Jedes Feld, auf das Ihr Cursor kommt, und jedes Feld, das das Nachrücken unter ihn bringt, zählt: Es ändert den Punktestand, der bei %1 beginnt. Der Punktestand hat keine Untergrenze und kein Ziel: Spielen Sie, so lange Sie mögen, und meiden Sie „%2“ und „%3“.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Was die Felder bewirken</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Der Cursor und der erste Klick</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Nichts bewegt sich, bis Sie ein Feld der untersten Zeile anklicken. Dieses Feld wird blau und wird zu Ihrem Cursor, es zählt sofort, und die Uhr läuft an.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Ein Klick auf ein anderes Feld der untersten Zeile setzt den Cursor später im Spiel dorthin, ohne es zu zählen: Das Blau bleibt, wo es war, bis zum nächsten Nachrücken, das die neue Spalte hervorhebt und ihr Feld zählt.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Zwei schnelle Klicks sind ein Doppelklick, und der zählt als ein Klick.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Die Pfeiltasten</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Die Pfeiltasten nach links und nach rechts setzen den Cursor um eine Spalte weiter, und das Feld, auf das er kommt, zählt. Die Zeile ist ringförmig: Nach rechts aus der letzten Spalte kommt der Cursor in die erste, nach links aus der ersten Spalte in die letzte.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Die Tasten erreichen das Spiel, solange sein Fenster das aktive ist.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Das Nachrücken und die Taktleiste</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Alle %1 Takte der Uhr des Spiels rückt das Spielfeld nach: Jede Zeile rückt um eine nach unten, oben kommt eine neue Zeile herein, das Feld, das unter Ihren Cursor kommt, zählt, und die Levelzahlen links steigen um eins.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Die Taktleiste, der rote Balken unter dem Spielfeld, zählt bis zum nächsten Nachrücken herunter: Mit jedem Takt verschwindet eines ihrer Segmente, und beim Nachrücken füllt sie sich wieder.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Anfangs schlägt die Uhr alle %1 Millisekunden einen Takt, ein Nachrücken alle %2 Sekunden. Während des Spiels zeigt der Fenstertitel den Takt in Millisekunden.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Ein Klick auf den Rahmen des Spielfelds</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Ein Klick auf den Rahmen des Spielfelds, den Kasten um das Spielfeld außerhalb seiner Felder, lässt die nächste Zeile sofort nachrücken. Die Uhr und die Taktleiste laufen weiter wie zuvor.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Höhere Punktestände</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Über %1 Punkten schwankt das Tempo: Die Uhr wird schneller bis zu einem Takt alle %2 Millisekunden und wieder langsamer bis zu einem alle %3 Millisekunden, immer wieder.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Zeilen, die hereinkommen, während der Punktestand über %1 liegt, sind härter: Sie bringen mehr „%2“- und „%3“-Felder. Von der ersten solchen Zeile an zeigt der Rahmen des Spielfelds „%4“.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Zum Beenden schließen Sie das Fenster des Spiels. Auch ein „%1“-Feld beendet das Spiel, sofort und ohne Vorwarnung.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Dieses Fenster bleibt offen, wenn sich das Fenster des Spiels schließt; das Spiel endet, wenn sein letztes Fenster geschlossen ist. Zwischen zwei Spielen bleibt nichts erhalten: Jedes Spiel beginnt gleich.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Spielen mit einem Bildschirmleser</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Mit einem Bildschirmleser wie Orca lässt sich das Spiel nach Gehör verfolgen. Der Fokus liegt auf dem untersten Feld unter dem Cursor und wird als Schaltfläche gelesen, zusammen mit dem Feld, das als Nächstes darauf rückt.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Jedes Nachrücken und ein Klick auf das Feld mit dem Fokus sagen die Beschriftung, die nun unter dem Cursor liegt, und den Punktestand an, wo auch immer der Fokus ist. Rückt das Spielfeld schneller nach, als sich das sagen lässt, wird nur das neueste Ergebnis gesagt.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orcas Befehl für die Statusleiste (Einfg und die Eingabetaste des Ziffernblocks, zweimal) liest den Punktestand vor; die Taktleiste nennt ihren Wert, wenn man sie fragt.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Diese Anleitung ist ein Dokument aus Überschriften, Absätzen und einer Tabelle: Die Tasten eines Bildschirmlesers für Überschriften und Tabellen führen hindurch.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>„%1“ unter der Levelspalte des Spiels öffnet diese Anleitung, „%2“ unten links in diesem Fenster die Seite „Über Tavrilo“. Dieses Fenster spielt im Spiel keine Rolle; das Spiel läuft weiter, während es offen ist.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>So spielt man Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Die Seiten des Spiels</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Über Tavrilo</translation>
    </message>
</context>
</TS>
