<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>這是 Tavrilo %1。</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo 依此授權條款提供：%1。</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>遊戲做了不該做的事，或是某個頁面讀起來不對嗎？請在網路上告知開發者，並說明您做了什麼、看到了什麼：</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>製作群</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo 由 %1 製作，其圖像由遊戲自己的工具繪製。</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>本遊戲以 Qt 建置；此視窗透過 Qt WebEngine（內含 Chromium）顯示遊戲的頁面。</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>遊戲與這些頁面的其他語言文字，由遊戲的譯者完成。</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>關於 Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>分數加 %1。</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>分數減 %1。</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>將分數設為 %1。</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>立即結束遊戲並關閉其視窗。</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>格子及其對分數的作用</translation>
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
        <translation>盤面與分數</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>盤面是一張 %1 欄 %2 列的格子表，每次下移一列。您的游標是最下面一列中的藍色格子。</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>游標進入的每個格子，以及盤面下移時來到游標下方的每個格子，都會生效：它會改變分數，分數從 %1 開始。分數沒有下限，也沒有目標：想玩多久就玩多久，但要避開「%2」和「%3」。</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>格子的作用</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>游標與第一次點選</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>在您點選最下面一列的某個格子之前，什麼都不會動。那個格子會變成藍色並成為您的游標，立即生效，時鐘也隨之開始走動。</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>之後在遊戲中點選最下面一列的另一個格子，會把游標移到那裡，但該格子不會生效：藍色會留在原處，直到下一次下移時，新的一欄才會醒目提示，其格子才會生效。</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>快速點選兩次即為按兩下，按兩下算作點選一次。</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>方向鍵</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>左右方向鍵將游標移動一欄，游標進入的格子會生效。每一列是頭尾相接的：在最後一欄按右方向鍵，游標會回到第一欄；在第一欄按左方向鍵，則會來到最後一欄。</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>只有當遊戲視窗是作用中的視窗時，按鍵才會傳給遊戲。</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>下移與節拍條</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>遊戲時鐘每走 %1 拍，盤面就下移一次：所有列都下移一列，頂端進來新的一列，落到游標下方的格子生效，左側的關卡數字加一。</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>節拍條是盤面下方的紅色長條，它倒數到下一次下移：每走一拍就消失一段，下移時重新填滿。</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>一開始，時鐘每 %1 毫秒走一拍，盤面每 %2 秒下移一次。遊戲進行時，視窗標題會以毫秒顯示每拍的時長。</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>點選盤面的邊框</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>點選盤面的邊框，也就是盤面四周、格子以外的框，會讓下一列立即下移。時鐘和節拍條照常繼續。</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>更高的分數</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>分數超過 %1 後，節奏會忽快忽慢：時鐘加快到每 %2 毫秒一拍，又放慢到每 %3 毫秒一拍，如此反覆。</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>分數超過 %1 時進來的列會更嚴苛：其中「%2」和「%3」格子更多。從第一個這樣的列出現起，盤面的邊框會顯示「%4」。</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>要離開，請關閉遊戲視窗。「%1」格子也會立即結束遊戲，不作任何提示。</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>遊戲視窗關閉後，此視窗仍保持開啟；遊戲在其最後一個視窗關閉時結束。每局遊戲之間不保留任何內容：每局都以同樣的方式開始。</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>使用螢幕閱讀器遊玩</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>可以藉助 Orca 等螢幕閱讀器用耳朵跟隨遊戲。焦點位於游標下方的最下面一格，它會作為按鈕朗讀，並附帶接下來會落到它上面的格子。</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>每次下移，以及每次點選擁有焦點的格子，都會播報此時游標下方的文字和分數，無論焦點在哪裡。當盤面下移的速度快於播報的速度時，只播報最新的結果。</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orca 的狀態列指令（Insert 加數字鍵台上的 Enter，按兩次）會朗讀分數；節拍條在被詢問時會報出它的值。</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>本指南是由標題、段落和一張表格組成的文件：螢幕閱讀器用於標題和表格的按鍵可以在其中瀏覽。</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>此視窗</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>遊戲關卡數字欄下方的「%1」開啟本指南，此視窗左下角的「%2」開啟「關於 Tavrilo」頁面。此視窗不參與遊戲，它開啟時遊戲照常進行。</translation>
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
        <translation>遊戲頁面</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>玩法</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>關於 Tavrilo</translation>
    </message>
</context>
</TS>
