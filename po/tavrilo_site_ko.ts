<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Tavrilo %1 버전입니다.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo는 다음 라이선스로 제공됩니다: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>문제 보고</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>게임이 해서는 안 될 일을 했거나 페이지의 글이 이상하게 읽힙니까? 무엇을 했고 무엇을 보았는지 적어서 웹에서 개발자에게 알려 주십시오:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>만든 사람들</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo는 %1에서 만들며, 그림은 게임의 자체 도구로 그립니다.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>이 게임은 Qt로 만들었으며, 이 창은 Chromium이 들어 있는 Qt WebEngine으로 페이지를 보여 줍니다.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>게임과 이 페이지들의 다른 언어 글은 게임의 번역자들이 옮겼습니다.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Tavrilo 정보</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>점수에 %1점을 더합니다.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>점수에서 %1점을 뺍니다.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>점수를 %1점으로 만듭니다.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>게임을 즉시 끝내고 창을 닫습니다.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>칸과 점수에 미치는 효과</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>칸</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>효과</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>게임판과 점수</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>게임판은 %1열 %2행의 칸으로 된 표이며, 한 번에 한 줄씩 아래로 내려옵니다. 커서는 맨 아래 행의 파란 칸입니다.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>커서가 들어가는 모든 칸과, 게임판이 내려와서 커서 아래에 놓이는 모든 칸이 효과를 냅니다. 즉 점수가 바뀝니다. 점수는 %1에서 시작합니다. 점수에는 하한도 목표도 없습니다. 원하는 만큼 플레이하되 “%2” 칸과 “%3” 칸은 피하십시오.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>칸의 효과</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>커서와 첫 클릭</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>맨 아래 행의 칸을 클릭할 때까지는 아무것도 움직이지 않습니다. 그 칸이 파랗게 바뀌어 커서가 되고, 곧바로 효과를 내며, 시계가 움직이기 시작합니다.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>그 뒤 게임 중에 맨 아래 행의 다른 칸을 클릭하면 커서는 그곳으로 옮겨 가지만 그 칸의 효과는 나지 않습니다. 파란색은 다음에 게임판이 내려올 때까지 원래 자리에 남고, 그때 새 열이 강조되며 그 칸이 효과를 냅니다.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>빠르게 두 번 클릭하면 더블 클릭이 되며, 한 번의 클릭으로 칩니다.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>화살표 키</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>왼쪽과 오른쪽 화살표 키는 커서를 한 열 움직이고, 커서가 들어간 칸이 효과를 냅니다. 행은 양 끝이 이어져 있습니다. 마지막 열에서 오른쪽으로 가면 커서가 첫 열로, 첫 열에서 왼쪽으로 가면 마지막 열로 갑니다.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>키 입력은 게임 창이 활성 창인 동안에만 게임에 전달됩니다.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>게임판 내려오기와 틱 막대</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>게임 시계가 %1번 틱할 때마다 게임판이 내려옵니다. 모든 행이 한 줄씩 내려가고, 맨 위에 새 행이 들어오며, 커서 아래에 놓인 칸이 효과를 내고, 왼쪽의 레벨 숫자가 하나씩 올라갑니다.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>틱 막대는 게임판 아래의 빨간 막대로, 다음에 게임판이 내려올 때까지를 거꾸로 셉니다. 틱마다 막대의 칸이 하나씩 사라지고, 게임판이 내려오면 다시 채워집니다.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>처음에는 시계가 %1밀리초마다 틱하고, 게임판은 %2초마다 내려옵니다. 플레이하는 동안 창 제목에 틱 간격이 밀리초로 표시됩니다.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>게임판 테두리 클릭</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>게임판의 테두리, 즉 게임판을 둘러싼 칸 바깥의 상자를 클릭하면 다음 행이 즉시 내려옵니다. 시계와 틱 막대는 그대로 계속 갑니다.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>더 높은 점수</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>%1점을 넘으면 속도가 오르내립니다. 시계가 %2밀리초마다 한 번 틱할 때까지 빨라졌다가, 다시 %3밀리초마다 한 번 틱할 때까지 느려지기를 되풀이합니다.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>점수가 %1점을 넘는 동안 들어오는 행은 더 가혹해서 “%2” 칸과 “%3” 칸이 더 많습니다. 그런 행이 처음 들어온 뒤부터 게임판 테두리에 “%4” 표시가 나타납니다.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>끝내려면 게임 창을 닫으십시오. “%1” 칸도 아무 말 없이 즉시 게임을 끝냅니다.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>게임 창이 닫혀도 이 창은 열려 있습니다. 게임은 마지막 창이 닫힐 때 끝납니다. 게임과 게임 사이에 남는 것은 없으며, 모든 게임은 똑같이 시작합니다.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>화면 낭독기로 플레이하기</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Orca 같은 화면 낭독기를 쓰면 게임을 귀로 따라갈 수 있습니다. 포커스는 커서 아래의 맨 아래 칸에 있으며, 다음에 그 위로 내려올 칸과 함께 단추로 읽힙니다.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>게임판이 내려올 때마다, 그리고 포커스가 있는 칸을 클릭할 때마다, 포커스가 어디에 있든 지금 커서 아래에 있는 칸의 표시와 점수를 알려 줍니다. 읽어 주는 속도보다 게임판이 더 빨리 내려오면 가장 최근 결과만 알려 줍니다.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orca의 상태 표시줄 명령(Insert+숫자 키패드의 Enter를 두 번 누름)으로 점수를 읽을 수 있고, 틱 막대는 물으면 그 값을 알려 줍니다.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>이 안내서는 제목, 문단, 표 하나로 된 문서입니다. 화면 낭독기의 제목 이동 키와 표 이동 키로 살펴볼 수 있습니다.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>이 창</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>게임의 레벨 숫자 열 아래에 있는 “%1” 링크는 이 안내서를, 이 창 왼쪽 아래에 있는 “%2” 링크는 “Tavrilo 정보” 페이지를 엽니다. 이 창은 게임에 아무 역할도 하지 않으며, 창이 열려 있는 동안에도 게임은 계속됩니다.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Tavrilo 플레이 방법</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>게임 페이지</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>플레이 방법</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Tavrilo 정보</translation>
    </message>
</context>
</TS>
