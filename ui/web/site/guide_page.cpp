#include "guide_page.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>

#include "game/board.h"
#include "game/cell_codes.h"
#include "game/clock.h"
#include "game/game.h"
#include "game/game_fields.h"
#include "site_page.h"
#include "site_words.h"

namespace tavrilo {

namespace {

constexpr int kMillisecondsPerSecond = 1000;

QString Number(qint64 number) { return QString::number(number); }
QString Caption(std::string_view caption) {
  return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
}

// Number cells by their value, the smallest first and the gains before the
// losses, then the letters in the order of the game's table.
bool ShownBefore(const CellCodeEntry* one, const CellCodeEntry* other) {
  const auto isNumber = [](const CellCodeEntry* entry) {
    return entry->caption.front() == '+' || entry->caption.front() == '-';
  };
  if (isNumber(one) != isNumber(other)) return isNumber(one);
  if (!isNumber(one)) return false;
  const int oneDelta = one->effect.delta, otherDelta = other->effect.delta;
  if ((oneDelta > 0) != (otherDelta > 0)) return oneDelta > 0;
  return std::abs(oneDelta) < std::abs(otherDelta);
}

// One entry for each caption the board can show.
QList<const CellCodeEntry*> CellsShown() {
  QList<const CellCodeEntry*> cells;
  for (const CellCodeEntry& entry : kCellCodeTable) {
    const bool known = std::any_of(cells.begin(), cells.end(), [&entry](const CellCodeEntry* cell) {
      return cell->caption == entry.caption;
    });
    if (!known) cells.append(&entry);
  }
  std::stable_sort(cells.begin(), cells.end(), ShownBefore);
  return cells;
}

QString EffectOf(const SiteWords& words, const ScoreEffect& effect) {
  switch (effect.kind) {
    case ScoreEffect::Kind::AddDelta:
      if (effect.delta >= 0)
        //: What a cell such as "+15" or "T" does: %1 is a number of points.
        return words.translate("GuidePage", "Adds %1 to the score.").arg(effect.delta);
      //: What a cell such as "-15" or "B" does: %1 is a number of points.
      return words.translate("GuidePage", "Takes %1 off the score.").arg(-effect.delta);
    case ScoreEffect::Kind::ResetToZero:
      //: What a "Z" cell does.
      return words.translate("GuidePage", "Sets the score to %1.").arg(0);
    case ScoreEffect::Kind::EndProgram:
      //: What an "End" cell does.
      return words.translate("GuidePage", "Ends the game at once and closes its windows.");
  }
  return {};
}

QString CellTable(const SiteWords& words) {
  QString rows;
  for (const CellCodeEntry* cell : CellsShown()) {
    rows += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n")
                .arg(CellCaption(cell->caption.data(), cell->backColour, cell->foreColour),
                     Escaped(EffectOf(words, cell->effect)));
  }
  //: The caption of the guide's table of cells.
  const QString caption = words.translate("GuidePage", "The cells and what they do to the score");
  //: The heading of the table's column of cells.
  const QString cellHeading = words.translate("GuidePage", "Cell");
  //: The heading of the table's column of effects.
  const QString effectHeading = words.translate("GuidePage", "What it does");
  return QStringLiteral(
             "<table class=\"cells\">\n<caption>%1</caption>\n<thead><tr><th scope=\"col\">%2</th>"
             "<th scope=\"col\">%3</th></tr></thead>\n<tbody>\n%4</tbody>\n</table>\n")
      .arg(Escaped(caption), Escaped(cellHeading), Escaped(effectHeading), rows);
}

QString BoardSection(const SiteWords& words) {
  return Section(
      QStringLiteral("board"), words.translate("GuidePage", "The board and the score"),
      Paragraph(
          words
              .translate(
                  "GuidePage",
                  "The board is a table of %1 columns and %2 rows of cells that scrolls down one row at "
                  "a time. Your cursor is the blue cell on the bottom row.")
              .arg(Number(kColumns), Number(kShownRows))) +
          Paragraph(
              words
                  .translate(
                      "GuidePage",
                      "Every cell your cursor enters, and every cell a scroll brings under it, counts: "
                      "it changes the score, which starts at %1. The score has no floor and no goal: "
                      "play for as long as you like, and steer clear of \u201c%2\u201d and \u201c%3\u201d.")
                  .arg(Number(kStartScore), Caption(kCellCodeTable[kZeroCode].caption),
                       Caption(kCellCodeTable[kEndCode].caption))));
}

QString CellsSection(const SiteWords& words) {
  return Section(QStringLiteral("cells"), words.translate("GuidePage", "What the cells do"),
                 CellTable(words));
}

QString FirstClickSection(const SiteWords& words) {
  return Section(
      QStringLiteral("first-click"), words.translate("GuidePage", "The cursor and the first click"),
      Paragraph(
          words.translate("GuidePage",
                          "Nothing moves until you click a cell of the bottom row. That cell turns blue and "
                          "becomes your cursor, it counts at once, and the clock starts.")) +
          Paragraph(words.translate(
              "GuidePage",
              "A click on another bottom cell later in the game moves the cursor there without counting it: "
              "the "
              "blue stays where it was until the next scroll, which highlights the new column and counts its "
              "cell.")) +
          Paragraph(words.translate("GuidePage",
                                    "Two quick clicks make a double click, which counts as one click.")));
}

QString KeysSection(const SiteWords& words) {
  return Section(
      QStringLiteral("keys"), words.translate("GuidePage", "The arrow keys"),
      Paragraph(words.translate(
          "GuidePage",
          "The Left and Right arrow keys move the cursor one column, and the cell it enters counts. The "
          "row wraps around: Right from the last column brings the cursor to the first, and Left from "
          "the first column to the last.")) +
          Paragraph(
              words.translate("GuidePage", "The keys reach the game while its window is the active one.")));
}

QString ScrollSection(const SiteWords& words) {
  const int secondsPerScroll = kStartPaceMs * kTicksPerScroll / kMillisecondsPerSecond;
  return Section(
      QStringLiteral("scroll"), words.translate("GuidePage", "The scroll and the tick bar"),
      Paragraph(
          words
              .translate(
                  "GuidePage",
                  "Every %1 ticks of the game's clock the board scrolls: every row moves down one, a new "
                  "row comes in at the top, the cell that lands under your cursor counts, and the level "
                  "numbers at the left go up by one.")
              .arg(kTicksPerScroll)) +
          Paragraph(
              words.translate("GuidePage",
                              "The tick bar, the red bar below the board, counts down to the next scroll: "
                              "one of its pieces goes at every tick, and it fills again at the scroll.")) +
          Paragraph(
              words
                  .translate("GuidePage",
                             "At first the clock ticks every %1 milliseconds, a scroll every %2 seconds. "
                             "During play the window's title shows the tick in milliseconds.")
                  .arg(Number(kStartPaceMs), Number(secondsPerScroll))));
}

QString FrameSection(const SiteWords& words) {
  return Section(
      QStringLiteral("frame"), words.translate("GuidePage", "A click on the board's frame"),
      Paragraph(words.translate(
          "GuidePage",
          "A click on the board's frame, the box around the board off its cells, brings the next row "
          "down at once. The clock and the tick bar go on as they were.")));
}

QString HigherScoresSection(const SiteWords& words) {
  return Section(
      QStringLiteral("higher-scores"), words.translate("GuidePage", "Higher scores"),
      Paragraph(
          words
              .translate("GuidePage",
                         "Above %1 points the pace swings: the clock speeds up to a tick every %2 "
                         "milliseconds and slows down again to one every %3 milliseconds, over and over.")
              .arg(Number(kSwingScore), Number(kFastestSwingMs), Number(kSlowestSwingMs))) +
          Paragraph(
              words
                  .translate("GuidePage",
                             "Rows that come in while the score is above %1 are harsher: they carry more "
                             "\u201c%2\u201d and \u201c%3\u201d cells. From the first such row on, the "
                             "board's frame shows \u201c%4\u201d.")
                  .arg(Number(kHardModeScore), Caption(kCellCodeTable[kBombCode].caption),
                       Caption(kCellCodeTable[kMinusTwentyFiveCode].caption), QStringLiteral("OK"))));
}

QString QuittingSection(const SiteWords& words) {
  return Section(
      QStringLiteral("quitting"), words.translate("GuidePage", "Quitting"),
      Paragraph(
          words
              .translate(
                  "GuidePage",
                  "To quit, close the game's window. An \u201c%1\u201d cell also ends the game, at once "
                  "and without a word.")
              .arg(Caption(kCellCodeTable[kEndCode].caption))) +
          Paragraph(
              words.translate("GuidePage",
                              "This window stays open when the game's window closes; the game ends when its "
                              "last window is closed. Nothing is kept between games: every game starts the "
                              "same way.")));
}

QString ScreenReaderSection(const SiteWords& words) {
  return Section(QStringLiteral("screen-reader"),
                 words.translate("GuidePage", "Playing with a screen reader"),
                 Paragraph(words.translate(
                     "GuidePage",
                     "The game can be followed by ear with a screen reader such as Orca. The focus sits "
                     "on the bottom cell under the cursor, read as a button with the cell that comes "
                     "next onto it.")) +
                     Paragraph(words.translate("GuidePage",
                                               "Every scroll, and a click on the cell that has the focus, "
                                               "tells the caption now under the cursor and "
                                               "the score, wherever the focus is. When the board scrolls "
                                               "faster than that can be said, only the "
                                               "newest outcome is said.")) +
                     Paragraph(words.translate(
                         "GuidePage",
                         "Orca's status bar command (Insert and Enter on the number pad, twice) reads "
                         "the score; the tick bar says its value when asked.")) +
                     Paragraph(words.translate(
                         "GuidePage",
                         "This guide is a document of headings, paragraphs and one table: a screen "
                         "reader's keys for headings and tables move through it.")));
}

QString WebWindowSection(const SiteWords& words) {
  return Section(
      QStringLiteral("web-window"), words.translate("GuidePage", "This window"),
      Paragraph(words
                    .translate("GuidePage",
                               "\u201c%1\u201d below the game's level column opens this guide, and "
                               "\u201c%2\u201d at the lower left of this window the About page. This "
                               "window plays no part in the game, which goes on while it is open.")
                    .arg(QStringLiteral("WEB"), QStringLiteral(">>"))));
}

}  // namespace

QByteArray GuidePage(const SiteWords& words) {
  //: The guide page's title and its one top heading.
  const QString title = words.translate("GuidePage", "How to play Tavrilo");
  return SitePage(words, title,
                  BoardSection(words) + CellsSection(words) + FirstClickSection(words) + KeysSection(words) +
                      ScrollSection(words) + FrameSection(words) + HigherScoresSection(words) +
                      QuittingSection(words) + ScreenReaderSection(words) + WebWindowSection(words));
}

}  // namespace tavrilo
