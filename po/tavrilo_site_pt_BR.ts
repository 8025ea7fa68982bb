<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Esta é a versão %1 do Tavrilo.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>O Tavrilo é distribuído sob esta licença: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Como relatar um problema</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>O jogo fez algo que não deveria, ou alguma página está mal escrita? Conte aos desenvolvedores na web o que você fez e o que viu:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>O Tavrilo é feito por %1; suas imagens são desenhadas pelas próprias ferramentas do jogo.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>O jogo é feito com Qt; esta janela mostra as páginas dele com o Qt WebEngine, que traz o Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Os textos do jogo e destas páginas em outros idiomas são obra dos tradutores do jogo.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Sobre o Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Soma %1 à pontuação.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Tira %1 da pontuação.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Deixa a pontuação em %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Termina o jogo na hora e fecha as janelas dele.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>As casas e o que fazem com a pontuação</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Casa</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>O que faz</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>O tabuleiro e a pontuação</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>O tabuleiro é uma tabela de casas com %1 colunas e %2 fileiras que desce uma fileira por vez. Seu cursor é a casa azul da fileira de baixo.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Toda casa em que o cursor entra, e toda casa que uma descida do tabuleiro traz para baixo dele, conta: ela muda a pontuação, que começa em %1. A pontuação não tem mínimo nem meta: jogue quanto quiser e fuja de “%2” e “%3”.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>O que as casas fazem</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>O cursor e o primeiro clique</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Nada se mexe até você clicar em uma casa da fileira de baixo. Essa casa fica azul e vira o seu cursor, conta na hora, e o relógio começa a andar.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Mais tarde no jogo, um clique em outra casa de baixo leva o cursor para lá sem contá-la: o azul fica onde estava até a próxima descida, que destaca a nova coluna e conta a casa dela.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Dois cliques rápidos formam um clique duplo, que conta como um clique só.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>As setas do teclado</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>As setas para a esquerda e para a direita movem o cursor uma coluna, e a casa em que ele entra conta. A fileira dá a volta: para a direita a partir da última coluna o cursor vai para a primeira, e para a esquerda a partir da primeira coluna vai para a última.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>As teclas chegam ao jogo enquanto a janela dele for a janela ativa.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>A descida e a barra de ritmo</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>A cada %1 batidas do relógio do jogo o tabuleiro desce: cada fileira desce uma posição, uma fileira nova entra por cima, a casa que para sob o seu cursor conta, e os números de nível à esquerda aumentam em um.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>A barra de ritmo, a barra vermelha abaixo do tabuleiro, faz a contagem regressiva até a próxima descida: a cada batida some um dos seus segmentos, e ela se enche de novo quando o tabuleiro desce.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>No começo o relógio bate a cada %1 milissegundos, e o tabuleiro desce a cada %2 segundos. Durante o jogo, o título da janela mostra a duração de cada batida em milissegundos.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Um clique na moldura do tabuleiro</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Um clique na moldura do tabuleiro, a caixa em volta dele fora das casas, faz a próxima fileira descer na hora. O relógio e a barra de ritmo continuam como estavam.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Pontuações mais altas</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Acima de %1 pontos o ritmo oscila: o relógio acelera até uma batida a cada %2 milissegundos e desacelera de novo até uma a cada %3 milissegundos, sem parar.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>As fileiras que entram enquanto a pontuação está acima de %1 são mais duras: trazem mais casas “%2” e “%3”. A partir da primeira dessas fileiras, a moldura do tabuleiro mostra “%4”.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Como sair</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Para sair, feche a janela do jogo. Uma casa “%1” também termina o jogo, na hora e sem aviso.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Esta janela continua aberta quando a janela do jogo se fecha; o jogo termina quando a última janela dele é fechada. Nada é guardado de um jogo para outro: todo jogo começa do mesmo jeito.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Jogar com um leitor de tela</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>O jogo pode ser acompanhado de ouvido com um leitor de tela como o Orca. O foco fica na casa de baixo sob o cursor, lida como um botão junto com a casa que desce para ela em seguida.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Cada descida, e cada clique na casa que tem o foco, anuncia o rótulo que agora está sob o cursor e a pontuação, onde quer que o foco esteja. Quando o tabuleiro desce mais rápido do que dá para falar, só o resultado mais recente é anunciado.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>O comando do Orca que lê a barra de status (Insert e Enter do teclado numérico, duas vezes) lê a pontuação; a barra de ritmo informa o seu valor quando consultada.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Este guia é um documento de títulos, parágrafos e uma tabela: as teclas de um leitor de tela para títulos e tabelas percorrem o guia.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Esta janela</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>“%1”, abaixo da coluna de números de nível do jogo, abre este guia, e “%2”, no canto inferior esquerdo desta janela, a página “Sobre o Tavrilo”. Esta janela não faz parte do jogo, que continua enquanto ela está aberta.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Como jogar Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>As páginas do jogo</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Sobre o Tavrilo</translation>
    </message>
</context>
</TS>
