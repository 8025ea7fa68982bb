<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Esta es la versión %1 de Tavrilo.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo se distribuye bajo esta licencia: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Informar de un fallo</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>¿El juego hizo algo que no debía, o hay algún error en el texto de una página? Cuénteselo a sus desarrolladores en la web, con lo que hizo y lo que vio:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo es obra de %1; sus imágenes las dibujan las propias herramientas del juego.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>El juego está hecho con Qt; esta ventana muestra sus páginas con Qt WebEngine, que incluye Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Los textos del juego y de estas páginas en otros idiomas son obra de los traductores del juego.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Acerca de Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Suma %1 a la puntuación.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Resta %1 a la puntuación.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Pone la puntuación en %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Termina el juego de inmediato y cierra sus ventanas.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Las casillas y lo que hacen con la puntuación</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>El tablero y la puntuación</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>El tablero es una tabla de casillas de %1 columnas y %2 filas que baja de fila en fila. Su cursor es la casilla azul de la fila inferior.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Cuenta cada casilla en la que entra su cursor y cada casilla que una bajada del tablero le pone debajo: cambia la puntuación, que empieza en %1. La puntuación no tiene mínimo ni meta: juegue tanto como quiera, y evite «%2» y «%3».</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Qué hacen las casillas</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>El cursor y el primer clic</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Nada se mueve hasta que pulse una casilla de la fila inferior. Esa casilla se vuelve azul y pasa a ser su cursor, cuenta en el acto y el reloj se pone en marcha.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Más adelante en la partida, un clic en otra casilla inferior lleva allí el cursor sin contarla: el azul se queda donde estaba hasta la siguiente bajada, que resalta la nueva columna y cuenta su casilla.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Dos clics rápidos forman un doble clic, que cuenta como un solo clic.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Las teclas de flecha</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Las teclas de flecha izquierda y derecha mueven el cursor una columna, y la casilla en la que entra cuenta. La fila da la vuelta: hacia la derecha desde la última columna, el cursor pasa a la primera, y hacia la izquierda desde la primera, a la última.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Las teclas llegan al juego mientras su ventana sea la activa.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>La bajada y la barra de ritmo</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Cada %1 tics del reloj del juego, el tablero baja: cada fila baja una posición, entra una fila nueva por arriba, cuenta la casilla que queda bajo su cursor y los números de nivel de la izquierda suben en uno.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>La barra de ritmo, la barra roja bajo el tablero, cuenta hacia atrás hasta la siguiente bajada: con cada tic desaparece uno de sus segmentos, y vuelve a llenarse cuando el tablero baja.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Al principio el reloj da un tic cada %1 milisegundos, y el tablero baja cada %2 segundos. Durante la partida, el título de la ventana muestra la duración de cada tic en milisegundos.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Un clic en el marco del tablero</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Un clic en el marco del tablero, el recuadro que lo rodea fuera de sus casillas, hace bajar la siguiente fila en el acto. El reloj y la barra de ritmo siguen como estaban.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Puntuaciones más altas</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Por encima de %1 puntos el ritmo oscila: el reloj se acelera hasta un tic cada %2 milisegundos y vuelve a frenarse hasta uno cada %3 milisegundos, una y otra vez.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Las filas que entran mientras la puntuación supera %1 son más duras: traen más casillas «%2» y «%3». A partir de la primera de esas filas, el marco del tablero muestra «%4».</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Para salir, cierre la ventana del juego. Una casilla «%1» también termina el juego, en el acto y sin aviso.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Esta ventana sigue abierta cuando se cierra la del juego; el juego termina cuando se cierra su última ventana. Nada se guarda entre partidas: todas empiezan igual.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Jugar con un lector de pantalla</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>El juego se puede seguir de oído con un lector de pantalla como Orca. El foco está en la casilla inferior bajo el cursor, que se lee como un botón junto con la casilla que bajará a ella a continuación.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Cada bajada, y cada clic en la casilla que tiene el foco, anuncia el rótulo que queda bajo el cursor y la puntuación, esté donde esté el foco. Si el tablero baja más deprisa de lo que se tarda en decirlo, solo se anuncia el resultado más reciente.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>La orden de Orca para leer la barra de estado (Insert e Intro del teclado numérico, dos veces) lee la puntuación; la barra de ritmo dice su valor cuando se le pregunta.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Esta guía es un documento de encabezados, párrafos y una tabla: las teclas de un lector de pantalla para encabezados y tablas permiten recorrerla.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Esta ventana</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>«%1», bajo la columna de números de nivel del juego, abre esta guía, y «%2», abajo a la izquierda de esta ventana, la página «Acerca de Tavrilo». Esta ventana no interviene en el juego, que sigue mientras está abierta.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Cómo jugar a Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Las páginas del juego</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Acerca de Tavrilo</translation>
    </message>
</context>
</TS>
