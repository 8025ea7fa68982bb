<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>هذا هو Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>يصلك Tavrilo بموجب هذا الترخيص: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>الإبلاغ عن خلل</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>هل فعلت اللعبة شيئًا ما كان ينبغي أن تفعله، أو هل تُقرأ صفحة ما بشكل خاطئ؟ أخبر مطوّريها على الويب بما فعلته وما رأيته:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>الشكر والتقدير</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo من صنع %1، وترسم صورَه أدواتُ اللعبة نفسها.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>بُنيت اللعبة بـQt؛ وتعرض هذه النافذة صفحاتها بـQt WebEngine الذي يأتي معه Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>نصوص اللعبة وهذه الصفحات باللغات الأخرى من عمل مترجمي اللعبة.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>عن Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>تضيف %1 إلى النتيجة.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>تطرح %1 من النتيجة.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>تجعل النتيجة %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>تُنهي اللعبة فورًا وتغلق نوافذها.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>الخانات وما تفعله بالنتيجة</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>الخانة</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>ما تفعله</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>اللوحة والنتيجة</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>اللوحة جدول من الخانات فيه %1 أعمدة و%2 صفوف، ينزل صفًّا واحدًا في كل مرة. مؤشرك هو الخانة الزرقاء في الصف السفلي.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>كل خانة يدخلها مؤشرك، وكل خانة يأتي بها نزول اللوحة تحته، تُحتسب: فهي تغيّر النتيجة التي تبدأ من %1. ليس للنتيجة حدّ أدنى ولا هدف: العب ما شئت، وابتعد عن «%2» و«%3».</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>ما تفعله الخانات</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>المؤشر والنقرة الأولى</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>لا يتحرك شيء حتى تنقر خانة في الصف السفلي. تصبح تلك الخانة زرقاء وتصير مؤشرك، وتُحتسب فورًا، وتبدأ الساعة.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>النقر لاحقًا في اللعبة على خانة سفلية أخرى ينقل المؤشر إليها دون أن تُحتسب: يبقى اللون الأزرق حيث كان حتى النزول التالي، الذي يُبرز العمود الجديد ويحتسب خانته.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>نقرتان سريعتان تصنعان نقرة مزدوجة، وتُحتسب نقرةً واحدة.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>يحرّك مفتاحا السهمين الأيسر والأيمن المؤشر عمودًا واحدًا، وتُحتسب الخانة التي يدخلها. الصف يلتف على نفسه: السهم الأيمن من العمود الأخير يأتي بالمؤشر إلى الأول، والسهم الأيسر من العمود الأول إلى الأخير.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>تصل المفاتيح إلى اللعبة ما دامت نافذتها هي النافذة النشطة.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>نزول اللوحة وشريط النبضات</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>كل %1 نبضات من ساعة اللعبة تنزل اللوحة: ينزل كل صف صفًّا واحدًا، ويدخل صف جديد من الأعلى، وتُحتسب الخانة التي تستقر تحت مؤشرك، وتزيد أرقام المستوى على اليسار واحدًا.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>شريط النبضات، وهو الشريط الأحمر أسفل اللوحة، يعدّ تنازليًا حتى النزول التالي: يختفي أحد أجزائه مع كل نبضة، ويمتلئ من جديد عند النزول.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>في البداية تنبض الساعة كل %1 ميلي ثانية، وتنزل اللوحة كل %2 ثوانٍ. وفي أثناء اللعب يعرض عنوان النافذة مدة النبضة بالميلي ثانية.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>النقر على إطار اللوحة</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>النقر على إطار اللوحة، أي الإطار المحيط باللوحة خارج خاناتها، يُنزل الصف التالي فورًا. وتستمر الساعة وشريط النبضات كما كانا.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>النتائج الأعلى</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>فوق %1 نقطة يتأرجح الإيقاع: تتسارع الساعة حتى نبضة كل %2 ميلي ثانية ثم تتباطأ من جديد حتى نبضة كل %3 ميلي ثانية، مرة بعد مرة.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>الصفوف التي تدخل والنتيجة فوق %1 أقسى: فيها خانات «%2» و«%3» أكثر. ومنذ أول صف من هذه الصفوف يعرض إطار اللوحة «%4».</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>الخروج</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>للخروج، أغلق نافذة اللعبة. وخانة «%1» أيضًا تُنهي اللعبة فورًا ودون أي تنبيه.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>تبقى هذه النافذة مفتوحة حين تُغلق نافذة اللعبة؛ وتنتهي اللعبة حين تُغلق آخر نوافذها. لا يُحفظ شيء بين لعبة وأخرى: كل لعبة تبدأ بالطريقة نفسها.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>اللعب بقارئ الشاشة</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>يمكن متابعة اللعبة بالسمع باستخدام قارئ شاشة مثل Orca. يقع التركيز على الخانة السفلية تحت المؤشر، وتُقرأ على أنها زر، مع الخانة التي ستنزل إليها بعدها.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>كل نزول، وكل نقرة على الخانة التي عليها التركيز، يُعلن التسمية التي صارت تحت المؤشر والنتيجة، أينما كان التركيز. وحين تنزل اللوحة أسرع مما يمكن قوله، لا يُعلَن إلا أحدث ما جرى.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>أمر Orca لشريط الحالة (Insert مع Enter في لوحة الأرقام، مرتين) يقرأ النتيجة؛ ويقول شريط النبضات قيمته حين يُسأل.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>هذا الدليل مستند من عناوين وفقرات وجدول واحد: مفاتيح قارئ الشاشة للعناوين والجداول تتنقل فيه.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>هذه النافذة</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>«%1» تحت عمود أرقام المستوى في اللعبة يفتح هذا الدليل، و«%2» في أسفل يسار هذه النافذة يفتح صفحة «عن Tavrilo». لا دور لهذه النافذة في اللعبة، التي تستمر ما دامت مفتوحة.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>كيف تلعب Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>صفحات اللعبة</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>كيف تلعب</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>عن Tavrilo</translation>
    </message>
</context>
</TS>
