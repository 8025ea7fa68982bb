<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Ez a Tavrilo %1 verziója.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>A Tavrilo ezzel a licenccel érhető el: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenc</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Hibajelentés</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Olyat tett a játék, amit nem kellett volna, vagy rosszul olvasható egy oldal? Jelezze a fejlesztőknek a weben, és írja le, mit csinált és mit látott:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Köszönetnyilvánítás</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>A Tavrilót %1 készíti, képeit a játék saját eszközei rajzolják.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>A játék Qt-vel készült; ez az ablak a Qt WebEngine segítségével mutatja az oldalait, amely a Chromiumot hozza magával.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>A játék és ezen oldalak más nyelvű szövegei a játék fordítóinak munkái.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>A Tavrilo névjegye</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>%1 pontot ad a pontszámhoz.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Levon %1 pontot a pontszámból.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>A pontszámot %1 értékre állítja.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Azonnal befejezi a játékot, és bezárja az ablakait.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>A mezők és hatásuk a pontszámra</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Mező</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Hatása</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>A tábla és a pontszám</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>A tábla %1 oszlopból és %2 sorból álló mezőtáblázat, amely soronként csúszik lefelé. A kurzor az alsó sor kék mezője.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Minden mező számít, amelyre a kurzor rálép, és minden mező, amelyet a tábla lecsúszása alá hoz: megváltoztatja a pontszámot, amely %1 pontról indul. A pontszámnak nincs alsó határa és nincs célja: játsszon, ameddig kedve tartja, és kerülje a „%2” és az „%3” mezőt.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Mit csinálnak a mezők?</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>A kurzor és az első kattintás</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Semmi sem mozdul, amíg nem kattint az alsó sor egyik mezőjére. Az a mező kékre vált, és az lesz a kurzor; azonnal számít, és elindul az óra.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Később a játékban egy másik alsó mezőre kattintva a kurzor odakerül, de az a mező nem számít: a kék ott marad, ahol volt, a következő lecsúszásig, amely kiemeli az új oszlopot, és beszámítja annak mezőjét.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Két gyors kattintás dupla kattintás, amely egy kattintásnak számít.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>A nyílbillentyűk</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>A bal és jobb nyílbillentyű egy oszloppal arrébb viszi a kurzort, és a mező, amelyre rálép, számít. A sor körbeér: az utolsó oszlopból jobbra lépve a kurzor az elsőbe kerül, az első oszlopból balra lépve pedig az utolsóba.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>A billentyűk akkor jutnak el a játékhoz, ha az ablaka az aktív ablak.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>A lecsúszás és az ütemsáv</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>A játék órájának minden %1. ütemére lecsúszik a tábla: minden sor eggyel lejjebb kerül, felül új sor érkezik, a kurzor alá kerülő mező számít, és a bal oldali szintszámok eggyel nőnek.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Az ütemsáv, a tábla alatti piros sáv, visszaszámol a következő lecsúszásig: minden ütemre eltűnik egy szakasza, és lecsúszáskor újra megtelik.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Kezdetben az óra %1 ezredmásodpercenként üt, a tábla pedig %2 másodpercenként csúszik le. Játék közben az ablak címe mutatja az ütem hosszát ezredmásodpercben.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Kattintás a tábla keretére</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>A tábla keretére, vagyis a tábla körüli, a mezőkön kívüli dobozra kattintva a következő sor azonnal lecsúszik. Az óra és az ütemsáv ugyanúgy megy tovább.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Magasabb pontszámok</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>%1 pont fölött ingadozik a tempó: az óra felgyorsul %2 ezredmásodpercenkénti ütemig, majd újra lelassul %3 ezredmásodpercenkénti ütemig, újra meg újra.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Azok a sorok, amelyek akkor érkeznek, amikor a pontszám %1 fölött van, keményebbek: több „%2” és „%3” mező van bennük. Az első ilyen sortól kezdve a tábla keretén „%4” látható.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>A kilépéshez zárja be a játék ablakát. Egy „%1” mező is befejezi a játékot, azonnal és szó nélkül.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Ez az ablak nyitva marad, amikor a játék ablaka bezárul; a játék akkor ér véget, amikor az utolsó ablakát bezárják. A játékok között semmi sem marad meg: minden játék ugyanúgy kezdődik.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Játék képernyőolvasóval</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>A játék képernyőolvasóval, például az Orcával, hallás alapján is követhető. A fókusz a kurzor alatti alsó mezőn áll, amelyet a képernyőolvasó gombként olvas fel, azzal a mezővel együtt, amely következőként rácsúszik.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Minden lecsúszás és minden kattintás a fókuszban lévő mezőre bemondja a kurzor alá került feliratot és a pontszámot, bárhol is legyen a fókusz. Ha a tábla gyorsabban csúszik, mint ahogy ezt ki lehet mondani, csak a legújabb eredmény hangzik el.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Az Orca állapotsor-parancsa (Insert és a numerikus billentyűzet Enter billentyűje, kétszer) felolvassa a pontszámot; az ütemsáv kérésre megmondja az értékét.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Ez az útmutató címsorokból, bekezdésekből és egy táblázatból álló dokumentum: a képernyőolvasó címsor- és táblázatbillentyűivel lehet benne mozogni.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Ez az ablak</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>A játék szintszám-oszlopa alatti „%1” megnyitja ezt az útmutatót, az ablak bal alsó sarkában lévő „%2” pedig „A Tavrilo névjegye” oldalt. Ennek az ablaknak nincs szerepe a játékban, amely tovább folyik, amíg nyitva van.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>A Tavrilo játékszabályai</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>A játék oldalai</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Játékszabályok</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>A Tavrilo névjegye</translation>
    </message>
</context>
</TS>
