#pragma once

#include <QRect>
#include <QWidget>
#include <array>

#include "form1_layout.h"
#include "game/controls.h"

namespace tavrilo {

inline constexpr int kTickSegments = kLastTickBarLabel - kFirstTickBarLabel + 1;

// The tick bar: its seven segments, Label49 to Label55, painted by one
// widget at their places. A tick never shows or hides a widget, which would
// ask the X server where the pointer is and wait for the answer. Where a
// segment has gone, the frame shows and takes the clicks, as it did behind a
// hidden label.
class TickBarView final : public QWidget {
  Q_OBJECT

 public:
  TickBarView(const LabelLooks& looks, QWidget* parent);

  // Takes the segments the game's controls hold now and repaints, at once,
  // only the places whose look changed. Returns whether the number shown
  // changed.
  bool UpdateFrom(const Form1Controls& controls);

  // Segment 0 is the leftmost, Label49.
  const LabelControl& segment(int index) const { return shown_[index]; }
  bool isSegmentShown(int index) const { return shown_[index].visible; }
  int segmentsShown() const;
  // The shown segment at a point of the bar, the rightmost where two
  // overlap; -1 where none shows.
  int segmentAt(QPoint point) const;
  // Where a segment sits in the frame, as a label of its own would.
  QRect segmentGeometry(int index) const { return places_[index].translated(pos()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShapeToShownSegments();

  std::array<QRect, kTickSegments> places_;  // in the bar's own coordinates
  std::array<LabelControl, kTickSegments> shown_;
};

}  // namespace tavrilo
