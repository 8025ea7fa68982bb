#include "tick_bar_view.h"

#include <QPainter>
#include <QRegion>

#include "system_colours.h"
#include "ui/common/click_filter.h"

namespace tavrilo {

TickBarView::TickBarView(const std::vector<LabelLook>& segments, QWidget* parent) : QWidget(parent) {
  QRect bar;
  for (const LabelLook& segment : segments) bar |= segment.geometry;
  setGeometry(bar);
  for (int i = 0; i < kTickSegments; ++i) {
    places_[i] = segments[i].geometry.translated(-bar.topLeft());
    colours_[i] = segments[i].backColour;
  }
  ShapeToShownSegments();
  // A shown segment takes the clicks made on it, as every label does, and
  // does nothing with them.
  ClickFilter::Install(this);
}

bool TickBarView::ShowSegments(int count) {
  if (count == shown_) return false;
  QRegion changed;
  for (int i = std::min(count, shown_); i < std::max(count, shown_); ++i) changed += places_[i];
  shown_ = count;
  ShapeToShownSegments();
  // The bar is the clock's face: it goes to the screen at once, ahead of
  // the rest of the tick, so that a tick that scrolls the board shows on
  // time too.
  repaint(changed);
  return true;
}

// Clicks, the search for the control under the pointer and painting see
// only the shown segments, which the bar paints whole, so the frame beneath
// repaints only where a segment has gone. An empty mask would mean no mask
// at all: with every segment gone the bar covers nothing and lets the frame
// show through.
void TickBarView::ShapeToShownSegments() {
  QRegion shape;
  for (int i = 0; i < shown_; ++i) shape += places_[i];
  setAttribute(Qt::WA_TransparentForMouseEvents, shape.isEmpty());
  setAttribute(Qt::WA_OpaquePaintEvent, !shape.isEmpty());
  setMask(shape);
}

// Left to right, as the labels were stacked: where neighbours overlap by a
// pixel, the right one's colour shows.
void TickBarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < shown_; ++i) painter.fillRect(places_[i], ResolveColour(colours_[i]));
}

}  // namespace tavrilo
