#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

#include "game/colour.h"
#include "game/scene.h"
#include "main_window_layout.h"

namespace tavrilo {

namespace testing {
class MainWindowProbe;
}

// The tick bar: its seven segments painted by one widget at their places. A
// tick never shows or hides a widget, which would ask the X server where the
// pointer is and wait for the answer. Where a segment has gone, the frame
// shows and takes the clicks, as it did behind a hidden label.
class TickBarView final : public QWidget {
  Q_OBJECT

 public:
  // The segments' looks, from the left.
  TickBarView(const std::vector<LabelLook>& segments, QWidget* parent);

  // Shows this many segments from the left and repaints, at once, only the
  // places whose look changed. Returns whether the number shown changed.
  bool ShowSegments(int count);

  int segmentsShown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class testing::MainWindowProbe;

  void ShapeToShownSegments();

  std::array<QRect, kTickSegments> places_;  // in the bar's own coordinates
  std::array<Colour, kTickSegments> colours_{};
  int shown_ = kTickSegments;
};

}  // namespace tavrilo
