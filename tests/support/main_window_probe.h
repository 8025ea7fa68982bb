#pragma once

// What tests and benchmarks see of a main window beyond what it shows the
// player: its game, whole, for exact comparisons; its labels by role, its
// frame, its tick bar's segments and its clock, found among the window's
// children as a tool walking the widget tree would find them. Header only.

#include <QPoint>
#include <QRect>
#include <vector>

#include "game/colour.h"
#include "game/game.h"
#include "game/scene.h"
#include "game_clock_probe.h"
#include "ui/main/frame_view.h"
#include "ui/main/game_clock.h"
#include "ui/main/label_view.h"
#include "ui/main/main_window.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo::testing {

class MainWindowProbe {
 public:
  explicit MainWindowProbe(const MainWindow& window) : window_(window) {}

  // The game the window plays, as it stands after the last event.
  const tavrilo::Game& CurrentGame() const { return window_.game_; }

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
  // Segment 0 is the leftmost.
  bool SegmentShown(int index) const { return index < TickBar().segmentsShown(); }
  Colour SegmentColour(int index) const { return TickBar().colours_[index]; }
  // Where a segment sits in the frame, as a label of its own would.
  QRect SegmentGeometry(int index) const { return TickBar().places_[index].translated(TickBar().pos()); }
  // The shown segment at a point of the bar, the rightmost where two
  // overlap; -1 where none shows.
  int SegmentAt(QPoint pointInBar) const {
    const TickBarView& bar = TickBar();
    for (int i = bar.shown_ - 1; i >= 0; --i) {
      if (bar.places_[i].contains(pointInBar)) return i;
    }
    return -1;
  }
  LabelView& WebLink() const { return Label({LabelRole::WebLink}); }

  FrameView& Frame() const { return *window_.findChild<FrameView*>(); }

  // The game clock, whose tick a test can also give at once.
  GameClock& Clock() const { return *window_.findChild<GameClock*>(); }
  bool ClockRuns() const { return Clock().isRunning(); }
  // Milliseconds until the clock's next tick is due; -1 when stopped.
  int ClockRemainingTime() const { return GameClockProbe(Clock()).RemainingTime(); }

 private:
  const MainWindow& window_;
};

}  // namespace tavrilo::testing
