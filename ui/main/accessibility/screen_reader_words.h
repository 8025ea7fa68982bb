#pragma once

#include <QString>

// Everything the screen reader is given to say about the main window, in one
// place: names, descriptions and what a scroll or a click left behind.
namespace tavrilo::screen_reader_words {

// Where a control sits, as a person would say it.
QString CellPlace(int row, int column);    // "Row 1, column 3", rows and columns from 1
QString LevelNumberPlace(int fromTheTop);  // "Level number 2 from the top", from 1
QString TickSegmentPlace(int segment);     // "Tick bar segment 3", from 1
QString ScorePlace();                      // "Score"
// Joins a place and what it shows: "Row 1, column 3: +5".
QString PlaceAndCaption(const QString& place, const QString& caption);

// Descriptions: what the cell above a bottom cell brings down, and help.
QString NextCell(const QString& captionAbove);  // "next: End"
QString UpperCellHelp();
QString WebLinkHelp();
QString BoardHelp();

QString TickBarName();
QString TickBarHelp();

// An outcome as the screen reader speaks it: the caption now under the
// cursor and the score ("-1, score 1504"), or the caption alone at a pace
// too fast for both.
QString Outcome(const QString& cursorCaption, const QString& score);
QString ShortOutcome(const QString& cursorCaption);

}  // namespace tavrilo::screen_reader_words
