#pragma once

// What tests and benchmarks see of a main window beyond what it shows the
// player: its labels by role, its frame and its clock, found among the
// window's children as a tool walking the widget tree would find them.
// Header only.

#include <vector>

#include "game/scene.h"
#include "ui/main/frame_view.h"
#include "ui/main/game_clock.h"
#include "ui/main/label_view.h"
#include "ui/main/main_window.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo::testing {

class MainWindowProbe {
 public:
  explicit MainWindowProbe(const MainWindow& window) : window_(window) {}

  // Every label: those in the frame first, each group as the window stacks it.
  std::vector<LabelView*> Labels() const {
    std::vector<LabelView*> labels;
    for (LabelView* label : window_.findChildren<LabelView*>()) labels.push_back(label);
    return labels;
  }
  LabelView& Label(LabelPlace place) const {
    for (LabelView* label : window_.findChildren<LabelView*>()) {
      if (label->place() == place) return *label;
    }
    qFatal("no label at that place");
  }
  LabelView& Cell(int column, int row) const { return Label(CellPlace(column, row)); }
  LabelView& Score() const { return Label({LabelRole::Score}); }
  LabelView& LevelNumber(int fromTop) const { return Label({LabelRole::LevelNumber, fromTop}); }
  // The tick bar's seven segments are painted by one widget, not by labels.
  TickBarView& TickBar() const { return *window_.findChild<TickBarView*>(); }
  LabelView& WebLink() const { return Label({LabelRole::WebLink}); }

  FrameView& Frame() const { return *window_.findChild<FrameView*>(); }

  // The game clock, whose tick a test can also give at once.
  GameClock& Clock() const { return *window_.findChild<GameClock*>(); }
  bool ClockRuns() const { return Clock().isRunning(); }

 private:
  const MainWindow& window_;
};

}  // namespace tavrilo::testing
