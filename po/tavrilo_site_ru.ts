<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Это Tavrilo версии %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo распространяется на условиях этой лицензии: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Игра сделала что-то не то или страница читается плохо? Напишите об этом её разработчикам в сети, указав, что вы делали и что увидели:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Создатели Tavrilo — %1; картинки для него нарисованы собственными инструментами игры.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Игра написана на Qt; это окно показывает её страницы с помощью Qt WebEngine, в состав которого входит Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Тексты игры и этих страниц на других языках написаны переводчиками игры.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>О Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Прибавляет %1 к счёту.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Отнимает %1 от счёта.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Сбрасывает счёт до %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Сразу завершает игру и закрывает её окна.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Клетки и их действие на счёт</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Клетка</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Действие</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Игровое поле и счёт</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Игровое поле — это таблица клеток из %1 столбцов и %2 рядов, которая сдвигается вниз на один ряд за раз. Ваш курсор — синяя клетка в нижнем ряду.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Каждая клетка, на которую попадает курсор, и каждая клетка, которую сдвиг поля приносит под него, срабатывает: она меняет счёт, который начинается с %1. У счёта нет ни нижнего предела, ни цели: играйте сколько хотите и держитесь подальше от «%2» и «%3».</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Что делают клетки</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Курсор и первый щелчок</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Ничего не движется, пока вы не щёлкнете клетку нижнего ряда. Эта клетка становится синей и превращается в ваш курсор, сразу срабатывает, и запускаются часы.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Если позже в игре щёлкнуть по другой клетке нижнего ряда, курсор переместится туда, но клетка не сработает: синий цвет остаётся на месте до следующего сдвига поля, который подсвечивает новый столбец, и его клетка срабатывает.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Два быстрых щелчка образуют двойной щелчок, который считается одним щелчком.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Клавиши со стрелками</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Клавиши со стрелками влево и вправо сдвигают курсор на один столбец, и клетка, на которую он попадает, срабатывает. Ряд замкнут в кольцо: стрелка вправо в последнем столбце переводит курсор в первый, а стрелка влево в первом столбце — в последний.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Клавиши доходят до игры, пока её окно активно.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Сдвиг поля и полоса тактов</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Каждые %1 тактов часов игры поле сдвигается: все ряды опускаются на ряд ниже, сверху появляется новый ряд, клетка, оказавшаяся под курсором, срабатывает, а номера уровней слева увеличиваются на единицу.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Полоса тактов, красная полоса под полем, ведёт обратный отсчёт до следующего сдвига: с каждым тактом исчезает один её сегмент, а при сдвиге она снова заполняется.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Сначала часы отбивают такт каждые %1 миллисекунд, а поле сдвигается каждые %2 секунды. Во время игры в заголовке окна показана длина такта в миллисекундах.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Щелчок по рамке поля</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Щелчок по рамке поля, то есть по обрамлению вокруг поля вне его клеток, сразу сдвигает вниз следующий ряд. Часы и полоса тактов идут дальше как прежде.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Высокий счёт</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>При счёте выше %1 очков темп начинает колебаться: часы ускоряются до такта раз в %2 миллисекунд и снова замедляются до такта раз в %3 миллисекунд, и так раз за разом.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Ряды, которые появляются, пока счёт выше %1, жёстче: в них больше клеток «%2» и «%3». Начиная с первого такого ряда, на рамке поля показано «%4».</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Выход из игры</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Чтобы выйти, закройте окно игры. Клетка «%1» тоже завершает игру — сразу и без предупреждения.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Это окно остаётся открытым, когда закрывается окно игры; игра завершается, когда закрыто её последнее окно. Между играми ничего не сохраняется: каждая игра начинается одинаково.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Игра с программой чтения с экрана</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>За игрой можно следить на слух с помощью программы чтения с экрана, например Orca. Фокус находится на нижней клетке под курсором, которая читается как кнопка вместе с клеткой, что опустится на неё следующей.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Каждый сдвиг поля и каждый щелчок по клетке с фокусом сообщают надпись, оказавшуюся под курсором, и счёт, где бы ни был фокус. Если поле сдвигается быстрее, чем это можно произнести, сообщается только самый новый результат.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Команда Orca для чтения строки состояния (Insert и Enter на цифровом блоке, дважды) читает счёт; полоса тактов сообщает своё значение по запросу.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Это руководство — документ из заголовков, абзацев и одной таблицы: по нему можно перемещаться клавишами программы чтения с экрана для заголовков и таблиц.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Это окно</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>«%1» под столбцом номеров уровней открывает это руководство, а «%2» в левом нижнем углу этого окна — страницу «О Tavrilo». Это окно не участвует в игре, которая продолжается, пока оно открыто.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Как играть в Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Страницы игры</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>О Tavrilo</translation>
    </message>
</context>
</TS>
