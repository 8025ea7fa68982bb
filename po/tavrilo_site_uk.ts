<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Це Tavrilo версії %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo поширюється на умовах цієї ліцензії: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Ліцензія</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Повідомити про помилку</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Гра зробила щось не те або сторінка читається погано? Напишіть про це її розробникам у мережі, зазначивши, що ви робили і що побачили:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Творці Tavrilo — %1; зображення для нього намальовано власними інструментами гри.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Гру створено за допомогою Qt; це вікно показує її сторінки за допомогою Qt WebEngine, до складу якого входить Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Тексти гри та цих сторінок іншими мовами написали перекладачі гри.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Про Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Додає %1 до рахунку.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Віднімає %1 від рахунку.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Скидає рахунок до %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Одразу завершує гру і закриває її вікна.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Клітинки та їхня дія на рахунок</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Клітинка</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Дія</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Ігрове поле і рахунок</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Ігрове поле — це таблиця клітинок із %1 стовпчиків і %2 рядів, що зсувається вниз на один ряд за раз. Ваш курсор — синя клітинка в нижньому ряду.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Кожна клітинка, на яку потрапляє курсор, і кожна клітинка, яку зсув поля приносить під нього, спрацьовує: вона змінює рахунок, що починається з %1. Рахунок не має ні нижньої межі, ні мети: грайте скільки завгодно і тримайтеся подалі від «%2» і «%3».</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Що роблять клітинки</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Курсор і перше клацання</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Ніщо не рухається, доки ви не клацнете клітинку нижнього ряду. Ця клітинка синіє і стає вашим курсором, одразу спрацьовує, і запускається годинник.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Якщо пізніше в грі клацнути на іншій клітинці нижнього ряду, курсор переміститься туди, але клітинка не спрацює: синій колір лишається на місці до наступного зсуву поля, який підсвічує новий стовпчик, і його клітинка спрацьовує.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Два швидкі клацання утворюють подвійне клацання, яке вважається одним клацанням.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Клавіші зі стрілками</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Клавіші зі стрілками ліворуч і праворуч зсувають курсор на один стовпчик, і клітинка, на яку він потрапляє, спрацьовує. Ряд замкнений у кільце: стрілка праворуч в останньому стовпчику переводить курсор у перший, а стрілка ліворуч у першому стовпчику — в останній.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Клавіші доходять до гри, поки її вікно активне.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Зсув поля і смуга тактів</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Кожні %1 тактів годинника гри поле зсувається: усі ряди опускаються на ряд нижче, згори з’являється новий ряд, клітинка, що опинилася під курсором, спрацьовує, а номери рівнів ліворуч збільшуються на одиницю.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Смуга тактів, червона смуга під полем, веде зворотний відлік до наступного зсуву: з кожним тактом зникає один її сегмент, а під час зсуву вона знову заповнюється.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Спочатку годинник відбиває такт кожні %1 мілісекунд, а поле зсувається кожні %2 секунди. Під час гри в заголовку вікна показано тривалість такту в мілісекундах.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Клацання на рамці поля</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Клацання на рамці поля, тобто на обрамленні навколо поля поза його клітинками, одразу зсуває вниз наступний ряд. Годинник і смуга тактів ідуть далі, як і раніше.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Високий рахунок</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Коли рахунок перевищує %1 очок, темп починає коливатися: годинник прискорюється до такту раз на %2 мілісекунд і знову сповільнюється до такту раз на %3 мілісекунд, і так знову й знову.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Ряди, що з’являються, поки рахунок перевищує %1, жорсткіші: у них більше клітинок «%2» і «%3». Починаючи з першого такого ряду, на рамці поля показано «%4».</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Вихід із гри</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Щоб вийти, закрийте вікно гри. Клітинка «%1» теж завершує гру — одразу і без попередження.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Це вікно лишається відкритим, коли закривається вікно гри; гра завершується, коли закрито її останнє вікно. Між іграми нічого не зберігається: кожна гра починається однаково.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Гра із засобом читання з екрана</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>За грою можна стежити на слух за допомогою засобу читання з екрана, наприклад Orca. Фокус перебуває на нижній клітинці під курсором, яка читається як кнопка разом із клітинкою, що опуститься на неї наступною.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Кожен зсув поля і кожне клацання на клітинці з фокусом повідомляють напис, що опинився під курсором, і рахунок, хоч би де був фокус. Якщо поле зсувається швидше, ніж це можна вимовити, повідомляється лише найновіший результат.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Команда Orca для читання рядка стану (Insert і Enter на цифровому блоці, двічі) читає рахунок; смуга тактів повідомляє своє значення на запит.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Цей посібник — документ із заголовків, абзаців і однієї таблиці: ним можна переходити клавішами засобу читання з екрана для заголовків і таблиць.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Це вікно</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>«%1» під стовпчиком номерів рівнів відкриває цей посібник, а «%2» у лівому нижньому куті цього вікна — сторінку «Про Tavrilo». Це вікно не бере участі в грі, яка триває, поки воно відкрите.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Як грати в Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Сторінки гри</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Про Tavrilo</translation>
    </message>
</context>
</TS>
