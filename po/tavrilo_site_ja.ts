<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>これは Tavrilo %1 です。</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo は次のライセンスで提供されています：%1。</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>不具合の報告</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>ゲームが本来しないはずのことをしましたか？　ページの文章がおかしいところはありますか？ 何をして何が見えたかを添えて、Web 上で開発者に知らせてください：</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo は %1 が作っています。画像はゲーム自身のツールで描かれています。</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>このゲームは Qt で作られています。このウィンドウは Chromium を含む Qt WebEngine でページを表示しています。</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>ゲームとこれらのページの各国語の文章は、ゲームの翻訳者によるものです。</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Tavrilo について</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>スコアに %1 を足します。</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>スコアから %1 を引きます。</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>スコアを %1 にします。</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>すぐにゲームを終了し、そのウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>マスとスコアへの効果</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>マス</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>効果</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>盤面とスコア</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>盤面は %1 列 × %2 行のマスでできた表で、1 行ずつ下へ流れ落ちます。カーソルは一番下の行にある青いマスです。</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>カーソルが入ったマスと、盤面が流れ落ちてカーソルの下に来たマスは、すべて効果を発揮します。つまりスコアが変わります。スコアは %1 から始まります。スコアに下限もゴールもありません。好きなだけ遊べますが、「%2」と「%3」には近づかないようにしましょう。</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>マスの効果</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>カーソルと最初のクリック</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>一番下の行のマスをクリックするまで、何も動きません。クリックしたマスは青くなってカーソルになり、すぐに効果を発揮し、時計が動き始めます。</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>その後のゲーム中に一番下の行の別のマスをクリックすると、カーソルはそこへ移りますが、そのマスの効果は発揮されません。青い表示は次に盤面が流れ落ちるまで元の場所に残り、そのとき新しい列が強調表示され、そのマスの効果が発揮されます。</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>すばやく 2 回クリックするとダブルクリックになり、1 回のクリックとして数えられます。</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>左右の矢印キーでカーソルが 1 列動き、入ったマスが効果を発揮します。行の端はつながっています。最後の列で右へ動かすとカーソルは最初の列へ、最初の列で左へ動かすと最後の列へ移ります。</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>キー入力は、ゲームのウィンドウがアクティブな間だけゲームに届きます。</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>盤面の流れ落ちとティックバー</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>ゲームの時計が %1 回ティックを刻むごとに、盤面が流れ落ちます。すべての行が 1 行下がり、一番上に新しい行が入り、カーソルの下に来たマスが効果を発揮し、左側のレベルの数字が 1 つ増えます。</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>ティックバーは盤面の下にある赤いバーで、次に盤面が流れ落ちるまでを数えます。ティックごとに区画が 1 つ消え、盤面が流れ落ちると再び満たされます。</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>最初、時計は %1 ミリ秒ごとにティックを刻み、盤面は %2 秒ごとに流れ落ちます。プレイ中はウィンドウのタイトルにティックの間隔がミリ秒で表示されます。</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>盤面の枠のクリック</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>盤面の枠（盤面を囲む、マスの外側の部分）をクリックすると、次の行がすぐに流れ落ちます。時計とティックバーはそのまま動き続けます。</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>スコアが高くなると</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>%1 点を超えると、テンポが揺れ動きます。時計は %2 ミリ秒ごとのティックまで速くなり、再び %3 ミリ秒ごとのティックまで遅くなることを繰り返します。</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>スコアが %1 を超えている間に入ってくる行は厳しくなり、「%2」と「%3」のマスが多くなります。そのような行が最初に入ったときから、盤面の枠に「%4」と表示されます。</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>終了するには、ゲームのウィンドウを閉じます。「%1」のマスも、すぐに何も言わずにゲームを終了させます。</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>ゲームのウィンドウが閉じても、このウィンドウは開いたままです。ゲームは最後のウィンドウが閉じられたときに終わります。ゲームとゲームの間で引き継がれるものは何もなく、毎回同じように始まります。</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>スクリーンリーダーで遊ぶ</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Orca などのスクリーンリーダーを使えば、ゲームを耳で追うことができます。フォーカスはカーソルの下にある一番下のマスにあり、ボタンとして、次にそこへ流れ落ちてくるマスとあわせて読み上げられます。</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>盤面が流れ落ちるたびと、フォーカスのあるマスをクリックしたときに、今カーソルの下にあるマスの表示とスコアが、フォーカスの場所にかかわらず読み上げられます。読み上げが追いつかないほど速く盤面が流れ落ちるときは、最新の結果だけが読み上げられます。</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orca のステータスバーを読むコマンド（Insert＋テンキーの Enter を 2 回）でスコアが読み上げられます。ティックバーは、問い合わせるとその値を答えます。</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>このガイドは見出し、段落、1 つの表でできた文書です。スクリーンリーダーの見出しや表のためのキーで移動できます。</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>このウィンドウ</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>ゲームのレベルの列の下にある「%1」でこのガイドが、このウィンドウの左下にある「%2」で「Tavrilo について」のページが開きます。このウィンドウはゲームには関わらず、開いている間もゲームは続きます。</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Tavrilo の遊び方</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>ゲームのページ</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Tavrilo について</translation>
    </message>
</context>
</TS>
