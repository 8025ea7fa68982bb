#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

#include "game/colour.h"
#include "game/scene.h"
#include "main_window_layout.h"

namespace tavrilo {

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
  // Segment 0 is the leftmost.
  bool isSegmentShown(int index) const { return index < shown_; }
  Colour segmentColour(int index) const { return colours_[index]; }
  // Where a segment sits in the frame, as a label of its own would.
  QRect segmentGeometry(int index) const { return places_[index].translated(pos()); }
  // The shown segment at a point of the bar, the rightmost where two
  // overlap; -1 where none shows.
  int segmentAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShapeToShownSegments();

  std::array<QRect, kTickSegments> places_;  // in the bar's own coordinates
  std::array<Colour, kTickSegments> colours_{};
  int shown_ = kTickSegments;
};

}  // namespace tavrilo
