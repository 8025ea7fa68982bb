<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
