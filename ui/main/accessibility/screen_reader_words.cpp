#include "screen_reader_words.h"

#include <QCoreApplication>

namespace tavrilo::screen_reader_words {

namespace {

// The context a translator finds these words under. The game's own words
// (captions, the score's digits) come in through arguments and stay as
// they are.
class ScreenReaderText {
  Q_DECLARE_TR_FUNCTIONS(ScreenReader)
};

}  // namespace

QString CellPlace(int row, int column) {
  //: Where a cell of the board sits; rows count from the bottom row, both from 1.
  return ScreenReaderText::tr("Row %1, column %2").arg(row).arg(column);
}

QString LevelNumberPlace(int fromTheTop) {
  //: One of the five level numbers beside the board, counted from the top, from 1.
  return ScreenReaderText::tr("Level number %1 from the top").arg(fromTheTop);
}

QString TickSegmentPlace(int segment) {
  //: One of the seven segments of the tick bar, from 1.
  return ScreenReaderText::tr("Tick bar segment %1").arg(segment);
}

QString ScorePlace() {
  //: The score above the board; its digits follow as "Score: 1000".
  return ScreenReaderText::tr("Score");
}

QString PlaceAndCaption(const QString& place, const QString& caption) {
  //: A control's place (%1, e.g. "Row 1, column 3") and what it shows (%2, e.g. "+5" or "1000").
  return ScreenReaderText::tr("%1: %2").arg(place, caption);
}

QString NextCell(const QString& captionAbove) {
  //: Said after the cursor's cell: the caption (%1) of the cell above it, which the next scroll brings down.
  return ScreenReaderText::tr("next: %1").arg(captionAbove);
}

QString UpperCellHelp() {
  //: The description of every cell above the bottom row.
  return ScreenReaderText::tr("Rows count from the bottom row, where the cursor moves.");
}

QString WebLinkHelp() {
  //: The description of the "WEB" label.
  return ScreenReaderText::tr("Opens the web window.");
}

QString BoardHelp() {
  //: The description of the board's frame, which is named by its caption.
  return ScreenReaderText::tr("The board. Click its surface to scroll it at once.");
}

QString TickBarName() {
  //: The bar of seven segments that counts the clock's ticks down to the next scroll; read as a progress bar.
  return ScreenReaderText::tr("Tick bar");
}

QString TickBarHelp() {
  //: The description of the tick bar.
  return ScreenReaderText::tr(
      "One segment goes at every tick of the clock; the board scrolls when all are gone.");
}

QString Outcome(const QString& cursorCaption, const QString& score) {
  //: Said after every move or scroll: the caption now under the cursor (%1) and the score (%2), e.g. "-1,
  //: score 1504". Said often: keep it short.
  return ScreenReaderText::tr("%1, score %2").arg(cursorCaption, score);
}

QString ShortOutcome(const QString& cursorCaption) { return cursorCaption; }

}  // namespace tavrilo::screen_reader_words
