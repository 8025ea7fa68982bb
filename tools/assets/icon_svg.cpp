#include "icon_svg.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include "palette.h"
#include "program_icon.h"

namespace tavrilo::art {
namespace {

QString Number(qreal value) { return QString::number(value, 'g', 6); }

QString Points(const QPolygonF& polygon) {
  QStringList points;
  for (const QPointF& point : polygon) points << Number(point.x()) + ',' + Number(point.y());
  return points.join(' ');
}

QString Gradient(const QString& id, const QLineF& line, const QColor& from, const QColor& to) {
  return QStringLiteral(
             "    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
             "x2=\"%4\" y2=\"%5\">\n"
             "      <stop offset=\"0\" stop-color=\"%6\"/>\n"
             "      <stop offset=\"1\" stop-color=\"%7\"/>\n"
             "    </linearGradient>\n")
      .arg(id, Number(line.x1()), Number(line.y1()), Number(line.x2()), Number(line.y2()), from.name(),
           to.name());
}

}  // namespace

QByteArray IconSvg() {
  const IconGeometry icon = IconDesign();
  const QString grid = QString::number(kIconGrid);
  QString svg;
  svg += QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
             "viewBox=\"0 0 %1 %1\">\n")
             .arg(grid);
  svg += QStringLiteral("  <defs>\n");
  svg += Gradient("window", icon.windowShading, palette::kIconWindow, palette::kIconWindowShade);
  svg += Gradient("titlebar", icon.titleBarShading, palette::kIconTitleBar, palette::kIconTitleBarDeep);
  svg += QStringLiteral("  </defs>\n");
  svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
             .arg(Points(icon.shadow), palette::kIconShadow.name());
  svg += QStringLiteral("  <polygon points=\"%1\" fill=\"url(#window)\"/>\n").arg(Points(icon.window));
  svg += QStringLiteral("  <polygon points=\"%1\" fill=\"url(#titlebar)\"/>\n").arg(Points(icon.titleBar));
  svg += QStringLiteral(
             "  <g fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"miter\" "
             "stroke-linecap=\"square\">\n"
             "    <line x1=\"%3\" y1=\"%4\" x2=\"%5\" y2=\"%6\"/>\n"
             "    <polygon points=\"%7\"/>\n"
             "  </g>\n")
             .arg(palette::kIconOutline.name(), Number(icon.outlineWidth), Number(icon.titleBarEdge.x1()),
                  Number(icon.titleBarEdge.y1()), Number(icon.titleBarEdge.x2()),
                  Number(icon.titleBarEdge.y2()), Points(icon.window));
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
}

}  // namespace tavrilo::art
