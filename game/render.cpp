#include "render.h"

#include "cell_codes.h"
#include "cursor.h"
#include "label_number.h"

namespace tavrilo {

void LoadCellStyle(Game& game) {
  const CellCode cell = game.state.Board[game.render.RenderCol][game.render.RenderRow];
  // A code outside the table leaves the buffer as it was.
  if (cell < 0 || cell > kHighestCellCode) return;
  const CellCodeEntry& style = kCellCodeTable[cell];
  LabelControl& buffer = game.controls.Label[kStyleBufferLabel];
  buffer.caption = style.caption;
  buffer.backColour = style.backColour;
  buffer.foreColour = style.foreColour;
}

void RenderBoard(Game& game) {
  RenderPosition& at = game.render;
  at.RenderIndex = 0;
  for (at.RenderRow = 0; at.RenderRow < kShownRows; ++at.RenderRow) {
    for (at.RenderCol = 0; at.RenderCol < kShownColumns; ++at.RenderCol) {
      LoadCellStyle(game);
      const LabelControl& buffer = game.controls.Label[kStyleBufferLabel];
      LabelControl& label = game.controls.Label[kFirstCellLabel + at.RenderIndex];
      label.caption = buffer.caption;
      label.backColour = buffer.backColour;
      label.foreColour = buffer.foreColour;
      ++at.RenderIndex;
    }
  }
  // A move gives the cell it leaves its saved colour: that is the colour
  // drawn here, before any highlight goes on top.
  SaveBottomColours(game);
}

void HighlightCursorCell(Game& game) {
  const int col = game.state.CursorCol;
  if (col < 0 || col >= kShownColumns) return;
  game.controls.Label[kFirstCellLabel + col].backColour = kHighlightColour;
}

void UpdateTickBar(Game& game) {
  auto& labels = game.controls.Label;
  const int ticks = game.state.TickCount;
  // Segments go from the right: tick 1 hides Label55, tick 7 Label49.
  if (ticks >= 1 && ticks <= kLastTickBarLabel - kFirstTickBarLabel + 1) {
    labels[kLastTickBarLabel + 1 - ticks].visible = false;
  }
  if (ticks == 0) {
    for (int n = kLastTickBarLabel; n >= kFirstTickBarLabel; --n) labels[n].visible = true;
  }
}

void AdvanceLevelNumbers(Game& game) {
  auto& labels = game.controls.Label;
  AddToLabelNumber(labels[kBottomLevelLabel].caption, 1);
  // Each label above takes the one below it plus one.
  for (int n = kBottomLevelLabel - 1; n >= kTopLevelLabel; --n) {
    labels[n].caption = WriteLabelNumber(ReadLabelNumber(labels[n + 1].caption) + 1);
  }
}

}  // namespace tavrilo
