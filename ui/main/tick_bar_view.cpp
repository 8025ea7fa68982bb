#include "tick_bar_view.h"

#include <QPainter>
#include <QRegion>

#include "system_colours.h"
#include "ui/common/click_filter.h"

namespace tavrilo {

namespace {

QRect BarGeometry(const LabelLooks& looks) {
  QRect bar;
  for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) bar |= looks[n].geometry;
  return bar;
}

}  // namespace

TickBarView::TickBarView(const LabelLooks& looks, QWidget* parent) : QWidget(parent) {
  const QRect bar = BarGeometry(looks);
  setGeometry(bar);
  for (int i = 0; i < kTickSegments; ++i)
    places_[i] = looks[kFirstTickBarLabel + i].geometry.translated(-bar.topLeft());
  ShapeToShownSegments();
  // A shown segment takes the clicks made on it, as every label does, and
  // does nothing with them.
  ClickFilter::Install(this);
}

bool TickBarView::UpdateFrom(const Form1Controls& controls) {
  const int before = segmentsShown();
  bool shapeChanged = false;
  QRegion changed;
  for (int i = 0; i < kTickSegments; ++i) {
    const LabelControl& control = controls.Label[kFirstTickBarLabel + i];
    LabelControl& shown = shown_[i];
    const bool visibilityChanged = control.visible != shown.visible;
    const bool looksChanged =
        visibilityChanged || (control.visible && control.backColour != shown.backColour);
    shown = control;
    shapeChanged = shapeChanged || visibilityChanged;
    if (looksChanged) changed += places_[i];
  }
  if (shapeChanged) ShapeToShownSegments();
  // The bar is the clock's face: it goes to the screen at once, ahead of
  // the rest of the tick, so that a tick that scrolls the board shows on
  // time too.
  if (!changed.isEmpty()) repaint(changed);
  return segmentsShown() != before;
}

// Clicks, the search for the control under the pointer and painting see
// only the shown segments, which the bar paints whole, so the frame beneath
// repaints only where a segment has gone. An empty mask would mean no mask
// at all: with every segment gone the bar covers nothing and lets the frame
// show through.
void TickBarView::ShapeToShownSegments() {
  QRegion shape;
  for (int i = 0; i < kTickSegments; ++i) {
    if (shown_[i].visible) shape += places_[i];
  }
  setAttribute(Qt::WA_TransparentForMouseEvents, shape.isEmpty());
  setAttribute(Qt::WA_OpaquePaintEvent, !shape.isEmpty());
  setMask(shape);
}

int TickBarView::segmentsShown() const {
  int shown = 0;
  for (const LabelControl& segment : shown_) shown += segment.visible ? 1 : 0;
  return shown;
}

// Left to right, as the labels were stacked: where neighbours overlap by a
// pixel, the right one's colour shows.
void TickBarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < kTickSegments; ++i) {
    if (shown_[i].visible) painter.fillRect(places_[i], ResolveColour(shown_[i].backColour));
  }
}

int TickBarView::segmentAt(QPoint point) const {
  for (int i = kTickSegments - 1; i >= 0; --i) {
    if (shown_[i].visible && places_[i].contains(point)) return i;
  }
  return -1;
}

}  // namespace tavrilo
