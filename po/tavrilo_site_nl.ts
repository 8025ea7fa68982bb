<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Dit is Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo wordt verspreid onder deze licentie: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Een fout melden</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Deed het spel iets wat het niet hoort te doen, of klopt er iets niet aan de tekst van een pagina? Laat het de ontwikkelaars op het web weten, met wat u deed en wat u zag:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Met dank aan</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo wordt gemaakt door %1; de afbeeldingen worden getekend door het eigen gereedschap van het spel.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Het spel is gebouwd met Qt; dit venster toont de pagina’s met Qt WebEngine, dat Chromium meebrengt.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>De teksten van het spel en van deze pagina’s in andere talen zijn van de vertalers van het spel.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Over Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Telt %1 op bij de score.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Trekt %1 af van de score.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Zet de score op %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Beëindigt het spel meteen en sluit de vensters ervan.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>De vakjes en wat ze met de score doen</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Vakje</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Wat het doet</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Het speelveld en de score</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Het speelveld is een tabel van %1 kolommen en %2 rijen vakjes die steeds één rij omlaag zakt. Uw cursor is het blauwe vakje op de onderste rij.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Elk vakje waar uw cursor op komt, en elk vakje dat er bij het zakken onder komt, telt: het verandert de score, die begint bij %1. De score kent geen ondergrens en geen doel: speel zo lang als u wilt, en blijf uit de buurt van ‘%2’ en ‘%3’.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Wat de vakjes doen</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>De cursor en de eerste klik</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Niets beweegt totdat u op een vakje van de onderste rij klikt. Dat vakje kleurt blauw en wordt uw cursor, het telt meteen, en de klok begint te lopen.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Later in het spel zet een klik op een ander vakje onderaan de cursor daarheen zonder dat vakje te tellen: het blauw blijft waar het was tot het speelveld weer zakt; dan licht de nieuwe kolom op en wordt het vakje daarvan geteld.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Twee snelle klikken vormen een dubbelklik, en die telt als één klik.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>De pijltoetsen</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>De pijltoetsen links en rechts verplaatsen de cursor één kolom, en het vakje waar hij op komt telt. De rij loopt rond: naar rechts vanuit de laatste kolom komt de cursor in de eerste, en naar links vanuit de eerste kolom in de laatste.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>De toetsen bereiken het spel zolang zijn venster het actieve venster is.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Het zakken en de tikbalk</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Elke %1 tikken van de klok van het spel zakt het speelveld: elke rij gaat één omlaag, bovenaan komt een nieuwe rij binnen, het vakje dat onder uw cursor belandt telt, en de levelnummers links gaan één omhoog.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>De tikbalk, de rode balk onder het speelveld, telt af tot het speelveld weer zakt: bij elke tik verdwijnt een van zijn segmenten, en bij het zakken loopt hij weer vol.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>In het begin tikt de klok elke %1 milliseconden, en zakt het speelveld elke %2 seconden. Tijdens het spel toont de titel van het venster de duur van een tik in milliseconden.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Een klik op de rand van het speelveld</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Een klik op de rand van het speelveld, het kader rond het speelveld buiten de vakjes, laat de volgende rij meteen zakken. De klok en de tikbalk gaan door zoals ze waren.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Hogere scores</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Boven %1 punten schommelt het tempo: de klok versnelt tot een tik elke %2 milliseconden en vertraagt weer tot een tik elke %3 milliseconden, steeds opnieuw.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Rijen die binnenkomen terwijl de score boven %1 ligt zijn zwaarder: ze hebben meer ‘%2’- en ‘%3’-vakjes. Vanaf de eerste zo’n rij toont de rand van het speelveld ‘%4’.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Sluit het venster van het spel om te stoppen. Ook een ‘%1’-vakje beëindigt het spel, meteen en zonder waarschuwing.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Dit venster blijft open als het venster van het spel sluit; het spel eindigt als zijn laatste venster gesloten is. Er wordt niets bewaard tussen twee spellen: elk spel begint op dezelfde manier.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Spelen met een schermlezer</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Het spel is op het gehoor te volgen met een schermlezer zoals Orca. De focus staat op het onderste vakje onder de cursor, dat wordt voorgelezen als een knop, samen met het vakje dat er als volgende op zakt.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Telkens als het speelveld zakt, en bij elke klik op het vakje met de focus, worden het opschrift dat nu onder de cursor staat en de score gemeld, waar de focus ook is. Zakt het speelveld sneller dan dat gezegd kan worden, dan wordt alleen de nieuwste uitkomst gemeld.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>De opdracht van Orca voor de statusbalk (Insert en Enter op het numerieke toetsenblok, twee keer) leest de score voor; de tikbalk noemt zijn waarde als erom gevraagd wordt.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Deze handleiding is een document van koppen, alinea’s en één tabel: met de toetsen van een schermlezer voor koppen en tabellen loopt u erdoorheen.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dit venster</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>‘%1’ onder de levelkolom van het spel opent deze handleiding, en ‘%2’ linksonder in dit venster de pagina ‘Over Tavrilo’. Dit venster speelt geen rol in het spel, dat doorgaat terwijl het open is.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Zo speelt u Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>De pagina’s van het spel</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Zo speelt u</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Over Tavrilo</translation>
    </message>
</context>
</TS>
