<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;: the game takes none</source>
        <extracomment>%1 is a word of the command line. Put it in your language&apos;s quotation marks.</extracomment>
        <translation>多余的参数“%1”：本游戏不接受任何参数</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <extracomment>%1 is an option of Qt&apos;s that ended the command line without its value.</extracomment>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is a word of the command line.</extracomment>
        <translation>未知选项“%1”</translation>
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
        <translation>用法：tavrilo [选项]...
Tavrilo，一款数值格子不断下移的小型逻辑游戏。

点击最下面一行的格子即可开始。左右方向键移动蓝色光标，光标遇到的
每个格子都会改变分数。关闭窗口即可退出。英文手册页 tavrilo(6)
介绍了完整的玩法。

  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

每个 Qt 程序都支持的选项同样可用，其中包括 -platform 名称、
-display 显示器 和 -style 样式。
</translation>
    </message>
    <message>
        <source>%1: %2 (tavrilo --help lists the options)
</source>
        <extracomment>A refused command line: the program&apos;s name (%1) and what is wrong with it (%2). &quot;%1: &quot; is how every message of the game on the terminal begins, in every language.</extracomment>
        <translation>%1: %2（运行 tavrilo --help 查看选项）
</translation>
    </message>
    <message>
        <source>cannot write the answer</source>
        <extracomment>--help or --version could not write its answer on the standard output.</extracomment>
        <translation>无法写入输出</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>there is no window system platform &quot;%1&quot;; there are: %2</source>
        <extracomment>The game or its web window cannot start: the window system platform asked for (%1) does not exist; %2 lists those that do.</extracomment>
        <translation>不存在窗口系统平台“%1”；可用的有：%2</translation>
    </message>
    <message>
        <source>cannot start the window system platform &quot;%1&quot;</source>
        <extracomment>The game or its web window cannot start: the window system platform %1 failed.</extracomment>
        <translation>无法启动窗口系统平台“%1”</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>The game or its web window cannot start: the display %1 (such as &quot;:0&quot;) cannot be opened.</extracomment>
        <translation>无法打开显示器 %1</translation>
    </message>
    <message>
        <source>cannot open a display: %1 is not set</source>
        <extracomment>The game or its web window cannot start: no display is given, as the environment variable %1 (DISPLAY or WAYLAND_DISPLAY) is not set.</extracomment>
        <translation>无法打开显示器：未设置环境变量 %1</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>Where a cell of the board sits; rows count from the bottom row, both from 1.</extracomment>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Level number %1 from the top</source>
        <extracomment>One of the five level numbers beside the board, counted from the top, from 1.</extracomment>
        <translation>从上往下第 %1 个关卡数字</translation>
    </message>
    <message>
        <source>Tick bar segment %1</source>
        <extracomment>One of the seven segments of the tick bar, from 1.</extracomment>
        <translation>节拍条，第 %1 段</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score above the board; its digits follow as &quot;Score: 1000&quot;.</extracomment>
        <translation>分数</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A control&apos;s place (%1, e.g. &quot;Row 1, column 3&quot;) and what it shows (%2, e.g. &quot;+5&quot; or &quot;1000&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Said after the cursor&apos;s cell: the caption (%1) of the cell above it, which the next scroll brings down.</extracomment>
        <translation>下一个：%1</translation>
    </message>
    <message>
        <source>Rows count from the bottom row, where the cursor moves.</source>
        <extracomment>The description of every cell above the bottom row.</extracomment>
        <translation>行号从光标所在的最下面一行算起。</translation>
    </message>
    <message>
        <source>Opens the web window.</source>
        <extracomment>The description of the &quot;WEB&quot; label.</extracomment>
        <translation>打开网页窗口。</translation>
    </message>
    <message>
        <source>The board. Click its surface to scroll it at once.</source>
        <extracomment>The description of the board&apos;s frame, which is named by its caption.</extracomment>
        <translation>游戏板。点击其表面可让它立即下移一行。</translation>
    </message>
    <message>
        <source>Tick bar</source>
        <extracomment>The bar of seven segments that counts the clock&apos;s ticks down to the next scroll; read as a progress bar.</extracomment>
        <translation>节拍条</translation>
    </message>
    <message>
        <source>One segment goes at every tick of the clock; the board scrolls when all are gone.</source>
        <extracomment>The description of the tick bar.</extracomment>
        <translation>时钟每走一拍就消失一段；全部消失后，游戏板下移一行。</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <extracomment>Said after every move or scroll: the caption now under the cursor (%1) and the score (%2), e.g. &quot;-1, score 1504&quot;. Said often: keep it short.</extracomment>
        <translation>%1，分数 %2</translation>
    </message>
</context>
<context>
    <name>WebHelper</name>
    <message>
        <source>needs --guide-page=ADDRESS and --site-root=ADDRESS</source>
        <extracomment>The web window&apos;s helper was started without the two addresses it shows; the game always gives them.</extracomment>
        <translation>需要 --guide-page=地址 和 --site-root=地址</translation>
    </message>
</context>
<context>
    <name>tavrilo::StoppedPageNote</name>
    <message>
        <source>This page was stopped: it took more of the computer than the web window allows, or its browser gave up on it.

To load the page again, click “%1” in the game&apos;s window.</source>
        <extracomment>Shown in the web window in place of a page that was stopped. %1 is the game&apos;s own &quot;WEB&quot; link, which stays as it is; put it in your language&apos;s quotation marks.</extracomment>
        <translation>此页面已被停止：它占用的计算机资源超出了网页窗口允许的范围，或者其浏览器已放弃该页面。

要重新加载页面，请在游戏窗口中点击“%1”。</translation>
    </message>
</context>
<context>
    <name>tavrilo::WebWindowLink</name>
    <message>
        <source>the web window cannot open: no %1 at %2 or %3</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, tavrilo-web) is in none of the places looked in (%2, a list, or %3).</extracomment>
        <translation>网页窗口无法打开：%2 和 %3 中都没有 %1</translation>
    </message>
    <message>
        <source>the web window cannot open: %1: %2</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, a path) cannot start, for the reason %2.</extracomment>
        <translation>网页窗口无法打开：%1: %2</translation>
    </message>
    <message>
        <source>the web window&apos;s browser crashed; the game goes on</source>
        <extracomment>On the terminal: the web window is gone, and the game plays on.</extracomment>
        <translation>网页窗口的浏览器已崩溃；游戏继续进行</translation>
    </message>
    <message>
        <source>the web window&apos;s browser ended with status %1; the game goes on</source>
        <extracomment>On the terminal: the web window is gone with the exit status %1, and the game plays on.</extracomment>
        <translation>网页窗口的浏览器已退出，退出状态为 %1；游戏继续进行</translation>
    </message>
</context>
</TS>
