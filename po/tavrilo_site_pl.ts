<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>To jest Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo jest udostępniane na tej licencji: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Zgłaszanie błędów</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Gra zrobiła coś, czego nie powinna, albo na którejś stronie jest błąd? Napisz o tym jej twórcom w sieci, opisując swoje kroki i to, co pojawiło się na ekranie:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Twórcy Tavrilo: %1; jego obrazy rysują własne narzędzia gry.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Gra jest zbudowana w Qt; to okno wyświetla jej strony za pomocą Qt WebEngine, który zawiera Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Teksty gry i tych stron w innych językach są dziełem tłumaczy gry.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>O grze Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Dodaje %1 do wyniku.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Odejmuje %1 od wyniku.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Ustawia wynik na %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Od razu kończy grę i zamyka jej okna.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Pola i ich wpływ na wynik</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Pole</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Plansza i wynik</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Plansza to tabela pól o %1 kolumnach i %2 rzędach, która opada o jeden rząd naraz. Kursor to niebieskie pole w dolnym rzędzie.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Liczy się każde pole, na które wejdzie kursor, i każde pole, które opadająca plansza pod niego sprowadzi: zmienia ono wynik, który na początku wynosi %1. Wynik nie ma dolnej granicy ani celu: graj, jak długo chcesz, i omijaj „%2” i „%3”.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Co robią pola</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Kursor i pierwsze kliknięcie</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Nic się nie rusza, dopóki nie klikniesz pola w dolnym rzędzie. To pole staje się niebieskie i zostaje kursorem, liczy się od razu, a zegar rusza.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Późniejsze kliknięcie innego dolnego pola przenosi tam kursor, ale nie liczy tego pola: niebieski kolor zostaje, gdzie był, aż do następnego opadnięcia planszy, które podświetla nową kolumnę i liczy jej pole.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Dwa szybkie kliknięcia to dwukrotne kliknięcie, które liczy się jako jedno kliknięcie.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Klawisze strzałek</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Strzałki w lewo i w prawo przesuwają kursor o jedną kolumnę, a pole, na które wejdzie, się liczy. Rząd się zawija: w prawo z ostatniej kolumny kursor trafia do pierwszej, a w lewo z pierwszej kolumny do ostatniej.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Klawisze trafiają do gry, gdy jej okno jest aktywne.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Opadanie planszy i pasek taktów</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Co %1 taktów zegara gry plansza opada: każdy rząd schodzi o jeden w dół, u góry wchodzi nowy rząd, pole, które znajdzie się pod kursorem, się liczy, a numery poziomów po lewej rosną o jeden.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Pasek taktów, czerwony pasek pod planszą, odlicza do następnego opadnięcia planszy: z każdym taktem znika jeden z jego segmentów, a gdy plansza opadnie, pasek znów się zapełnia.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Na początku zegar wybija takt co %1 milisekund, a plansza opada co %2 sekundy. Podczas gry tytuł okna pokazuje długość taktu w milisekundach.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Kliknięcie ramki planszy</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Kliknięcie ramki planszy, czyli obramowania wokół planszy poza jej polami, od razu sprowadza następny rząd w dół. Zegar i pasek taktów działają dalej jak przedtem.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Wyższe wyniki</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Powyżej %1 punktów tempo się waha: zegar przyspiesza do taktu co %2 milisekund i znów zwalnia do taktu co %3 milisekund, i tak w kółko.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Rzędy, które wchodzą, gdy wynik przekracza %1, są trudniejsze: mają więcej pól „%2” i „%3”. Od pierwszego takiego rzędu ramka planszy pokazuje „%4”.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Kończenie gry</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Aby zakończyć, zamknij okno gry. Pole „%1” również kończy grę, od razu i bez słowa.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>To okno zostaje otwarte, gdy okno gry się zamyka; gra kończy się, gdy zostanie zamknięte jej ostatnie okno. Między grami nic nie jest zachowywane: każda gra zaczyna się tak samo.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Gra z czytnikiem ekranu</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Grę można śledzić na słuch za pomocą czytnika ekranu, takiego jak Orca. Fokus jest na dolnym polu pod kursorem, odczytywanym jako przycisk razem z polem, które spadnie na nie jako następne.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Każde opadnięcie planszy i każde kliknięcie pola z fokusem ogłasza napis, który jest teraz pod kursorem, oraz wynik, niezależnie od tego, gdzie jest fokus. Gdy plansza opada szybciej, niż da się to powiedzieć, ogłaszany jest tylko najnowszy komunikat.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Polecenie Orki odczytujące pasek stanu (Insert i Enter na klawiaturze numerycznej, dwukrotnie) odczytuje wynik; pasek taktów podaje swoją wartość na żądanie.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Ten przewodnik to dokument złożony z nagłówków, akapitów i jednej tabeli: klawisze czytnika ekranu do nagłówków i tabel pozwalają się po nim poruszać.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>To okno</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>„%1” pod kolumną numerów poziomów otwiera ten przewodnik, a „%2” w lewym dolnym rogu tego okna stronę „O grze Tavrilo”. To okno nie bierze udziału w grze, która toczy się dalej, gdy jest otwarte.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Jak grać w Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Strony gry</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>O grze Tavrilo</translation>
    </message>
</context>
</TS>
