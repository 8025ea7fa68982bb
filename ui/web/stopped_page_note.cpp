#include "ui/web/stopped_page_note.h"

namespace tavrilo {

namespace {

constexpr int kMarginPx = 24;

}  // namespace

StoppedPageNote::StoppedPageNote(QWidget* parent) : QLabel(Words(), parent) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setMargin(kMarginPx);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setForegroundRole(QPalette::WindowText);
}

QString StoppedPageNote::Words() {
  return QStringLiteral(
      "This page was stopped: it took more of the computer than the web window allows, "
      "or its browser gave up on it.\n\n"
      "To load the page again, click \u201cWEB\u201d in the game's window.");
}

}  // namespace tavrilo
