<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translatorcomment>The same in Danish: version is the Danish word.</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Dette er Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo udgives under denne licens: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Rapportér en fejl</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Gjorde spillet noget, det ikke burde, eller står der noget forkert på en side? Fortæl det til udviklerne på nettet, med hvad du gjorde, og hvad du så:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Tak til</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo laves af %1, og billederne tegnes af spillets egne værktøjer.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Spillet er bygget med Qt; dette vindue viser siderne med Qt WebEngine, som indeholder Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Spillets og disse siders tekster på andre sprog er skrevet af spillets oversættere.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Om Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Lægger %1 til pointene.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Trækker %1 fra pointene.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Sætter pointene til %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Afslutter spillet med det samme og lukker dets vinduer.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Felterne, og hvad de gør ved pointene</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Felt</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Hvad det gør</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Spillepladen og pointene</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Spillepladen er en tabel med %1 kolonner og %2 rækker af felter, der synker én række ad gangen. Din markør er det blå felt i den nederste række.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Hvert felt, markøren går ind i, og hvert felt, der havner under den, når spillepladen synker, tæller: det ændrer pointene, som starter på %1. Pointene har ingen nedre grænse og intet mål: spil, så længe du vil, og hold dig fra »%2« og »%3«.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Hvad felterne gør</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Markøren og det første klik</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Intet bevæger sig, før du klikker på et felt i den nederste række. Det felt farves blåt og bliver din markør, det tæller med det samme, og uret starter.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Et klik på et andet felt i den nederste række senere i spillet flytter markøren derhen uden at tælle feltet: det blå bliver, hvor det var, indtil spillepladen synker næste gang, hvilket fremhæver den nye kolonne og tæller dens felt.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>To hurtige klik er et dobbeltklik, som tæller som ét klik.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Piletasterne</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Piletasterne venstre og højre flytter markøren én kolonne, og feltet, den går ind i, tæller. Rækken går rundt: højre fra den sidste kolonne fører markøren til den første, og venstre fra den første kolonne til den sidste.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Tasterne når spillet, mens dets vindue er det aktive.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Spillepladen synker, taktbjælken tæller ned</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Ved hvert %1. tik fra spillets ur synker spillepladen: hver række rykker én plads ned, en ny række kommer ind øverst, feltet, der havner under markøren, tæller, og niveaunumrene til venstre stiger med én.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Taktbjælken, den røde bjælke under spillepladen, tæller ned til næste gang spillepladen synker: et af dens segmenter forsvinder ved hvert tik, og den fyldes op igen, når spillepladen synker.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>I starten tikker uret hvert %1. millisekund, og spillepladen synker hvert %2. sekund. Under spillet viser vinduets titel tikkets længde i millisekunder.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Et klik på spillepladens ramme</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Et klik på spillepladens ramme, kanten rundt om spillepladen uden for felterne, får den næste række til at synke med det samme. Uret og taktbjælken fortsætter som før.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Højere pointtal</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Over %1 point svinger tempoet: uret sætter farten op til et tik hvert %2. millisekund og sænker den igen til et hvert %3. millisekund, igen og igen.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Rækker, der kommer ind, mens pointene er over %1, er hårdere: de har flere »%2«- og »%3«-felter. Fra den første sådan række viser spillepladens ramme »%4«.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Luk spillets vindue for at afslutte. Et »%1«-felt afslutter også spillet, med det samme og uden varsel.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Dette vindue forbliver åbent, når spillets vindue lukkes; spillet slutter, når dets sidste vindue er lukket. Intet gemmes mellem spillene: hvert spil begynder på samme måde.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Spil med skærmlæser</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Spillet kan følges på gehør med en skærmlæser som Orca. Fokus ligger på det nederste felt under markøren, som læses som en knap sammen med det felt, der kommer ned på det som det næste.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Hver gang spillepladen synker, og ved et klik på feltet med fokus, siges teksten, der nu står under markøren, og pointene, uanset hvor fokus er. Når spillepladen synker hurtigere, end det kan siges, siges kun det nyeste udfald.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orcas kommando til statuslinjen (Insert og Enter på det numeriske tastatur, to gange) læser pointene op; taktbjælken siger sin værdi, når den bliver spurgt.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Denne vejledning er et dokument af overskrifter, afsnit og én tabel: en skærmlæsers taster til overskrifter og tabeller fører dig igennem den.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dette vindue</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>»%1« under spillets kolonne med niveaunumre åbner denne vejledning, og »%2« nederst til venstre i dette vindue siden »Om Tavrilo«. Dette vindue spiller ingen rolle i spillet, som fortsætter, mens vinduet er åbent.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Sådan spiller du Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Spillets sider</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Sådan spiller du</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Om Tavrilo</translation>
    </message>
</context>
</TS>
