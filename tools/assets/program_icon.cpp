#include "program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "palette.h"

namespace tavrilo::art {
namespace {

// The near (left) side is taller than the far (right) side.
constexpr qreal kNearX = 3.5, kNearTop = 3.5, kNearBottom = 25.5;
constexpr qreal kFarX = 25.5, kFarTop = 6.5, kFarBottom = 23.5;
constexpr qreal kTitleBarShare = 0.3;
constexpr int kLargestPixelArtSize = 16;
constexpr qreal kShadowShift = 3;
// Never thinner than one pixel.
constexpr qreal kOutlineWidth = 0.75;

struct WindowCorners {
  QPointF nearTop, farTop, farBottom, nearBottom;
};

QPointF Along(QPointF from, QPointF to, qreal share) { return from + (to - from) * share; }

IconGeometry GeometryFrom(const WindowCorners& c, qreal shadowShift, qreal outlineWidth) {
  const QPointF nearBar = Along(c.nearTop, c.nearBottom, kTitleBarShare);
  const QPointF farBar = Along(c.farTop, c.farBottom, kTitleBarShare);
  const QPolygonF window{{c.nearTop, c.farTop, c.farBottom, c.nearBottom}};
  return {
      window.translated(shadowShift, shadowShift),
      window,
      QPolygonF{{c.nearTop, c.farTop, farBar, nearBar}},
      QLineF(nearBar, farBar),
      QLineF(c.nearTop, QPointF(c.farTop.x(), c.nearTop.y())),
      QLineF(c.nearTop, QPointF(c.nearTop.x(), nearBar.y())),
      outlineWidth,
  };
}

// Puts a line of `width` pixels centred on `coordinate` onto whole pixels.
qreal SnapLine(qreal coordinate, qreal width) { return std::round(coordinate - width / 2) + width / 2; }

}  // namespace

IconGeometry IconDesign() {
  return GeometryFrom({{kNearX, kNearTop}, {kFarX, kFarTop}, {kFarX, kFarBottom}, {kNearX, kNearBottom}},
                      kShadowShift, kOutlineWidth);
}

IconGeometry IconGeometryForPixels(int pixelSize) {
  const qreal scale = qreal(pixelSize) / kIconGrid;
  const qreal width = std::max<qreal>(1, std::round(kOutlineWidth * scale));
  const auto snap = [&](qreal x, qreal y) {
    return QPointF(SnapLine(x * scale, width), SnapLine(y * scale, width));
  };
  return GeometryFrom(
      {snap(kNearX, kNearTop), snap(kFarX, kFarTop), snap(kFarX, kFarBottom), snap(kNearX, kNearBottom)},
      std::round(kShadowShift * scale), width);
}

IconEdges EdgesForSize(int pixelSize) {
  return pixelSize <= kLargestPixelArtSize ? IconEdges::kPixelArt : IconEdges::kSmooth;
}

QImage RenderIcon(int pixelSize, IconEdges edges) {
  const IconGeometry icon = IconGeometryForPixels(pixelSize);
  QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, edges == IconEdges::kSmooth);
  painter.setPen(Qt::NoPen);

  painter.setBrush(palette::kIconShadow);
  painter.drawPolygon(icon.shadow);

  QLinearGradient windowShading(icon.windowShading.p1(), icon.windowShading.p2());
  windowShading.setColorAt(0, palette::kIconWindow);
  windowShading.setColorAt(1, palette::kIconWindowShade);
  painter.setBrush(windowShading);
  painter.drawPolygon(icon.window);

  QLinearGradient titleBarShading(icon.titleBarShading.p1(), icon.titleBarShading.p2());
  titleBarShading.setColorAt(0, palette::kIconTitleBar);
  titleBarShading.setColorAt(1, palette::kIconTitleBarDeep);
  painter.setBrush(titleBarShading);
  painter.drawPolygon(icon.titleBar);

  const QPen outline(palette::kIconOutline, icon.outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(outline);
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(icon.titleBarEdge);
  painter.drawPolygon(icon.window);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tavrilo::art
