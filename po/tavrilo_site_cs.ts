<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Toto je Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo se šíří pod touto licencí: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translatorcomment>The same in Czech: licence is the Czech word.</translatorcomment>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Hlášení chyb</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Udělala hra něco, co neměla, nebo se nějaká stránka špatně čte? Napište to jejím vývojářům na webu, i s tím, co jste udělali a co jste viděli:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tvůrci hry Tavrilo: %1; její obrázky kreslí vlastní nástroje hry.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Hra je postavená na Qt; toto okno zobrazuje její stránky pomocí Qt WebEngine, jehož součástí je Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Texty hry a těchto stránek v jiných jazycích jsou dílem překladatelů hry.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>O hře Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Přičte %1 ke skóre.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Odečte %1 od skóre.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Nastaví skóre na %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Okamžitě ukončí hru a zavře její okna.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Políčka a co dělají se skóre</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Políčko</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Co dělá</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Hrací plocha a skóre</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Hrací plocha je tabulka políček o %1 sloupcích a %2 řadách, která se posouvá dolů vždy o jednu řadu. Váš kurzor je modré políčko ve spodní řadě.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Každé políčko, na které se kurzor přesune, a každé políčko, které pod něj přinese posun hrací plochy, se počítá: mění skóre, které začíná na %1. Skóre nemá spodní hranici ani cíl: hrajte, jak dlouho chcete, a vyhýbejte se „%2“ a „%3“.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Co dělají políčka</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Kurzor a první kliknutí</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Nic se nehne, dokud nekliknete na políčko spodní řady. To políčko zmodrá a stane se vaším kurzorem, hned se započítá a hodiny se rozběhnou.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Kliknutí na jiné spodní políčko později ve hře tam přesune kurzor, aniž by se políčko započítalo: modrá zůstane, kde byla, až do dalšího posunu, který zvýrazní nový sloupec a započítá jeho políčko.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Dvě rychlá kliknutí tvoří dvojklik, který se počítá jako jedno kliknutí.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Klávesy se šipkami</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Šipky doleva a doprava posunou kurzor o jeden sloupec a políčko, na které se přesune, se započítá. Řada pokračuje dokola: doprava z posledního sloupce se kurzor dostane do prvního a doleva z prvního sloupce do posledního.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Klávesy dostává hra, dokud je její okno aktivní.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Posun a pruh taktů</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Každých %1 taktů hodin hry se hrací plocha posune: každá řada klesne o jednu níž, nahoře přibude nová řada, políčko, které se ocitne pod kurzorem, se započítá a čísla úrovní vlevo se zvýší o jedna.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Pruh taktů, červený pruh pod hrací plochou, odpočítává do dalšího posunu: s každým taktem zmizí jeden jeho díl a při posunu se znovu zaplní.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Zpočátku hodiny tikají každých %1 milisekund a hrací plocha se posune každé %2 sekundy. Během hry ukazuje titulek okna délku taktu v milisekundách.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Kliknutí na rám hrací plochy</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Kliknutí na rám hrací plochy, tedy na okraj kolem ní mimo její políčka, posune další řadu hned dolů. Hodiny i pruh taktů běží dál jako předtím.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Vyšší skóre</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Když je skóre vyšší než %1 bodů, tempo kolísá: hodiny se zrychlí až na jeden takt za %2 milisekund a znovu se zpomalí až na jeden takt za %3 milisekund, pořád dokola.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Řady, které přibudou, když je skóre nad %1, jsou tvrdší: nesou víc políček „%2“ a „%3“. Od první takové řady ukazuje rám hrací plochy „%4“.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Ukončení</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Hru ukončíte zavřením jejího okna. Hru ukončí také políčko „%1“, okamžitě a bez varování.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Toto okno zůstane otevřené, když se okno hry zavře; hra skončí, až se zavře její poslední okno. Mezi hrami se nic neuchovává: každá hra začíná stejně.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Hraní se čtečkou obrazovky</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Hru lze sledovat po sluchu se čtečkou obrazovky, jako je Orca. Fokus je na spodním políčku pod kurzorem, které se čte jako tlačítko spolu s políčkem, jež na něj sjede jako další.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Každý posun a každé kliknutí na políčko s fokusem oznámí popisek, který je teď pod kurzorem, a skóre, ať je fokus kdekoli. Když se hrací plocha posouvá rychleji, než se to dá vyslovit, oznámí se jen nejnovější výsledek.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Příkaz Orky pro stavový řádek (Insert a Enter na numerické klávesnici, dvakrát) přečte skóre; pruh taktů řekne svou hodnotu, když se na ni zeptáte.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Tato příručka je dokument z nadpisů, odstavců a jedné tabulky: klávesy čtečky obrazovky pro nadpisy a tabulky vás jí provedou.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Toto okno</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>„%1“ pod sloupcem čísel úrovní otevře tuto příručku a „%2“ vlevo dole v tomto okně stránku „O hře Tavrilo“. Toto okno nemá na hru žádný vliv; hra běží dál, i když je otevřené.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Jak hrát Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Stránky hry</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>O hře Tavrilo</translation>
    </message>
</context>
</TS>
