#include "lettering.h"

#include <QLinearGradient>
#include <QString>
#include <QTransform>

#include "glyphs.h"
#include "palette.h"
#include "shape_layer.h"

namespace tavrilo::art {
namespace {

inline const QString kWord = QStringLiteral("Morvantel");

// How far the shadow reaches beyond the letters, in pixels of the span.
constexpr qreal kShadowDepth = 1.6;
constexpr int kShadowSteps = 4;
constexpr qreal kEdgeWidth = 0.9;
constexpr qreal kHighlightWidth = 0.7;

struct WordOutline {
  QPainterPath outline;
  qreal width;
};

WordOutline WordInCapitals() {
  WordOutline word{{}, 0};
  for (const QChar letter : kWord.toUpper()) {
    if (word.width > 0) word.width += kGlyphGap;
    const Glyph glyph = CapitalGlyph(letter.toLatin1());
    word.outline.addPath(glyph.outline.translated(word.width, 0));
    word.width += glyph.width;
  }
  return word;
}

QPainterPath FitToFace(const WordOutline& word, const QRectF& face) {
  QTransform fit;
  fit.translate(face.left(), face.top());
  fit.scale(face.width() / word.width, face.height() / kGlyphHeight);
  return fit.map(word.outline);
}

QPainterPath Extrusion(const QPainterPath& letters) {
  QPainterPath extrusion = letters;
  for (int step = 1; step <= kShadowSteps; ++step) {
    const qreal depth = kShadowDepth * step / kShadowSteps;
    extrusion = extrusion.united(letters.translated(depth, depth));
  }
  return extrusion;
}

QLinearGradient FaceShading(const QRectF& face) {
  QLinearGradient shading(face.topLeft(), face.bottomLeft());
  shading.setColorAt(0, palette::kLetterFaceTop);
  shading.setColorAt(0.5, palette::kLetterFace);
  shading.setColorAt(1, palette::kLetterFaceBottom);
  return shading;
}

}  // namespace

void DrawLettering(QPainter& painter, const QRectF& span) {
  const QRectF face = span.adjusted(0, 0, -kShadowDepth, -kShadowDepth);
  const QPainterPath letters = FitToFace(WordInCapitals(), face);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(Extrusion(letters), palette::kLetterShadow);
  painter.restore();

  ShapeLayer layer(painter, letters, FaceShading(face));
  layer.AddBevel(palette::kLetterHighlight, kHighlightWidth, {1, 1});
  layer.AddBevel(palette::kLetterShadow, kEdgeWidth, {-1, -1});
  layer.PaintOnto(painter);
}

}  // namespace tavrilo::art
