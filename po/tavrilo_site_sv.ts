<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translatorcomment>The same in Swedish: version is the Swedish word.</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Det här är Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo ges ut under den här licensen: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Rapportera ett fel</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Gjorde spelet något det inte borde, eller står det fel på en sida? Berätta det för utvecklarna på webben, med vad du gjorde och vad du såg:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Tack till</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo görs av %1, och bilderna ritas av spelets egna verktyg.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Spelet är byggt med Qt; det här fönstret visar sidorna med Qt WebEngine, som innehåller Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Spelets och de här sidornas texter på andra språk är skrivna av spelets översättare.</translation>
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
        <translation>Lägger till %1 till poängen.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Drar av %1 från poängen.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Sätter poängen till %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Avslutar spelet direkt och stänger dess fönster.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Rutorna och vad de gör med poängen</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Vad den gör</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Spelplanen och poängen</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Spelplanen är en tabell med %1 kolumner och %2 rader av rutor som sjunker en rad i taget. Din markör är den blå rutan i nedersta raden.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Varje ruta som markören går in i, och varje ruta som hamnar under den när spelplanen sjunker, räknas: den ändrar poängen, som börjar på %1. Poängen har ingen nedre gräns och inget mål: spela så länge du vill, och undvik ”%2” och ”%3”.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Vad rutorna gör</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Markören och första klicket</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Ingenting rör sig förrän du klickar på en ruta i nedersta raden. Den rutan färgas blå och blir din markör, den räknas direkt, och klockan startar.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Ett klick på en annan ruta i nedersta raden senare i spelet flyttar dit markören utan att räkna rutan: det blå stannar där det var tills spelplanen sjunker nästa gång, vilket markerar den nya kolumnen och räknar dess ruta.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Två snabba klick blir ett dubbelklick, som räknas som ett klick.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Piltangenterna</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Piltangenterna vänster och höger flyttar markören en kolumn, och rutan den går in i räknas. Raden går runt: höger från sista kolumnen tar markören till den första, och vänster från första kolumnen till den sista.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Tangenterna når spelet medan dess fönster är det aktiva.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Spelplanen sjunker, taktstapeln räknar ned</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Var %1:e tick från spelets klocka sjunker spelplanen: varje rad flyttas ned ett steg, en ny rad kommer in överst, rutan som hamnar under markören räknas, och nivånumren till vänster ökar med ett.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Taktstapeln, den röda stapeln under spelplanen, räknar ned till nästa gång spelplanen sjunker: ett av dess segment försvinner vid varje tick, och den fylls på igen när spelplanen sjunker.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Till en början tickar klockan med %1 millisekunders mellanrum, och spelplanen sjunker med %2 sekunders mellanrum. Under spelet visar fönstrets titel tickets längd i millisekunder.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Ett klick på spelplanens ram</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Ett klick på spelplanens ram, kanten runt spelplanen utanför rutorna, får nästa rad att sjunka direkt. Klockan och taktstapeln fortsätter som förut.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Högre poäng</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Över %1 poäng svänger tempot: klockan ökar takten till ett tick per %2 millisekunder och saktar in igen till ett per %3 millisekunder, om och om igen.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Rader som kommer in medan poängen är över %1 är hårdare: de har fler ”%2”- och ”%3”-rutor. Från den första sådana raden visar spelplanens ram ”%4”.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Stäng spelets fönster för att avsluta. En ”%1”-ruta avslutar också spelet, direkt och utan förvarning.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Det här fönstret förblir öppet när spelets fönster stängs; spelet avslutas när dess sista fönster stängs. Ingenting sparas mellan spelen: varje spel börjar på samma sätt.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Spela med skärmläsare</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Spelet kan följas på gehör med en skärmläsare som Orca. Fokus ligger på den nedersta rutan under markören, som läses som en knapp tillsammans med rutan som kommer ned på den härnäst.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Varje gång spelplanen sjunker, och vid ett klick på rutan som har fokus, meddelas texten som nu ligger under markören och poängen, var fokus än är. När spelplanen sjunker fortare än det hinner sägas, sägs bara det senaste utfallet.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orcas kommando för statusraden (Insert och Enter på det numeriska tangentbordet, två gånger) läser upp poängen; taktstapeln säger sitt värde när den tillfrågas.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Den här guiden är ett dokument av rubriker, stycken och en tabell: en skärmläsares tangenter för rubriker och tabeller tar dig igenom den.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Det här fönstret</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>”%1” under spelets kolumn med nivånummer öppnar den här guiden, och ”%2” längst ned till vänster i det här fönstret sidan ”Om Tavrilo”. Det här fönstret har ingen roll i spelet, som fortsätter medan fönstret är öppet.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Så spelar du Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Spelets sidor</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Om Tavrilo</translation>
    </message>
</context>
</TS>
