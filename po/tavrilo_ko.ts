<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;: the game takes none</source>
        <extracomment>%1 is a word of the command line. Put it in your language&apos;s quotation marks.</extracomment>
        <translation>예상하지 못한 인자 “%1”: 이 게임은 인자를 받지 않습니다</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <extracomment>%1 is an option of Qt&apos;s that ended the command line without its value.</extracomment>
        <translation>“%1” 옵션에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is a word of the command line.</extracomment>
        <translation>알 수 없는 옵션 “%1”</translation>
    </message>
    <message>
        <source>Usage: tavrilo [OPTION]...
Tavrilo, a small logic game of scrolling value cells.

Click a cell of the bottom row to start. The Left and Right arrow keys
move the blue cursor, and every cell it meets changes the score. Close
the window to quit. The manual page, tavrilo(6), tells the whole game.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s options for every Qt program work too, among them -platform NAME,
-display DISPLAY and -style STYLE.
</source>
        <extracomment>The answer to tavrilo --help. Keep the options as they are and the lines under 80 characters. The manual page is in English only.</extracomment>
        <translation>사용법: tavrilo [옵션]...
Tavrilo는 값 칸이 아래로 내려오는 작은 논리 게임입니다.

시작하려면 맨 아래 줄의 칸을 클릭하십시오. 왼쪽과 오른쪽 화살표
키로 파란 커서를 움직이며, 커서가 만나는 칸마다 점수가 바뀝니다.
끝내려면 창을 닫으십시오. 영어로만 된 매뉴얼 페이지 tavrilo(6)에
게임 전체가 설명되어 있습니다.

  -h, --help     이 도움말을 보여 주고 끝냄
  -v, --version  버전을 보여 주고 끝냄

모든 Qt 프로그램의 옵션도 쓸 수 있으며, 그중에는 -platform 이름,
-display 디스플레이, -style 스타일이 있습니다.
</translation>
    </message>
    <message>
        <source>%1: %2 (tavrilo --help lists the options)
</source>
        <extracomment>A refused command line: the program&apos;s name (%1) and what is wrong with it (%2). &quot;%1: &quot; is how every message of the game on the terminal begins, in every language.</extracomment>
        <translation>%1: %2 (옵션 목록: tavrilo --help)
</translation>
    </message>
    <message>
        <source>cannot write the answer</source>
        <extracomment>--help or --version could not write its answer on the standard output.</extracomment>
        <translation>응답을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>there is no window system platform &quot;%1&quot;; there are: %2</source>
        <extracomment>The game or its web window cannot start: the window system platform asked for (%1) does not exist; %2 lists those that do.</extracomment>
        <translation>창 시스템 플랫폼 “%1”이(가) 없습니다. 사용 가능한 플랫폼: %2</translation>
    </message>
    <message>
        <source>cannot start the window system platform &quot;%1&quot;</source>
        <extracomment>The game or its web window cannot start: the window system platform %1 failed.</extracomment>
        <translation>창 시스템 플랫폼 “%1”을(를) 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>The game or its web window cannot start: the display %1 (such as &quot;:0&quot;) cannot be opened.</extracomment>
        <translation>디스플레이 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>cannot open a display: %1 is not set</source>
        <extracomment>The game or its web window cannot start: no display is given, as the environment variable %1 (DISPLAY or WAYLAND_DISPLAY) is not set.</extracomment>
        <translation>디스플레이를 열 수 없습니다: %1 변수가 설정되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>Where a cell of the board sits; rows count from the bottom row, both from 1.</extracomment>
        <translation>%1행, %2열</translation>
    </message>
    <message>
        <source>Level number %1 from the top</source>
        <extracomment>One of the five level numbers beside the board, counted from the top, from 1.</extracomment>
        <translation>위에서부터 %1번 레벨 숫자</translation>
    </message>
    <message>
        <source>Tick bar segment %1</source>
        <extracomment>One of the seven segments of the tick bar, from 1.</extracomment>
        <translation>틱 막대, %1번 구간</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score above the board; its digits follow as &quot;Score: 1000&quot;.</extracomment>
        <translation>점수</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A control&apos;s place (%1, e.g. &quot;Row 1, column 3&quot;) and what it shows (%2, e.g. &quot;+5&quot; or &quot;1000&quot;).</extracomment>
        <translatorcomment>The same in Korean: a place, a colon and what it shows.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Said after the cursor&apos;s cell: the caption (%1) of the cell above it, which the next scroll brings down.</extracomment>
        <translation>다음: %1</translation>
    </message>
    <message>
        <source>Rows count from the bottom row, where the cursor moves.</source>
        <extracomment>The description of every cell above the bottom row.</extracomment>
        <translation>행은 커서가 움직이는 맨 아래 행부터 셉니다.</translation>
    </message>
    <message>
        <source>Opens the web window.</source>
        <extracomment>The description of the &quot;WEB&quot; label.</extracomment>
        <translation>웹 창을 엽니다.</translation>
    </message>
    <message>
        <source>The board. Click its surface to scroll it at once.</source>
        <extracomment>The description of the board&apos;s frame, which is named by its caption.</extracomment>
        <translation>게임판입니다. 표면을 클릭하면 바로 한 줄 내려옵니다.</translation>
    </message>
    <message>
        <source>Tick bar</source>
        <extracomment>The bar of seven segments that counts the clock&apos;s ticks down to the next scroll; read as a progress bar.</extracomment>
        <translation>틱 막대</translation>
    </message>
    <message>
        <source>One segment goes at every tick of the clock; the board scrolls when all are gone.</source>
        <extracomment>The description of the tick bar.</extracomment>
        <translation>시계가 한 번 틱할 때마다 구간이 하나씩 사라지고, 모두 사라지면 게임판이 한 줄 내려옵니다.</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <extracomment>Said after every move or scroll: the caption now under the cursor (%1) and the score (%2), e.g. &quot;-1, score 1504&quot;. Said often: keep it short.</extracomment>
        <translation>%1, 점수 %2</translation>
    </message>
</context>
<context>
    <name>WebHelper</name>
    <message>
        <source>needs --guide-page=ADDRESS and --site-root=ADDRESS</source>
        <extracomment>The web window&apos;s helper was started without the two addresses it shows; the game always gives them.</extracomment>
        <translation>--guide-page=주소 및 --site-root=주소가 필요합니다</translation>
    </message>
</context>
<context>
    <name>tavrilo::StoppedPageNote</name>
    <message>
        <source>This page was stopped: it took more of the computer than the web window allows, or its browser gave up on it.

To load the page again, click “%1” in the game&apos;s window.</source>
        <extracomment>Shown in the web window in place of a page that was stopped. %1 is the game&apos;s own &quot;WEB&quot; link, which stays as it is; put it in your language&apos;s quotation marks.</extracomment>
        <translation>이 페이지는 중지되었습니다. 웹 창이 허용하는 것보다 컴퓨터 자원을 더 많이 썼거나, 페이지의 브라우저가 처리를 포기했습니다.

페이지를 다시 불러오려면 게임 창에서 “%1”을(를) 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>tavrilo::WebWindowLink</name>
    <message>
        <source>the web window cannot open: no %1 at %2 or %3</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, tavrilo-web) is in none of the places looked in (%2, a list, or %3).</extracomment>
        <translation>웹 창을 열 수 없습니다: %2에도 %3에도 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>the web window cannot open: %1: %2</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, a path) cannot start, for the reason %2.</extracomment>
        <translation>웹 창을 열 수 없습니다: %1: %2</translation>
    </message>
    <message>
        <source>the web window&apos;s browser crashed; the game goes on</source>
        <extracomment>On the terminal: the web window is gone, and the game plays on.</extracomment>
        <translation>웹 창의 브라우저가 비정상 종료되었습니다. 게임은 계속됩니다</translation>
    </message>
    <message>
        <source>the web window&apos;s browser ended with status %1; the game goes on</source>
        <extracomment>On the terminal: the web window is gone with the exit status %1, and the game plays on.</extracomment>
        <translation>웹 창의 브라우저가 상태 %1(으)로 끝났습니다. 게임은 계속됩니다</translation>
    </message>
</context>
</TS>
