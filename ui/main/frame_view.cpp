#include "frame_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "system_colours.h"
#include "ui/common/click_filter.h"
#include "ui/common/window_fonts.h"

namespace tavrilo {

namespace {
// The caption stands a little in from the left and breaks the top line,
// which runs through the middle of the caption's text.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;
constexpr int kLine = 1;
}  // namespace

FrameView::FrameView(const MainWindowLook& look, QWidget* parent)
    : QWidget(parent), backColour_(look.frameBackColour), foreColour_(look.frameForeColour) {
  setGeometry(look.frameGeometry);
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(ClickFilter::Install(this), &ClickFilter::clicked, this, &FrameView::clicked);
}

bool FrameView::ShowCaption(const std::string& caption) {
  if (caption == shownCaption_) return false;
  const QRect oldStrip = CaptionStrip();
  shownCaption_ = caption;
  caption_ = QString::fromStdString(caption);
  captionMeasured_ = false;
  update(oldStrip | CaptionStrip());
  return true;
}

QRect FrameView::CaptionStrip() const { return {0, 0, width(), kWindowFontHeight}; }

// Measured once per caption, when first painted: the frame repaints behind
// every tick-bar segment that hides, and shaping the text each time would
// cost more than the rest of that repaint.
void FrameView::MeasureCaption() {
  if (captionMeasured_) return;
  captionMeasured_ = true;
  const QFontMetrics metrics = fontMetrics();
  captionWidth_ = caption_.isEmpty() ? 0 : metrics.horizontalAdvance(caption_);
  // Where the glyphs land, with a pixel to spare for their smoothed edges.
  captionArea_ = metrics.boundingRect(caption_)
                     .translated(kCaptionLeft, kWindowFontAscent)
                     .adjusted(-kLine, -kLine, kLine, kLine);
}

void FrameView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) captionMeasured_ = false;
  QWidget::changeEvent(event);
}

void FrameView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor lineColour = ResolveColour(foreColour_);
  painter.fillRect(rect(), ResolveColour(backColour_));

  MeasureCaption();
  const int lineTop = kWindowFontHeight / 2;
  const int gapLeft = kCaptionLeft - kCaptionGap;
  const int gapRight = captionWidth_ == 0 ? gapLeft : kCaptionLeft + captionWidth_ + kCaptionGap;
  const int bottom = height() - kLine;
  const int right = width() - kLine;
  painter.fillRect(QRect(0, lineTop, gapLeft, kLine), lineColour);
  painter.fillRect(QRect(gapRight, lineTop, width() - gapRight, kLine), lineColour);
  painter.fillRect(QRect(0, lineTop, kLine, height() - lineTop), lineColour);
  painter.fillRect(QRect(right, lineTop, kLine, height() - lineTop), lineColour);
  painter.fillRect(QRect(0, bottom, width(), kLine), lineColour);

  if (caption_.isEmpty() || !event->region().intersects(captionArea_)) return;
  painter.setPen(lineColour);
  painter.drawText(QPoint(kCaptionLeft, kWindowFontAscent), caption_);
}

}  // namespace tavrilo
