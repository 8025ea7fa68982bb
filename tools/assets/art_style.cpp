#include "art_style.h"

#include <QLinearGradient>
#include <QPen>

#include "palette.h"
#include "shape_layer.h"
#include "shapes.h"
#include "soft_shadow.h"

namespace tavrilo::art {
namespace {

constexpr qreal kBodyBevelWidth = 2;
constexpr QPointF kFieldRecessOffset{1, 1.5};
constexpr qreal kFieldRecessBlur = 3;
constexpr qreal kTabBevelWidth = 1.5;
constexpr qreal kTabShineGap = 0.5;
constexpr qreal kTabShineShare = 0.4;
constexpr QPointF kLitSide{1, 1};
constexpr QPointF kShadedSide{-1, -1};
constexpr QPointF kTabShadowOffset{1.2, 1.4};
constexpr qreal kTabShadowBlur = 2;

QLinearGradient BodyShading(const QRectF& span) {
  QLinearGradient shading(span.topLeft(), span.bottomLeft());
  shading.setColorAt(0, palette::kBodyGreenLight);
  shading.setColorAt(0.35, palette::kBodyGreen);
  shading.setColorAt(0.65, palette::kBodyGreen);
  shading.setColorAt(1, palette::kBodyGreenDeep);
  return shading;
}

// The shine on the upper half of a tab, inset from its ends.
QPainterPath TabShine(const QRectF& tab) {
  const qreal inset = tab.height() / 2;
  const QRectF shine(tab.left() + inset, tab.top() + kTabEdgeWidth + kTabShineGap, tab.width() - 2 * inset,
                     tab.height() * kTabShineShare);
  return RoundedBox(shine, shine.height() / 2);
}

QLinearGradient TabShineFade(const QRectF& tab) {
  QLinearGradient fade(tab.topLeft(), QPointF(tab.left(), tab.center().y()));
  fade.setColorAt(0, palette::kShine);
  fade.setColorAt(1, Qt::transparent);
  return fade;
}

QLinearGradient TabGloss(const QRectF& tab) {
  QLinearGradient gloss(tab.topLeft(), tab.bottomLeft());
  gloss.setColorAt(0, palette::kBodyGreenLight.lighter(115));
  gloss.setColorAt(0.5, palette::kBodyGreen);
  gloss.setColorAt(1, palette::kBodyGreenDeep);
  return gloss;
}

}  // namespace

void PaintBody(QPainter& painter, const QPainterPath& body, const QRectF& shading) {
  ShapeLayer layer(painter, body, BodyShading(shading));
  layer.AddBevel(palette::kBevelLight, kBodyEdgeWidth + kBodyBevelWidth, kLitSide);
  layer.AddBevel(palette::kBevelShade, kBodyEdgeWidth + kBodyBevelWidth, kShadedSide);
  layer.AddInnerEdge(palette::kOutlineTeal, kBodyEdgeWidth);
  layer.PaintOnto(painter);
}

void PaintLightField(QPainter& painter, const QPainterPath& field, const QColor& fill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(
      field, QPen(palette::kOutlineTeal, 2 * kFieldEdgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter.restore();

  ShapeLayer layer(painter, field, fill);
  layer.AddInnerShadow(palette::kRecessShade, kFieldRecessOffset, kFieldRecessBlur);
  layer.PaintOnto(painter);
}

void PaintTab(QPainter& painter, const QRectF& tab) {
  const QPainterPath shape = RoundedBox(tab, tab.height() / 2);
  PaintSoftShadow(painter, shape, kTabShadowOffset, kTabShadowBlur, palette::kDropShadow);

  ShapeLayer layer(painter, shape, TabGloss(tab));
  layer.AddBevel(palette::kBevelLight, kTabEdgeWidth + kTabBevelWidth, kLitSide);
  layer.AddBevel(palette::kBevelShade, kTabEdgeWidth + kTabBevelWidth, kShadedSide);
  layer.AddOverlay(TabShine(tab), TabShineFade(tab));
  layer.AddInnerEdge(palette::kOutlineTeal, kTabEdgeWidth);
  layer.PaintOnto(painter);
}

}  // namespace tavrilo::art
