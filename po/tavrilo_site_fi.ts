<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Tämä on Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo on saatavilla tällä lisenssillä: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisenssi</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Vian ilmoittaminen</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Tekikö peli jotain, mitä sen ei pitäisi, vai onko jollakin sivulla jotain väärin? Kerro siitä pelin kehittäjille verkossa ja kuvaile, mitä teit ja mitä näit:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kiitokset</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilon tekee %1, ja sen kuvat piirtävät pelin omat työkalut.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Peli on tehty Qt:llä; tämä ikkuna näyttää sen sivut Qt WebEnginellä, jonka mukana tulee Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Pelin ja näiden sivujen tekstit muilla kielillä ovat pelin kääntäjien käsialaa.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Tietoja Tavrilosta</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Lisää pisteisiin %1.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Vähentää pisteistä %1.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Asettaa pisteiksi %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Lopettaa pelin heti ja sulkee sen ikkunat.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Ruudut ja niiden vaikutus pisteisiin</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Ruutu</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Vaikutus</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Pelilauta ja pisteet</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Pelilauta on ruutujen taulukko, jossa on %1 saraketta ja %2 riviä ja joka valuu alas rivi kerrallaan. Kohdistimesi on alimman rivin sininen ruutu.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Jokainen ruutu, johon kohdistin siirtyy, ja jokainen ruutu, jonka laudan valuminen tuo sen alle, lasketaan: se muuttaa pisteitä, joita on alussa %1. Pisteillä ei ole alarajaa eikä tavoitetta: pelaa niin kauan kuin haluat, ja varo ruutuja ”%2” ja ”%3”.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Mitä ruudut tekevät</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Kohdistin ja ensimmäinen napsautus</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Mikään ei liiku, ennen kuin napsautat alimman rivin ruutua. Ruutu muuttuu siniseksi ja siitä tulee kohdistimesi, se lasketaan heti, ja kello käynnistyy.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Kun myöhemmin pelissä napsautat jotakin toista alimman rivin ruutua, kohdistin siirtyy sinne laskematta ruutua: sininen pysyy paikallaan seuraavaan valumiseen asti, joka korostaa uuden sarakkeen ja laskee sen ruudun.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Kaksi nopeaa napsautusta on kaksoisnapsautus, joka lasketaan yhdeksi napsautukseksi.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Nuolinäppäimet</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Vasen ja oikea nuolinäppäin siirtävät kohdistinta yhden sarakkeen, ja ruutu, johon se siirtyy, lasketaan. Rivi jatkuu ympäri: oikealle viimeisestä sarakkeesta kohdistin siirtyy ensimmäiseen ja vasemmalle ensimmäisestä sarakkeesta viimeiseen.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Peli saa näppäinten painallukset, kun sen ikkuna on aktiivinen.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Laudan valuminen ja tahtipalkki</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Pelin kellon %1 tahdin välein pelilauta valuu alas: jokainen rivi siirtyy yhden alemmas, ylhäältä tulee uusi rivi, kohdistimen alle osuva ruutu lasketaan, ja vasemmalla olevat tasonumerot kasvavat yhdellä.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Tahtipalkki, laudan alla oleva punainen palkki, laskee alaspäin seuraavaan valumiseen: jokaisella tahdilla yksi sen osista katoaa, ja valumisessa se täyttyy taas.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Aluksi kello lyö tahdin %1 millisekunnin välein, ja lauta valuu %2 sekunnin välein. Pelin aikana ikkunan otsikko näyttää tahdin pituuden millisekunteina.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Napsautus laudan kehykseen</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Napsautus laudan kehykseen eli laudan ympärillä olevaan reunukseen ruutujen ulkopuolella tuo seuraavan rivin heti alas. Kello ja tahtipalkki jatkavat kuten ennenkin.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Suuret pistemäärät</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Kun pisteitä on yli %1, tempo heilahtelee: kello kiihtyy tahtiin %2 millisekunnin välein ja hidastuu taas tahtiin %3 millisekunnin välein, yhä uudelleen.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Rivit, jotka tulevat sisään pisteiden ollessa yli %1, ovat ankarampia: niissä on enemmän ruutuja ”%2” ja ”%3”. Ensimmäisestä tällaisesta rivistä alkaen laudan kehyksessä lukee ”%4”.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Lopettaminen</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Lopeta sulkemalla pelin ikkuna. Myös ruutu ”%1” lopettaa pelin, heti ja ilman varoitusta.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Tämä ikkuna pysyy auki, kun pelin ikkuna sulkeutuu; peli päättyy, kun sen viimeinen ikkuna suljetaan. Pelien välillä ei säily mitään: jokainen peli alkaa samalla tavalla.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Pelaaminen näytönlukijalla</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Peliä voi seurata korvakuulolta näytönlukijalla, kuten Orcalla. Kohdistus on alimmassa ruudussa kohdistimen alla, ja se luetaan painikkeena yhdessä sen ruudun kanssa, joka valuu sille seuraavaksi.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Jokainen valuminen ja jokainen napsautus kohdistuksen sisältävään ruutuun kertoo kohdistimen alle nyt tulleen merkinnän ja pisteet, missä kohdistus sitten onkin. Kun lauta valuu nopeammin kuin sen ehtii sanoa, vain uusin tulos sanotaan.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orcan tilarivikomento (Insert ja numeronäppäimistön Enter, kahdesti) lukee pisteet; tahtipalkki kertoo arvonsa kysyttäessä.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Tämä opas on otsikoista, kappaleista ja yhdestä taulukosta koostuva asiakirja: näytönlukijan otsikko- ja taulukkonäppäimillä siinä voi liikkua.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Tämä ikkuna</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>”%1” pelin tasonumerosarakkeen alla avaa tämän oppaan, ja ”%2” tämän ikkunan vasemmassa alakulmassa sivun ”Tietoja Tavrilosta”. Tällä ikkunalla ei ole osaa pelissä, joka jatkuu sen ollessa auki.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Näin pelaat Tavriloa</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Pelin sivut</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Näin pelaat</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Tietoja Tavrilosta</translation>
    </message>
</context>
</TS>
