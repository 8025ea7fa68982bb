<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>Where a cell of the board sits; rows count from the bottom row, both from 1.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Level number %1 from the top</source>
        <extracomment>One of the five level numbers beside the board, counted from the top, from 1.</extracomment>
        <translation>Levelnummer %1 von oben</translation>
    </message>
    <message>
        <source>Tick bar segment %1</source>
        <extracomment>One of the seven segments of the tick bar, from 1.</extracomment>
        <translation>Taktleiste, Segment %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score above the board; its digits follow as &quot;Score: 1000&quot;.</extracomment>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A control&apos;s place (%1, e.g. &quot;Row 1, column 3&quot;) and what it shows (%2, e.g. &quot;+5&quot; or &quot;1000&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Said after the cursor&apos;s cell: the caption (%1) of the cell above it, which the next scroll brings down.</extracomment>
        <translation>als Nächstes: %1</translation>
    </message>
    <message>
        <source>Rows count from the bottom row, where the cursor moves.</source>
        <extracomment>The description of every cell above the bottom row.</extracomment>
        <translation>Die Zeilen zählen ab der untersten, in der sich der Cursor bewegt.</translation>
    </message>
    <message>
        <source>Opens the web window.</source>
        <extracomment>The description of the &quot;WEB&quot; label.</extracomment>
        <translation>Öffnet das Webfenster.</translation>
    </message>
    <message>
        <source>The board. Click its surface to scroll it at once.</source>
        <extracomment>The description of the board&apos;s frame, which is named by its caption.</extracomment>
        <translation>Das Spielfeld. Ein Klick auf seine Fläche lässt es sofort nachrücken.</translation>
    </message>
    <message>
        <source>Tick bar</source>
        <extracomment>The bar of seven segments that counts the clock&apos;s ticks down to the next scroll; read as a progress bar.</extracomment>
        <translation>Taktleiste</translation>
    </message>
    <message>
        <source>One segment goes at every tick of the clock; the board scrolls when all are gone.</source>
        <extracomment>The description of the tick bar.</extracomment>
        <translation>Mit jedem Takt der Uhr verschwindet ein Segment; sind alle fort, rückt das Spielfeld nach.</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <extracomment>Said after every move or scroll: the caption now under the cursor (%1) and the score (%2), e.g. &quot;-1, score 1504&quot;. Said often: keep it short.</extracomment>
        <translation>%1, Punkte %2</translation>
    </message>
</context>
<context>
    <name>WebHelper</name>
    <message>
        <source>needs --guide-page=ADDRESS and --site-root=ADDRESS</source>
        <extracomment>The web window&apos;s helper was started without the two addresses it shows; the game always gives them.</extracomment>
        <translation>braucht --guide-page=ADRESSE und --site-root=ADRESSE</translation>
    </message>
</context>
<context>
    <name>tavrilo::StoppedPageNote</name>
    <message>
        <source>This page was stopped: it took more of the computer than the web window allows, or its browser gave up on it.

To load the page again, click “%1” in the game&apos;s window.</source>
        <extracomment>Shown in the web window in place of a page that was stopped. %1 is the game&apos;s own &quot;WEB&quot; link, which stays as it is; put it in your language&apos;s quotation marks.</extracomment>
        <translation>Diese Seite wurde angehalten, weil sie mehr vom Computer beanspruchte, als das Webfenster erlaubt, oder weil ihr Browser sie aufgegeben hat.

Um die Seite neu zu laden, klicken Sie im Spielfenster auf „%1“.</translation>
    </message>
</context>
</TS>
