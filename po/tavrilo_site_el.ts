<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>This is Tavrilo %1.</source>
        <extracomment>%1 is the game&apos;s version, such as 1.00.</extracomment>
        <translation>Αυτό είναι το Tavrilo %1.</translation>
    </message>
    <message>
        <source>Tavrilo comes to you under this licence: %1.</source>
        <extracomment>%1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...</extracomment>
        <translation>Το Tavrilo διατίθεται με αυτή την άδεια: %1.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Άδεια χρήσης</translation>
    </message>
    <message>
        <source>Reporting a fault</source>
        <translation>Αναφορά σφάλματος</translation>
    </message>
    <message>
        <source>Did the game do something it should not, or does a page read wrong? Tell its developers on the web, with what you did and what you saw:</source>
        <translation>Έκανε το παιχνίδι κάτι που δεν έπρεπε ή διαβάζεται λάθος κάποια σελίδα; Πείτε το στους δημιουργούς του στον ιστό, μαζί με ό,τι κάνατε και ό,τι είδατε:</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Συντελεστές</translation>
    </message>
    <message>
        <source>Tavrilo is made by %1, its pictures drawn by the game&apos;s own tools.</source>
        <extracomment>%1 names the game&apos;s makers.</extracomment>
        <translation>Δημιουργοί του Tavrilo: %1· τις εικόνες του τις σχεδιάζουν τα εργαλεία του ίδιου του παιχνιδιού.</translation>
    </message>
    <message>
        <source>The game is built with Qt; this window shows its pages with Qt WebEngine, which brings Chromium.</source>
        <translation>Το παιχνίδι είναι φτιαγμένο με Qt· αυτό το παράθυρο δείχνει τις σελίδες του με το Qt WebEngine, που φέρνει μαζί του το Chromium.</translation>
    </message>
    <message>
        <source>The words of the game and of these pages in other languages are by the game&apos;s translators.</source>
        <translation>Τα κείμενα του παιχνιδιού και αυτών των σελίδων σε άλλες γλώσσες είναι έργο των μεταφραστών του παιχνιδιού.</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The About page&apos;s title and its one top heading.</extracomment>
        <translation>Σχετικά με το Tavrilo</translation>
    </message>
</context>
<context>
    <name>GuidePage</name>
    <message>
        <source>Adds %1 to the score.</source>
        <extracomment>What a cell such as &quot;+15&quot; or &quot;T&quot; does: %1 is a number of points.</extracomment>
        <translation>Προσθέτει %1 στη βαθμολογία.</translation>
    </message>
    <message>
        <source>Takes %1 off the score.</source>
        <extracomment>What a cell such as &quot;-15&quot; or &quot;B&quot; does: %1 is a number of points.</extracomment>
        <translation>Αφαιρεί %1 από τη βαθμολογία.</translation>
    </message>
    <message>
        <source>Sets the score to %1.</source>
        <extracomment>What a &quot;Z&quot; cell does.</extracomment>
        <translation>Ορίζει τη βαθμολογία σε %1.</translation>
    </message>
    <message>
        <source>Ends the game at once and closes its windows.</source>
        <extracomment>What an &quot;End&quot; cell does.</extracomment>
        <translation>Τερματίζει αμέσως το παιχνίδι και κλείνει τα παράθυρά του.</translation>
    </message>
    <message>
        <source>The cells and what they do to the score</source>
        <extracomment>The caption of the guide&apos;s table of cells.</extracomment>
        <translation>Τα κελιά και τι κάνουν στη βαθμολογία</translation>
    </message>
    <message>
        <source>Cell</source>
        <extracomment>The heading of the table&apos;s column of cells.</extracomment>
        <translation>Κελί</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The heading of the table&apos;s column of effects.</extracomment>
        <translation>Τι κάνει</translation>
    </message>
    <message>
        <source>The board and the score</source>
        <translation>Το ταμπλό και η βαθμολογία</translation>
    </message>
    <message>
        <source>The board is a table of %1 columns and %2 rows of cells that scrolls down one row at a time. Your cursor is the blue cell on the bottom row.</source>
        <translation>Το ταμπλό είναι ένας πίνακας κελιών με %1 στήλες και %2 σειρές, που κατεβαίνει μία σειρά κάθε φορά. Ο δρομέας σας είναι το μπλε κελί στην κάτω σειρά.</translation>
    </message>
    <message>
        <source>Every cell your cursor enters, and every cell a scroll brings under it, counts: it changes the score, which starts at %1. The score has no floor and no goal: play for as long as you like, and steer clear of “%2” and “%3”.</source>
        <translation>Κάθε κελί στο οποίο μπαίνει ο δρομέας, και κάθε κελί που φέρνει από κάτω του το κατέβασμα του ταμπλό, μετράει: αλλάζει τη βαθμολογία, που ξεκινά από %1. Η βαθμολογία δεν έχει κατώτατο όριο ούτε στόχο: παίξτε όσο θέλετε, και κρατηθείτε μακριά από τα «%2» και «%3».</translation>
    </message>
    <message>
        <source>What the cells do</source>
        <translation>Τι κάνουν τα κελιά</translation>
    </message>
    <message>
        <source>The cursor and the first click</source>
        <translation>Ο δρομέας και το πρώτο κλικ</translation>
    </message>
    <message>
        <source>Nothing moves until you click a cell of the bottom row. That cell turns blue and becomes your cursor, it counts at once, and the clock starts.</source>
        <translation>Τίποτα δεν κινείται μέχρι να κάνετε κλικ σε ένα κελί της κάτω σειράς. Εκείνο το κελί βάφεται μπλε και γίνεται ο δρομέας σας, μετράει αμέσως, και το ρολόι ξεκινά.</translation>
    </message>
    <message>
        <source>A click on another bottom cell later in the game moves the cursor there without counting it: the blue stays where it was until the next scroll, which highlights the new column and counts its cell.</source>
        <translation>Αργότερα στο παιχνίδι, ένα κλικ σε άλλο κελί της κάτω σειράς μεταφέρει εκεί τον δρομέα χωρίς να το μετρήσει: το μπλε μένει εκεί που ήταν ως το επόμενο κατέβασμα, που επισημαίνει τη νέα στήλη και μετράει το κελί της.</translation>
    </message>
    <message>
        <source>Two quick clicks make a double click, which counts as one click.</source>
        <translation>Δύο γρήγορα κλικ κάνουν ένα διπλό κλικ, που μετράει ως ένα κλικ.</translation>
    </message>
    <message>
        <source>The arrow keys</source>
        <translation>Τα πλήκτρα βέλους</translation>
    </message>
    <message>
        <source>The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The row wraps around: Right from the last column brings the cursor to the first, and Left from the first column to the last.</source>
        <translation>Τα πλήκτρα αριστερού και δεξιού βέλους μετακινούν τον δρομέα κατά μία στήλη, και το κελί στο οποίο μπαίνει μετράει. Η σειρά κάνει κύκλο: με το δεξί βέλος από την τελευταία στήλη ο δρομέας πηγαίνει στην πρώτη, και με το αριστερό από την πρώτη στήλη στην τελευταία.</translation>
    </message>
    <message>
        <source>The keys reach the game while its window is the active one.</source>
        <translation>Τα πλήκτρα φτάνουν στο παιχνίδι όσο το παράθυρό του είναι το ενεργό.</translation>
    </message>
    <message>
        <source>The scroll and the tick bar</source>
        <translation>Το κατέβασμα και η μπάρα χρόνου</translation>
    </message>
    <message>
        <source>Every %1 ticks of the game&apos;s clock the board scrolls: every row moves down one, a new row comes in at the top, the cell that lands under your cursor counts, and the level numbers at the left go up by one.</source>
        <translation>Κάθε %1 χτύπους του ρολογιού του παιχνιδιού το ταμπλό κατεβαίνει: κάθε σειρά κατεβαίνει κατά μία θέση, μια νέα σειρά μπαίνει από πάνω, το κελί που έρχεται κάτω από τον δρομέα σας μετράει, και οι αριθμοί επιπέδου αριστερά ανεβαίνουν κατά ένα.</translation>
    </message>
    <message>
        <source>The tick bar, the red bar below the board, counts down to the next scroll: one of its pieces goes at every tick, and it fills again at the scroll.</source>
        <translation>Η μπάρα χρόνου, η κόκκινη μπάρα κάτω από το ταμπλό, μετράει αντίστροφα ως το επόμενο κατέβασμα: με κάθε χτύπο χάνεται ένα από τα τμήματά της, και στο κατέβασμα γεμίζει ξανά.</translation>
    </message>
    <message>
        <source>At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. During play the window&apos;s title shows the tick in milliseconds.</source>
        <translation>Στην αρχή το ρολόι χτυπά κάθε %1 χιλιοστά του δευτερολέπτου, και το ταμπλό κατεβαίνει κάθε %2 δευτερόλεπτα. Κατά το παιχνίδι, ο τίτλος του παραθύρου δείχνει το διάστημα του χτύπου σε χιλιοστά του δευτερολέπτου.</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame</source>
        <translation>Κλικ στο πλαίσιο του ταμπλό</translation>
    </message>
    <message>
        <source>A click on the board&apos;s frame, the box around the board off its cells, brings the next row down at once. The clock and the tick bar go on as they were.</source>
        <translation>Ένα κλικ στο πλαίσιο του ταμπλό, στο κουτί γύρω από το ταμπλό έξω από τα κελιά του, κατεβάζει αμέσως την επόμενη σειρά. Το ρολόι και η μπάρα χρόνου συνεχίζουν όπως πριν.</translation>
    </message>
    <message>
        <source>Higher scores</source>
        <translation>Υψηλότερες βαθμολογίες</translation>
    </message>
    <message>
        <source>Above %1 points the pace swings: the clock speeds up to a tick every %2 milliseconds and slows down again to one every %3 milliseconds, over and over.</source>
        <translation>Πάνω από %1 πόντους ο ρυθμός ταλαντεύεται: το ρολόι επιταχύνει ως έναν χτύπο κάθε %2 χιλιοστά του δευτερολέπτου και επιβραδύνει ξανά ως έναν κάθε %3 χιλιοστά του δευτερολέπτου, ξανά και ξανά.</translation>
    </message>
    <message>
        <source>Rows that come in while the score is above %1 are harsher: they carry more “%2” and “%3” cells. From the first such row on, the board&apos;s frame shows “%4”.</source>
        <translation>Οι σειρές που μπαίνουν όσο η βαθμολογία είναι πάνω από %1 είναι σκληρότερες: έχουν περισσότερα κελιά «%2» και «%3». Από την πρώτη τέτοια σειρά και μετά, το πλαίσιο του ταμπλό δείχνει «%4».</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>To quit, close the game&apos;s window. An “%1” cell also ends the game, at once and without a word.</source>
        <translation>Για να βγείτε, κλείστε το παράθυρο του παιχνιδιού. Ένα κελί «%1» τερματίζει επίσης το παιχνίδι, αμέσως και χωρίς προειδοποίηση.</translation>
    </message>
    <message>
        <source>This window stays open when the game&apos;s window closes; the game ends when its last window is closed. Nothing is kept between games: every game starts the same way.</source>
        <translation>Αυτό το παράθυρο μένει ανοιχτό όταν κλείνει το παράθυρο του παιχνιδιού· το παιχνίδι τελειώνει όταν κλείσει το τελευταίο του παράθυρο. Τίποτα δεν κρατιέται από παιχνίδι σε παιχνίδι: κάθε παιχνίδι αρχίζει με τον ίδιο τρόπο.</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Παιχνίδι με αναγνώστη οθόνης</translation>
    </message>
    <message>
        <source>The game can be followed by ear with a screen reader such as Orca. The focus sits on the bottom cell under the cursor, read as a button with the cell that comes next onto it.</source>
        <translation>Το παιχνίδι μπορεί να παρακολουθείται ακουστικά με έναν αναγνώστη οθόνης όπως το Orca. Η εστίαση βρίσκεται στο κάτω κελί κάτω από τον δρομέα, που διαβάζεται ως κουμπί μαζί με το κελί που θα κατέβει πάνω του στη συνέχεια.</translation>
    </message>
    <message>
        <source>Every scroll, and a click on the cell that has the focus, tells the caption now under the cursor and the score, wherever the focus is. When the board scrolls faster than that can be said, only the newest outcome is said.</source>
        <translation>Κάθε κατέβασμα, και κάθε κλικ στο κελί που έχει την εστίαση, ανακοινώνει την ετικέτα που βρίσκεται τώρα κάτω από τον δρομέα και τη βαθμολογία, όπου κι αν είναι η εστίαση. Όταν το ταμπλό κατεβαίνει πιο γρήγορα απ’ όσο προλαβαίνει να ειπωθεί αυτό, ανακοινώνεται μόνο το πιο πρόσφατο αποτέλεσμα.</translation>
    </message>
    <message>
        <source>Orca&apos;s status bar command (Insert and Enter on the number pad, twice) reads the score; the tick bar says its value when asked.</source>
        <translation>Η εντολή του Orca για τη γραμμή κατάστασης (Insert και Enter του αριθμητικού πληκτρολογίου, δύο φορές) διαβάζει τη βαθμολογία· η μπάρα χρόνου λέει την τιμή της όταν ερωτηθεί.</translation>
    </message>
    <message>
        <source>This guide is a document of headings, paragraphs and one table: a screen reader&apos;s keys for headings and tables move through it.</source>
        <translation>Αυτός ο οδηγός είναι ένα έγγραφο από επικεφαλίδες, παραγράφους και έναν πίνακα: τα πλήκτρα ενός αναγνώστη οθόνης για επικεφαλίδες και πίνακες σας οδηγούν μέσα σε αυτόν.</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Αυτό το παράθυρο</translation>
    </message>
    <message>
        <source>“%1” below the game&apos;s level column opens this guide, and “%2” at the lower left of this window the About page. This window plays no part in the game, which goes on while it is open.</source>
        <translation>Το «%1» κάτω από τη στήλη με τους αριθμούς επιπέδου ανοίγει αυτόν τον οδηγό, και το «%2» κάτω αριστερά σε αυτό το παράθυρο τη σελίδα «Σχετικά με το Tavrilo». Αυτό το παράθυρο δεν παίζει κανέναν ρόλο στο παιχνίδι, που συνεχίζεται όσο είναι ανοιχτό.</translation>
    </message>
    <message>
        <source>How to play Tavrilo</source>
        <extracomment>The guide page&apos;s title and its one top heading.</extracomment>
        <translation>Πώς παίζεται το Tavrilo</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>The game&apos;s pages</source>
        <extracomment>The links between the game&apos;s guide and its About page, for a screen reader&apos;s list of landmarks.</extracomment>
        <translation>Οι σελίδες του παιχνιδιού</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The link to the guide page.</extracomment>
        <translation>Πώς παίζεται</translation>
    </message>
    <message>
        <source>About Tavrilo</source>
        <extracomment>The link to the About page.</extracomment>
        <translation>Σχετικά με το Tavrilo</translation>
    </message>
</context>
</TS>
