#include "label_view.h"

#include <QEvent>
#include <QPainter>

#include "flat_border.h"
#include "system_colours.h"
#include "ui/common/click_filter.h"
#include "ui/common/window_fonts.h"

namespace tavrilo {

namespace {
constexpr int kBorderWidth = 1;
}  // namespace

LabelView::LabelView(const LabelLook& look, QWidget* parent) : QWidget(parent), look_(look) {
  setGeometry(look.geometry);
  if (look.font == LabelFont::Level) setFont(LevelFont());
  if (look.opaque) setAttribute(Qt::WA_OpaquePaintEvent);
  // Every label takes the presses made on it, so a press on a label inside
  // the board's frame never reaches the frame.
  connect(ClickFilter::Install(this), &ClickFilter::clicked, this, &LabelView::clicked);
}

LabelView::Changes LabelView::Show(std::string_view caption, Colour backColour, Colour foreColour,
                                   bool visible) {
  const bool captionChanged = caption != shown_.caption;
  const bool coloursChanged = backColour != shown_.backColour || foreColour != shown_.foreColour;
  const bool visibilityChanged = visible != shown_.visible;
  if (!captionChanged && !coloursChanged && !visibilityChanged) return {};
  const bool highlightChanged = (backColour == kHighlightColour) != isHighlighted();
  shown_.backColour = backColour;
  shown_.foreColour = foreColour;
  shown_.visible = visible;

  if (captionChanged) {
    shown_.caption = caption;
    caption_ = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    glyphsShaped_ = false;
  }
  if (visibilityChanged) setVisible(visible);
  // Only the part no sibling covers: a neighbour on top draws the shared
  // border line itself and need not repaint.
  if ((captionChanged || coloursChanged) && visible) update(visibleRegion());

  return {captionChanged, highlightChanged};
}

void LabelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (look_.opaque) painter.fillRect(rect(), ResolveColour(shown_.backColour));
  if (look_.border) DrawFlatBorder(painter, rect(), ResolveColour(kWindowFrameColour));
  if (caption_.isEmpty()) return;
  ShapeCaption();
  painter.setPen(ResolveColour(shown_.foreColour));
  glyphs_.Draw(painter, TextOrigin());
}

// Shaped when first painted, not before: nothing text-related need load
// before the window is on the screen.
void LabelView::ShapeCaption() {
  if (glyphsShaped_) return;
  glyphs_ = CaptionGlyphs::For(caption_, font());
  glyphsShaped_ = true;
}

// Labels set their text at the top, centred across or from the left.
QPoint LabelView::TextOrigin() const {
  const QRect area =
      look_.border ? rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth) : rect();
  const int ascent = look_.font == LabelFont::Level ? kLevelFontAscent : kWindowFontAscent;
  if (!look_.centred) return {area.left(), area.top() + ascent};
  return {area.left() + (area.width() - glyphs_.width()) / 2, area.top() + ascent};
}

// The cursor's cell holds the keyboard focus for screen readers; the blue
// highlight is what the eye sees, so focus changes repaint nothing.
void LabelView::focusInEvent(QFocusEvent*) {}
void LabelView::focusOutEvent(QFocusEvent*) {}

void LabelView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) glyphsShaped_ = false;
  QWidget::changeEvent(event);
}

}  // namespace tavrilo
