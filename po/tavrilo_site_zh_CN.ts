<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>这是 Tavrilo %1。</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo 以此许可证发布：%1。</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>游戏做了不该做的事，或者某个页面读起来不对？请在网上告知开发者，并说明您做了什么、看到了什么：</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo 由 %1 制作，其图像由游戏自带的工具绘制。</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>本游戏使用 Qt 构建；此窗口通过 Qt WebEngine（内含 Chromium）显示游戏的页面。</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>游戏及这些页面的其他语言文字由游戏的译者完成。</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>关于 Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>分数加 %1。</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>分数减 %1。</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>将分数设为 %1。</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>立即结束游戏并关闭其窗口。</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>格子及其对分数的作用</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>格子</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>作用</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>游戏板与分数</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>游戏板是一张 %1 列 %2 行的格子表，每次下移一行。您的光标是最下面一行中的蓝色格子。</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>光标进入的每个格子，以及游戏板下移时来到光标下方的每个格子，都会生效：它会改变分数，分数从 %1 开始。分数没有下限，也没有目标：想玩多久就玩多久，但要避开“%2”和“%3”。</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>格子的作用</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>光标与第一次点击</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>在您点击最下面一行的某个格子之前，什么都不会动。那个格子会变成蓝色并成为您的光标，立即生效，时钟也随之开始走动。</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>之后在游戏中点击最下面一行的另一个格子，会把光标移到那里，但该格子不会生效：蓝色会留在原处，直到下一次下移时，新的一列才会高亮，其格子才会生效。</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>快速点击两次即为双击，双击算作一次点击。</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>左右方向键将光标移动一列，光标进入的格子会生效。行是首尾相接的：在最后一列按右方向键，光标会回到第一列；在第一列按左方向键，则会来到最后一列。</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>只有当游戏窗口是活动窗口时，按键才会传给游戏。</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>下移与节拍条</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>游戏时钟每走 %1 拍，游戏板就下移一次：所有行都下移一行，顶部进来新的一行，落到光标下方的格子生效，左侧的关卡数字加一。</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>节拍条是游戏板下方的红色长条，它倒数到下一次下移：每走一拍就消失一段，下移时重新填满。</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>开始时，时钟每 %1 毫秒走一拍，游戏板每 %2 秒下移一次。游戏进行时，窗口标题会以毫秒显示每拍的时长。</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>点击游戏板的边框</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>点击游戏板的边框，也就是游戏板四周、格子以外的框，会让下一行立即下移。时钟和节拍条照常继续。</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>更高的分数</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>分数超过 %1 后，节奏会忽快忽慢：时钟加快到每 %2 毫秒一拍，又放慢到每 %3 毫秒一拍，如此反复。</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>分数超过 %1 时进来的行会更严苛：其中“%2”和“%3”格子更多。从第一个这样的行出现起，游戏板的边框会显示“%4”。</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>要退出，请关闭游戏窗口。“%1”格子也会立即结束游戏，不作任何提示。</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>游戏窗口关闭后，此窗口仍保持打开；游戏在其最后一个窗口关闭时结束。每局游戏之间不保留任何内容：每局都以同样的方式开始。</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>使用屏幕阅读器游玩</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>可以借助 Orca 等屏幕阅读器用耳朵跟随游戏。焦点位于光标下方的最下面一格，它会作为按钮朗读，并附带接下来会落到它上面的格子。</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>每次下移，以及每次点击拥有焦点的格子，都会播报此时光标下方的文字和分数，无论焦点在哪里。当游戏板下移的速度快于播报的速度时，只播报最新的结果。</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orca 的状态栏命令（Insert 加小键盘上的 Enter，按两次）会朗读分数；节拍条在被询问时会报出它的值。</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>本指南是由标题、段落和一张表格组成的文档：屏幕阅读器用于标题和表格的按键可以在其中浏览。</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>此窗口</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>游戏关卡数字列下方的“%1”打开本指南，此窗口左下角的“%2”打开“关于 Tavrilo”页面。此窗口不参与游戏，它打开时游戏照常进行。</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>如何玩 Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>游戏页面</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>玩法</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>关于 Tavrilo</translation>
    </message>
</context>
</TS>
