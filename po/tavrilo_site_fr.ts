<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translatorcomment>The same in French: version.</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Voici Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo vous est proposé sous cette licence&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translatorcomment>The same in French: licence.</translatorcomment>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Le jeu a-t-il fait ce qu’il ne devait pas, ou une page contient-elle une erreur&#xa0;? Dites-le à ses développeurs sur le web, avec ce que vous avez fait et ce que vous avez vu&#xa0;:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo est l’œuvre de %1&#xa0;; ses images sont dessinées par les propres outils du jeu.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Le jeu est conçu avec Qt&#xa0;; cette fenêtre affiche ses pages avec Qt WebEngine, qui intègre Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Les textes du jeu et de ces pages dans d’autres langues sont l’œuvre des traducteurs du jeu.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>À propos de Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Ajoute %1 au score.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Retire %1 du score.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Remet le score à %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Termine le jeu aussitôt et ferme ses fenêtres.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Les cases et leur effet sur le score</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Case</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Son effet</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Le plateau et le score</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Le plateau est un tableau de %1 colonnes et %2 rangées de cases qui défile vers le bas une rangée à la fois. Votre curseur est la case bleue de la rangée du bas.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Chaque case où entre votre curseur, et chaque case qu’un défilement amène sous lui, compte&#xa0;: elle change le score, qui commence à %1. Le score n’a ni minimum ni objectif&#xa0;: jouez aussi longtemps que vous voulez, et évitez «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>L’effet des cases</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Le curseur et le premier clic</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Rien ne bouge tant que vous n’avez pas cliqué sur une case de la rangée du bas. Cette case passe au bleu et devient votre curseur, elle compte aussitôt, et l’horloge démarre.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Plus tard dans la partie, un clic sur une autre case du bas y place le curseur sans la compter&#xa0;: le bleu reste où il était jusqu’au défilement suivant, qui met en valeur la nouvelle colonne et compte sa case.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Deux clics rapides font un double-clic, qui compte pour un seul clic.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Les touches fléchées</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Les touches fléchées gauche et droite déplacent le curseur d’une colonne, et la case où il entre compte. La rangée boucle&#xa0;: vers la droite depuis la dernière colonne, le curseur revient à la première, et vers la gauche depuis la première colonne, il passe à la dernière.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Les touches parviennent au jeu tant que sa fenêtre est la fenêtre active.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Le défilement et la barre de décompte</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Tous les %1 battements de l’horloge du jeu, le plateau défile&#xa0;: chaque rangée descend d’un cran, une nouvelle rangée arrive en haut, la case qui arrive sous votre curseur compte, et les numéros de niveau à gauche augmentent d’une unité.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>La barre de décompte, la barre rouge sous le plateau, compte à rebours jusqu’au prochain défilement&#xa0;: un de ses segments disparaît à chaque battement, et elle se remplit de nouveau au défilement.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Au début, l’horloge bat toutes les %1 millisecondes, soit un défilement toutes les %2 secondes. Pendant la partie, le titre de la fenêtre affiche le battement en millisecondes.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Un clic sur le cadre du plateau</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Un clic sur le cadre du plateau, la zone autour du plateau en dehors de ses cases, fait descendre aussitôt la rangée suivante. L’horloge et la barre de décompte continuent comme avant.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Les scores élevés</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Au-dessus de %1 points, le rythme oscille&#xa0;: l’horloge accélère jusqu’à un battement toutes les %2 millisecondes puis ralentit de nouveau jusqu’à un toutes les %3 millisecondes, encore et encore.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Les rangées qui arrivent pendant que le score dépasse %1 sont plus dures&#xa0;: elles portent plus de cases «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;». Dès la première de ces rangées, le cadre du plateau affiche «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Pour quitter, fermez la fenêtre du jeu. Une case «&#xa0;%1&#xa0;» termine aussi le jeu, aussitôt et sans avertissement.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Cette fenêtre reste ouverte quand la fenêtre du jeu se ferme&#xa0;; le jeu se termine quand sa dernière fenêtre est fermée. Rien n’est gardé d’une partie à l’autre&#xa0;: chaque partie commence de la même façon.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Jouer avec un lecteur d’écran</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Le jeu se suit à l’oreille avec un lecteur d’écran comme Orca. Le focus se trouve sur la case du bas sous le curseur, lue comme un bouton avec la case qui arrivera ensuite à sa place.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Chaque défilement, ainsi qu’un clic sur la case qui a le focus, annonce la légende désormais sous le curseur et le score, où que soit le focus. Quand le plateau défile plus vite qu’on ne peut le dire, seul le résultat le plus récent est annoncé.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>La commande de barre d’état d’Orca (Inser et Entrée du pavé numérique, deux fois) lit le score&#xa0;; la barre de décompte dit sa valeur quand on la lui demande.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Ce guide est un document fait de titres, de paragraphes et d’un tableau&#xa0;: les touches d’un lecteur d’écran pour les titres et les tableaux permettent de le parcourir.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Cette fenêtre</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>«&#xa0;%1&#xa0;» sous la colonne des niveaux du jeu ouvre ce guide, et «&#xa0;%2&#xa0;» en bas à gauche de cette fenêtre la page «&#xa0;À propos de Tavrilo&#xa0;». Cette fenêtre ne joue aucun rôle dans le jeu, qui continue tant qu’elle est ouverte.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Comment jouer à Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Les pages du jeu</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>À propos de Tavrilo</translation>
    </message>
</context>
</TS>
