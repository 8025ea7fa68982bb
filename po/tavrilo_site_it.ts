<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Questo è Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo è distribuito con questa licenza: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Segnalare un errore</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Il gioco ha fatto qualcosa che non doveva, o in una pagina c&apos;è qualcosa di sbagliato? Segnalarlo ai suoi sviluppatori sul web, indicando che cosa si è fatto e che cosa si è visto:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo è realizzato da %1; le sue immagini sono disegnate dagli strumenti del gioco stesso.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Il gioco è realizzato con Qt; questa finestra ne mostra le pagine con Qt WebEngine, che porta con sé Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>I testi del gioco e di queste pagine nelle altre lingue sono opera dei traduttori del gioco.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Informazioni su Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Aggiunge %1 al punteggio.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Toglie %1 dal punteggio.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Porta il punteggio a %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Termina subito il gioco e ne chiude le finestre.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Le caselle e il loro effetto sul punteggio</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Casella</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Il tabellone e il punteggio</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Il tabellone è una tabella di caselle di %1 colonne e %2 righe che scende di una riga alla volta. Il cursore è la casella blu nella riga in basso.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Ogni casella in cui entra il cursore, e ogni casella che una discesa gli porta sotto, conta: cambia il punteggio, che parte da %1. Il punteggio non ha né minimo né traguardo: si gioca quanto si vuole, stando alla larga da «%2» e «%3».</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Che cosa fanno le caselle</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Il cursore e il primo clic</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Nulla si muove finché non si fa clic su una casella della riga in basso. Quella casella si colora di blu e diventa il cursore, conta subito, e l&apos;orologio parte.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Più avanti nella partita, un clic su un&apos;altra casella in basso sposta lì il cursore senza contarla: il blu resta dov&apos;era fino alla discesa successiva, che evidenzia la nuova colonna e ne conta la casella.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Due clic rapidi formano un doppio clic, che conta come un solo clic.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>I tasti freccia</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>I tasti freccia sinistra e destra spostano il cursore di una colonna, e la casella in cui entra conta. La riga è circolare: verso destra dall&apos;ultima colonna il cursore torna alla prima, e verso sinistra dalla prima colonna passa all&apos;ultima.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>I tasti arrivano al gioco finché la sua finestra è quella attiva.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>La discesa e la barra del ritmo</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Ogni %1 battiti dell&apos;orologio del gioco il tabellone scende: ogni riga scende di una posizione, una nuova riga entra dall&apos;alto, la casella che arriva sotto il cursore conta, e i numeri di livello a sinistra salgono di uno.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>La barra del ritmo, la barra rossa sotto il tabellone, fa il conto alla rovescia fino alla discesa successiva: a ogni battito sparisce uno dei suoi segmenti, e si riempie di nuovo quando il tabellone scende.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>All&apos;inizio l&apos;orologio batte ogni %1 millisecondi, e il tabellone scende ogni %2 secondi. Durante la partita il titolo della finestra mostra la durata di ogni battito in millisecondi.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Un clic sulla cornice del tabellone</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Un clic sulla cornice del tabellone, il riquadro attorno al tabellone fuori dalle sue caselle, fa scendere subito la riga successiva. L&apos;orologio e la barra del ritmo proseguono come prima.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Punteggi più alti</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Oltre %1 punti il ritmo oscilla: l&apos;orologio accelera fino a un battito ogni %2 millisecondi e rallenta di nuovo fino a uno ogni %3 millisecondi, senza sosta.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Le righe che entrano mentre il punteggio è oltre %1 sono più dure: portano più caselle «%2» e «%3». Dalla prima di queste righe in poi, la cornice del tabellone mostra «%4».</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Uscire</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Per uscire, chiudere la finestra del gioco. Anche una casella «%1» termina il gioco, subito e senza preavviso.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Questa finestra resta aperta quando si chiude quella del gioco; il gioco termina quando si chiude la sua ultima finestra. Tra una partita e l&apos;altra non si conserva nulla: ogni partita inizia allo stesso modo.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Giocare con un lettore di schermo</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Il gioco si può seguire a orecchio con un lettore di schermo come Orca. Il focus sta sulla casella in basso sotto il cursore, letta come un pulsante insieme alla casella che vi arriverà con la prossima discesa.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Ogni discesa, e ogni clic sulla casella che ha il focus, annuncia l&apos;etichetta che ora si trova sotto il cursore e il punteggio, ovunque sia il focus. Quando il tabellone scende più in fretta di quanto si riesca a dirlo, si annuncia solo il risultato più recente.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Il comando di Orca per la barra di stato (Ins e Invio del tastierino numerico, due volte) legge il punteggio; la barra del ritmo dice il suo valore quando le viene chiesto.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Questa guida è un documento di intestazioni, paragrafi e una tabella: i tasti di un lettore di schermo per intestazioni e tabelle permettono di percorrerla.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Questa finestra</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>«%1», sotto la colonna dei numeri di livello del gioco, apre questa guida, e «%2», in basso a sinistra in questa finestra, la pagina «Informazioni su Tavrilo». Questa finestra non ha alcun ruolo nel gioco, che prosegue mentre è aperta.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Come si gioca a Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Le pagine del gioco</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Informazioni su Tavrilo</translation>
    </message>
</context>
</TS>
