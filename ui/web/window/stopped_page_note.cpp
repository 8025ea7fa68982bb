#include "stopped_page_note.h"

namespace tavrilo {

namespace {

constexpr int kMarginPx = 24;
// The main window's link that opens this window, in the game's own words.
constexpr char kWebLinkCaption[] = "WEB";

}  // namespace

StoppedPageNote::StoppedPageNote(QWidget* parent) : QLabel(Words(), parent) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setMargin(kMarginPx);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setForegroundRole(QPalette::WindowText);
  // The window keeps its designed left-to-right layout in every language;
  // the note's sentences run the way their language is written.
  setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

QString StoppedPageNote::Words() {
  //: Shown in the web window in place of a page that was stopped. %1 is the game's own "WEB" link, which
  //: stays as it is; put it in your language's quotation marks.
  return tr("This page was stopped: it took more of the computer than the web window allows, "
            "or its browser gave up on it.\n\n"
            "To load the page again, click “%1” in the game's window.")
      .arg(QLatin1String(kWebLinkCaption));
}

}  // namespace tavrilo
