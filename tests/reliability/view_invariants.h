#pragma once

// What must hold for the main window between any two events: it shows what
// its game holds, and its clock runs as the game's Timer1 says. Returns a
// description of the first broken rule, or "".

#include <string>

#include "game/cell_codes.h"
#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"
#include "ui/main/main_window.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo::testing {

inline std::string BrokenViewInvariant(const MainWindow& window) {
  const Game& game = window.game();
  const Form1Controls& controls = game.controls;
  // What "End" left on the labels nobody sees: the program is gone.
  if (game.ended) {
    if (window.clock().isRunning()) return "clock runs after the end";
    if (window.isVisible()) return "window shown after the end";
    return "";
  }
  for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) {
    if (window.tickBar().segment(n - kFirstTickBarLabel) != controls.Label[n]) {
      return "tick bar segment of Label" + std::to_string(n) + " does not show its model";
    }
  }
  for (int n = 1; n <= kHighestLabelNumber; ++n) {
    if (n >= kFirstTickBarLabel && n <= kLastTickBarLabel) continue;
    const LabelView& label = window.label(n);
    const LabelControl& model = controls.Label[n];
    if (label.shown() != model) return "Label" + std::to_string(n) + " does not show its model";
    if (label.caption() != QString::fromStdString(model.caption)) {
      return "Label" + std::to_string(n) + " paints \"" + label.caption().toStdString() + "\"";
    }
    if (!label.isHidden() != model.visible) return "Label" + std::to_string(n) + " visibility";
  }
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) {
      const LabelView& cell = window.label(CellLabelNumber(col, row));
      const CellCodeEntry& style = kCellCodeTable[game.state.Board[col][row]];
      if (cell.caption() != QString::fromUtf8(style.caption.data(), qsizetype(style.caption.size()))) {
        return "cell at column " + std::to_string(col) + " row " + std::to_string(row) +
               " paints another caption";
      }
    }
  }
  if (window.windowTitle() != QString::fromStdString(controls.Form1.caption)) return "title";
  if (window.frame().caption() != QString::fromStdString(controls.Frame1.caption)) return "frame caption";
  if (window.clock().isRunning() != controls.Timer1.enabled) return "clock running differs from Timer1";
  if (window.clock().interval() != controls.Timer1.interval) return "clock interval differs from Timer1";
  return "";
}

}  // namespace tavrilo::testing
