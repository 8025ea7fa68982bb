#include "screen_reader_words.h"

namespace tavrilo::screen_reader_words {

QString CellPlace(int row, int column) { return QStringLiteral("Row %1, column %2").arg(row).arg(column); }

QString LevelNumberPlace(int fromTheTop) {
  return QStringLiteral("Level number %1 from the top").arg(fromTheTop);
}

QString TickSegmentPlace(int segment) { return QStringLiteral("Tick bar segment %1").arg(segment); }

QString ScorePlace() { return QStringLiteral("Score"); }

QString PlaceAndCaption(const QString& place, const QString& caption) {
  return QStringLiteral("%1: %2").arg(place, caption);
}

QString NextCell(const QString& captionAbove) { return QStringLiteral("next: %1").arg(captionAbove); }

QString UpperCellHelp() { return QStringLiteral("Rows count from the bottom row, where the cursor moves."); }

QString WebLinkHelp() { return QStringLiteral("Opens the web window."); }

QString BoardHelp() { return QStringLiteral("The board. Click its surface to scroll it at once."); }

QString TickBarName() { return QStringLiteral("Tick bar"); }

QString TickBarHelp() {
  return QStringLiteral("One segment goes at every tick of the clock; the board scrolls when all are gone.");
}

QString Outcome(const QString& cursorCaption, const QString& score) {
  return QStringLiteral("%1, score %2").arg(cursorCaption, score);
}

QString ShortOutcome(const QString& cursorCaption) { return cursorCaption; }

}  // namespace tavrilo::screen_reader_words
