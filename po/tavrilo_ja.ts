<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;: the game takes none</source>
        <extracomment>%1 is a word of the command line. Put it in your language&apos;s quotation marks.</extracomment>
        <translation>想定外の引数「%1」: このゲームは引数を取りません</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <extracomment>%1 is an option of Qt&apos;s that ended the command line without its value.</extracomment>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is a word of the command line.</extracomment>
        <translation>不明なオプション「%1」</translation>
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
        <translation>使い方: tavrilo [オプション]...
Tavrilo は、値のマスが流れ落ちてくる小さなロジックゲームです。

一番下の行のマスをクリックすると始まります。左右の矢印キーで青い
カーソルを動かし、カーソルが重なるマスごとにスコアが変わります。
終了するにはウィンドウを閉じます。ゲームの詳しい説明は英語のみの
マニュアルページ tavrilo(6) にあります。

  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する

すべての Qt プログラムに共通のオプションも使えます。たとえば
-platform 名前、-display ディスプレイ、-style スタイルです。
</translation>
    </message>
    <message>
        <source>%1: %2 (tavrilo --help lists the options)
</source>
        <extracomment>A refused command line: the program&apos;s name (%1) and what is wrong with it (%2). &quot;%1: &quot; is how every message of the game on the terminal begins, in every language.</extracomment>
        <translation>%1: %2 (オプションの一覧は tavrilo --help で表示できます)
</translation>
    </message>
    <message>
        <source>cannot write the answer</source>
        <extracomment>--help or --version could not write its answer on the standard output.</extracomment>
        <translation>出力を書き出せません</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>there is no window system platform &quot;%1&quot;; there are: %2</source>
        <extracomment>The game or its web window cannot start: the window system platform asked for (%1) does not exist; %2 lists those that do.</extracomment>
        <translation>ウィンドウシステムのプラットフォーム「%1」はありません。使用できるもの: %2</translation>
    </message>
    <message>
        <source>cannot start the window system platform &quot;%1&quot;</source>
        <extracomment>The game or its web window cannot start: the window system platform %1 failed.</extracomment>
        <translation>ウィンドウシステムのプラットフォーム「%1」を起動できません</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>The game or its web window cannot start: the display %1 (such as &quot;:0&quot;) cannot be opened.</extracomment>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>cannot open a display: %1 is not set</source>
        <extracomment>The game or its web window cannot start: no display is given, as the environment variable %1 (DISPLAY or WAYLAND_DISPLAY) is not set.</extracomment>
        <translation>ディスプレイを開けません: 環境変数 %1 が設定されていません</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>Where a cell of the board sits; rows count from the bottom row, both from 1.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>%1 ぎょうめ、%2 れつめ</translation>
    </message>
    <message>
        <source>Level number %1 from the top</source>
        <extracomment>One of the five level numbers beside the board, counted from the top, from 1.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>うえから %1 ばんめの レベルの すうじ</translation>
    </message>
    <message>
        <source>Tick bar segment %1</source>
        <extracomment>One of the seven segments of the tick bar, from 1.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>ティックバー、%1 ばんめの くかく</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score above the board; its digits follow as &quot;Score: 1000&quot;.</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A control&apos;s place (%1, e.g. &quot;Row 1, column 3&quot;) and what it shows (%2, e.g. &quot;+5&quot; or &quot;1000&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Said after the cursor&apos;s cell: the caption (%1) of the cell above it, which the next scroll brings down.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>つぎ：%1</translation>
    </message>
    <message>
        <source>Rows count from the bottom row, where the cursor moves.</source>
        <extracomment>The description of every cell above the bottom row.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>ぎょうは、カーソルが うごく いちばん したの ぎょうから かぞえます。</translation>
    </message>
    <message>
        <source>Opens the web window.</source>
        <extracomment>The description of the &quot;WEB&quot; label.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>ウェブ ウィンドウを ひらきます。</translation>
    </message>
    <message>
        <source>The board. Click its surface to scroll it at once.</source>
        <extracomment>The description of the board&apos;s frame, which is named by its caption.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>ばんめんです。ひょうめんを クリックすると、すぐに 1 ぎょう ながれおちます。</translation>
    </message>
    <message>
        <source>Tick bar</source>
        <extracomment>The bar of seven segments that counts the clock&apos;s ticks down to the next scroll; read as a progress bar.</extracomment>
        <translation>ティックバー</translation>
    </message>
    <message>
        <source>One segment goes at every tick of the clock; the board scrolls when all are gone.</source>
        <extracomment>The description of the tick bar.</extracomment>
        <translatorcomment>Heard only, never shown: in kana with spaces between the words, so that every speech synthesizer reads it, espeak-ng too, which has no readings of kanji.</translatorcomment>
        <translation>とけいが きざむ たびに くかくが ひとつ きえ、すべて きえると ばんめんが 1 ぎょう ながれおちます。</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <extracomment>Said after every move or scroll: the caption now under the cursor (%1) and the score (%2), e.g. &quot;-1, score 1504&quot;. Said often: keep it short.</extracomment>
        <translation>%1、スコア %2</translation>
    </message>
</context>
<context>
    <name>WebHelper</name>
    <message>
        <source>needs --guide-page=ADDRESS and --site-root=ADDRESS</source>
        <extracomment>The web window&apos;s helper was started without the two addresses it shows; the game always gives them.</extracomment>
        <translation>--guide-page=アドレス と --site-root=アドレス が必要です</translation>
    </message>
</context>
<context>
    <name>tavrilo::StoppedPageNote</name>
    <message>
        <source>This page was stopped: it took more of the computer than the web window allows, or its browser gave up on it.

To load the page again, click “%1” in the game&apos;s window.</source>
        <extracomment>Shown in the web window in place of a page that was stopped. %1 is the game&apos;s own &quot;WEB&quot; link, which stays as it is; put it in your language&apos;s quotation marks.</extracomment>
        <translation>このページは停止されました。Web ウィンドウが許す以上にコンピューターの資源を使ったか、ページのブラウザーが処理をあきらめました。

ページをもう一度読み込むには、ゲームのウィンドウで「%1」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>tavrilo::WebWindowLink</name>
    <message>
        <source>the web window cannot open: no %1 at %2 or %3</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, tavrilo-web) is in none of the places looked in (%2, a list, or %3).</extracomment>
        <translation>Web ウィンドウを開けません: %2 にも %3 にも %1 がありません</translation>
    </message>
    <message>
        <source>the web window cannot open: %1: %2</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, a path) cannot start, for the reason %2.</extracomment>
        <translation>Web ウィンドウを開けません: %1: %2</translation>
    </message>
    <message>
        <source>the web window&apos;s browser crashed; the game goes on</source>
        <extracomment>On the terminal: the web window is gone, and the game plays on.</extracomment>
        <translation>Web ウィンドウのブラウザーがクラッシュしました。ゲームは続きます</translation>
    </message>
    <message>
        <source>the web window&apos;s browser ended with status %1; the game goes on</source>
        <extracomment>On the terminal: the web window is gone with the exit status %1, and the game plays on.</extracomment>
        <translation>Web ウィンドウのブラウザーがステータス %1 で終了しました。ゲームは続きます</translation>
    </message>
</context>
</TS>
