<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Bu, Tavrilo&apos;nun %1 sürümüdür.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Tavrilo size şu lisansla sunulur: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Hata bildirme</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Oyun yapmaması gereken bir şey mi yaptı, ya da bir sayfa yanlış mı okunuyor? Ne yaptığınızı ve ne gördüğünüzü yazarak oyunun geliştiricilerine web üzerinden bildirin:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Emeği geçenler</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Tavrilo, %1 tarafından yapılmaktadır; resimlerini oyunun kendi araçları çizer.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Oyun Qt ile yapılmıştır; bu pencere, sayfalarını Chromium&apos;u da getiren Qt WebEngine ile gösterir.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Oyunun ve bu sayfaların başka dillerdeki metinleri oyunun çevirmenlerine aittir.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Tavrilo Hakkında</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Puana %1 ekler.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Puandan %1 çıkarır.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Puanı %1 yapar.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Oyunu hemen bitirir ve pencerelerini kapatır.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Hücreler ve puana etkileri</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Hücre</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Etkisi</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Oyun tahtası ve puan</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Oyun tahtası, %1 sütun ve %2 satırlık bir hücre tablosudur ve her seferinde bir satır aşağı kayar. İmleciniz, alt satırdaki mavi hücredir.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>İmlecinizin girdiği her hücre ve tahtanın kaymasıyla imlecin altına gelen her hücre sayılır: puanı değiştirir; puan %1 ile başlar. Puanın ne alt sınırı ne de hedefi vardır: istediğiniz kadar oynayın ve “%2” ile “%3” hücrelerinden uzak durun.</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Hücreler ne yapar</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>İmleç ve ilk tıklama</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Alt satırdaki bir hücreye tıklayana kadar hiçbir şey kıpırdamaz. O hücre maviye döner ve imleciniz olur, hemen sayılır ve saat çalışmaya başlar.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Oyunun ilerleyen anlarında alt satırdaki başka bir hücreye tıklamak, imleci oraya taşır ama o hücreyi saymaz: mavi, bir sonraki kaymaya kadar yerinde kalır; kayma yeni sütunu vurgular ve onun hücresini sayar.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>İki hızlı tıklama bir çift tıklama olur ve tek tıklama sayılır.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Ok tuşları</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Sol ve sağ ok tuşları imleci bir sütun kaydırır ve imlecin girdiği hücre sayılır. Satırın sonu başına bağlanır: son sütundan sağa basınca imleç ilk sütuna, ilk sütundan sola basınca son sütuna gelir.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Tuşlar, oyunun penceresi etkin pencere olduğu sürece oyuna ulaşır.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Kayma ve tempo çubuğu</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Oyun saati her %1 kez tıkırdadığında tahta kayar: her satır bir aşağı iner, en üstten yeni bir satır girer, imlecinizin altına gelen hücre sayılır ve soldaki seviye numaraları bir artar.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Tempo çubuğu, tahtanın altındaki kırmızı çubuk, bir sonraki kaymaya kadar geri sayar: her tıkırtıda bölümlerinden biri kaybolur ve kaymada yeniden dolar.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Başta saat %1 milisaniyede bir tıkırdar, tahta da %2 saniyede bir kayar. Oyun sırasında pencerenin başlığı tıkırtı aralığını milisaniye olarak gösterir.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Tahtanın çerçevesine tıklamak</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Tahtanın çerçevesine, yani tahtanın çevresinde hücrelerin dışında kalan kutuya tıklamak, bir sonraki satırı hemen aşağı indirir. Saat ve tempo çubuğu oldukları gibi devam eder.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Daha yüksek puanlar</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>%1 puanın üzerinde tempo salınır: saat %2 milisaniyede bir tıkırtıya kadar hızlanır ve yeniden %3 milisaniyede bir tıkırtıya kadar yavaşlar, durmadan.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Puan %1 üzerindeyken gelen satırlar daha serttir: daha çok “%2” ve “%3” hücresi taşırlar. Böyle ilk satırdan itibaren tahtanın çerçevesinde “%4” görünür.</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Çıkmak için oyunun penceresini kapatın. Bir “%1” hücresi de oyunu hemen ve hiçbir uyarı vermeden bitirir.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Oyunun penceresi kapandığında bu pencere açık kalır; oyun, son penceresi kapatıldığında biter. Oyunlar arasında hiçbir şey saklanmaz: her oyun aynı şekilde başlar.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Ekran okuyucuyla oynamak</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Oyun, Orca gibi bir ekran okuyucuyla kulaktan izlenebilir. Odak, imlecin altındaki alt hücrededir; bu hücre, sıradaki üzerine inecek hücreyle birlikte bir düğme olarak okunur.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Her kayma ve odaktaki hücreye her tıklama, odak nerede olursa olsun, şimdi imlecin altında olan etiketi ve puanı söyler. Tahta, bunlar söylenebileceğinden daha hızlı kayarsa yalnızca en yeni sonuç söylenir.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Orca&apos;nın durum çubuğu komutu (Insert ve sayısal tuş takımındaki Enter, iki kez) puanı okur; tempo çubuğu sorulduğunda değerini söyler.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Bu rehber başlıklardan, paragraflardan ve bir tablodan oluşan bir belgedir: bir ekran okuyucunun başlık ve tablo tuşlarıyla içinde dolaşabilirsiniz.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Bu pencere</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>Oyunun seviye numaraları sütununun altındaki “%1” bu rehberi, bu pencerenin sol alt köşesindeki “%2” ise “Tavrilo Hakkında” sayfasını açar. Bu pencerenin oyunda bir rolü yoktur; oyun, pencere açıkken de sürer.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Tavrilo Nasıl Oynanır</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Oyunun sayfaları</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Nasıl oynanır</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Tavrilo Hakkında</translation>
    </message>
</context>
</TS>
