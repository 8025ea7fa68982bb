#pragma once

// What must hold for the main window between any two events: it shows the
// scene of its game, and its clock runs as the game says. Returns a
// description of the first broken rule, or "".

#include <string>

#include "game/scene.h"
#include "main_window_probe.h"

namespace tavrilo::testing {

inline std::string BrokenLabel(const LabelView& label, const std::string& caption, const std::string& what) {
  if (label.shown().caption != caption) return what + " holds \"" + label.shown().caption + "\"";
  if (label.caption() != QString::fromStdString(caption)) {
    return what + " paints \"" + label.caption().toStdString() + "\"";
  }
  return "";
}

inline std::string BrokenViewInvariant(const MainWindow& window) {
  const Game& game = MainWindowProbe(window).CurrentGame();
  const MainWindowProbe probe(window);
  if (game.ended) {
    if (probe.ClockRuns()) return "clock runs after the end";
    if (window.isVisible()) return "window shown after the end";
    return "";
  }
  const Scene scene = SceneOf(game);
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const LabelView& cell = probe.Cell(col, row);
      const CellLook& look = scene.cells[row][col];
      const std::string where = "cell at column " + std::to_string(col) + " row " + std::to_string(row);
      if (auto broken = BrokenLabel(cell, std::string(look.caption), where); !broken.empty()) return broken;
      if (cell.shown().backColour != look.backColour || cell.shown().foreColour != look.foreColour) {
        return where + " colours";
      }
    }
  }
  if (auto broken = BrokenLabel(probe.Score(), scene.score, "score"); !broken.empty()) return broken;
  for (int fromTop = 0; fromTop < kLevelNumbers; ++fromTop) {
    const std::string what = "level number " + std::to_string(fromTop);
    if (auto broken = BrokenLabel(probe.LevelNumber(fromTop), scene.levels[fromTop], what); !broken.empty()) {
      return broken;
    }
  }
  if (probe.TickBar().segmentsShown() != scene.tickSegments) return "tick bar segments shown";
  if (window.windowTitle() != QString::fromStdString(scene.title)) return "title";
  if (probe.Frame().caption() != QString::fromStdString(scene.frameCaption)) return "frame caption";
  if (probe.ClockRuns() != game.clockRunning) return "clock running differs from the game";
  if (probe.Clock().interval() != game.paceMs) return "clock interval differs from the pace";
  return "";
}

}  // namespace tavrilo::testing
