#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPoint>
#include <QString>

class QPainter;

namespace tavrilo {

// A caption shaped into glyphs once and drawn from them as often as needed.
// Shaping is most of what repainting a label costs, and the board shows the
// same few captions over and over, so shaped captions are shared between
// labels. Draws exactly what QPainter::drawText draws.
class CaptionGlyphs {
 public:
  CaptionGlyphs() = default;

  // Shaped for font, from a small cache shared by every label.
  static CaptionGlyphs For(const QString& caption, const QFont& font);

  // Draws every glyph of characters in font once, off the screen, so that
  // the first caption to show one later (a score's new digit) finds it
  // drawn already instead of drawing it while a key waits for its answer.
  static void Prepare(const QString& characters, const QFont& font);

  // Draws with the painter's pen, the baseline starting at baselineOrigin.
  void Draw(QPainter& painter, QPoint baselineOrigin) const;

  // As QFontMetrics::horizontalAdvance gives it.
  int width() const { return width_; }

 private:
  CaptionGlyphs(const QString& caption, const QFont& font);

  QList<QGlyphRun> runs_;
  qreal ascent_ = 0;
  int width_ = 0;
};

}  // namespace tavrilo
