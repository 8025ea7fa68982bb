<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &quot;%1&quot;: the game takes none</source>
        <extracomment>%1 is a word of the command line. Put it in your language&apos;s quotation marks.</extracomment>
        <translation>απρόσμενο όρισμα «%1»: το παιχνίδι δεν δέχεται ορίσματα</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <extracomment>%1 is an option of Qt&apos;s that ended the command line without its value.</extracomment>
        <translation>η επιλογή «%1» απαιτεί τιμή</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 is a word of the command line.</extracomment>
        <translation>άγνωστη επιλογή «%1»</translation>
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
        <translation>Χρήση: tavrilo [ΕΠΙΛΟΓΗ]...
Tavrilo, ένα μικρό παιχνίδι λογικής με κελιά τιμών που κατεβαίνουν.

Κάντε κλικ σε ένα κελί της κάτω σειράς για να ξεκινήσετε. Τα βέλη αριστερά
και δεξιά μετακινούν τον μπλε δρομέα, και κάθε κελί που συναντά αλλάζει τη
βαθμολογία. Κλείστε το παράθυρο για έξοδο. Η σελίδα εγχειριδίου tavrilo(6),
μόνο στα αγγλικά, περιγράφει όλο το παιχνίδι.

  -h, --help     εμφάνιση αυτής της βοήθειας και έξοδος
  -v, --version  εμφάνιση της έκδοσης και έξοδος

Λειτουργούν και οι επιλογές κάθε προγράμματος Qt, ανάμεσά τους
-platform ΟΝΟΜΑ, -display ΟΘΟΝΗ και -style ΣΤΥΛ.
</translation>
    </message>
    <message>
        <source>%1: %2 (tavrilo --help lists the options)
</source>
        <extracomment>A refused command line: the program&apos;s name (%1) and what is wrong with it (%2). &quot;%1: &quot; is how every message of the game on the terminal begins, in every language.</extracomment>
        <translation>%1: %2 (το tavrilo --help δίνει τις επιλογές)
</translation>
    </message>
    <message>
        <source>cannot write the answer</source>
        <extracomment>--help or --version could not write its answer on the standard output.</extracomment>
        <translation>δεν είναι δυνατή η εγγραφή της απάντησης</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>there is no window system platform &quot;%1&quot;; there are: %2</source>
        <extracomment>The game or its web window cannot start: the window system platform asked for (%1) does not exist; %2 lists those that do.</extracomment>
        <translation>δεν υπάρχει πλατφόρμα συστήματος παραθύρων «%1»· υπάρχουν: %2</translation>
    </message>
    <message>
        <source>cannot start the window system platform &quot;%1&quot;</source>
        <extracomment>The game or its web window cannot start: the window system platform %1 failed.</extracomment>
        <translation>δεν είναι δυνατή η εκκίνηση της πλατφόρμας συστήματος παραθύρων «%1»</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>The game or its web window cannot start: the display %1 (such as &quot;:0&quot;) cannot be opened.</extracomment>
        <translation>δεν είναι δυνατό το άνοιγμα της οθόνης %1</translation>
    </message>
    <message>
        <source>cannot open a display: %1 is not set</source>
        <extracomment>The game or its web window cannot start: no display is given, as the environment variable %1 (DISPLAY or WAYLAND_DISPLAY) is not set.</extracomment>
        <translation>δεν είναι δυνατό το άνοιγμα οθόνης: η μεταβλητή %1 δεν έχει οριστεί</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>Where a cell of the board sits; rows count from the bottom row, both from 1.</extracomment>
        <translation>Σειρά %1, στήλη %2</translation>
    </message>
    <message>
        <source>Level number %1 from the top</source>
        <extracomment>One of the five level numbers beside the board, counted from the top, from 1.</extracomment>
        <translation>Αριθμός επιπέδου %1 από πάνω</translation>
    </message>
    <message>
        <source>Tick bar segment %1</source>
        <extracomment>One of the seven segments of the tick bar, from 1.</extracomment>
        <translation>Μπάρα χρόνου, τμήμα %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score above the board; its digits follow as &quot;Score: 1000&quot;.</extracomment>
        <translation>Βαθμολογία</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A control&apos;s place (%1, e.g. &quot;Row 1, column 3&quot;) and what it shows (%2, e.g. &quot;+5&quot; or &quot;1000&quot;).</extracomment>
        <translatorcomment>The same in Greek: a place, a colon and what it shows.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <extracomment>Said after the cursor&apos;s cell: the caption (%1) of the cell above it, which the next scroll brings down.</extracomment>
        <translation>επόμενο: %1</translation>
    </message>
    <message>
        <source>Rows count from the bottom row, where the cursor moves.</source>
        <extracomment>The description of every cell above the bottom row.</extracomment>
        <translation>Οι σειρές μετριούνται από την κάτω σειρά, όπου κινείται ο δρομέας.</translation>
    </message>
    <message>
        <source>Opens the web window.</source>
        <extracomment>The description of the &quot;WEB&quot; label.</extracomment>
        <translation>Ανοίγει το παράθυρο ιστού.</translation>
    </message>
    <message>
        <source>The board. Click its surface to scroll it at once.</source>
        <extracomment>The description of the board&apos;s frame, which is named by its caption.</extracomment>
        <translation>Το ταμπλό. Κάντε κλικ στην επιφάνειά του για να κατέβει αμέσως.</translation>
    </message>
    <message>
        <source>Tick bar</source>
        <extracomment>The bar of seven segments that counts the clock&apos;s ticks down to the next scroll; read as a progress bar.</extracomment>
        <translation>Μπάρα χρόνου</translation>
    </message>
    <message>
        <source>One segment goes at every tick of the clock; the board scrolls when all are gone.</source>
        <extracomment>The description of the tick bar.</extracomment>
        <translation>Με κάθε χτύπο του ρολογιού χάνεται ένα τμήμα· όταν χαθούν όλα, το ταμπλό κατεβαίνει.</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <extracomment>Said after every move or scroll: the caption now under the cursor (%1) and the score (%2), e.g. &quot;-1, score 1504&quot;. Said often: keep it short.</extracomment>
        <translation>%1, βαθμολογία %2</translation>
    </message>
</context>
<context>
    <name>WebHelper</name>
    <message>
        <source>needs --guide-page=ADDRESS and --site-root=ADDRESS</source>
        <extracomment>The web window&apos;s helper was started without the two addresses it shows; the game always gives them.</extracomment>
        <translation>χρειάζεται --guide-page=ΔΙΕΥΘΥΝΣΗ και --site-root=ΔΙΕΥΘΥΝΣΗ</translation>
    </message>
</context>
<context>
    <name>tavrilo::StoppedPageNote</name>
    <message>
        <source>This page was stopped: it took more of the computer than the web window allows, or its browser gave up on it.

To load the page again, click “%1” in the game&apos;s window.</source>
        <extracomment>Shown in the web window in place of a page that was stopped. %1 is the game&apos;s own &quot;WEB&quot; link, which stays as it is; put it in your language&apos;s quotation marks.</extracomment>
        <translation>Η σελίδα αυτή σταμάτησε: ζητούσε από τον υπολογιστή περισσότερα απ’ όσα επιτρέπει το παράθυρο ιστού, ή ο περιηγητής της την εγκατέλειψε.

Για να φορτώσετε ξανά τη σελίδα, κάντε κλικ στο «%1» στο παράθυρο του παιχνιδιού.</translation>
    </message>
</context>
<context>
    <name>tavrilo::WebWindowLink</name>
    <message>
        <source>the web window cannot open: no %1 at %2 or %3</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, tavrilo-web) is in none of the places looked in (%2, a list, or %3).</extracomment>
        <translation>το παράθυρο ιστού δεν μπορεί να ανοίξει: δεν υπάρχει %1 ούτε στο %2 ούτε στο %3</translation>
    </message>
    <message>
        <source>the web window cannot open: %1: %2</source>
        <extracomment>On the terminal: the web window&apos;s helper program (%1, a path) cannot start, for the reason %2.</extracomment>
        <translation>το παράθυρο ιστού δεν μπορεί να ανοίξει: %1: %2</translation>
    </message>
    <message>
        <source>the web window&apos;s browser crashed; the game goes on</source>
        <extracomment>On the terminal: the web window is gone, and the game plays on.</extracomment>
        <translation>ο περιηγητής του παραθύρου ιστού κατέρρευσε· το παιχνίδι συνεχίζεται</translation>
    </message>
    <message>
        <source>the web window&apos;s browser ended with status %1; the game goes on</source>
        <extracomment>On the terminal: the web window is gone with the exit status %1, and the game plays on.</extracomment>
        <translation>ο περιηγητής του παραθύρου ιστού τερμάτισε με κατάσταση %1· το παιχνίδι συνεχίζεται</translation>
    </message>
</context>
</TS>
