#include "picture.h"

#include <utility>

namespace tavrilo {

namespace {
constexpr int kStandardScale = 1;
constexpr int kDoubledScale = 2;
const QString kDoubledMark = QStringLiteral("@2x");
}  // namespace

Picture::Picture(QString resourceStem, QString suffix, QSize size)
    : resourceStem_(std::move(resourceStem)), suffix_(std::move(suffix)), size_(size) {}

const QPixmap& Picture::ForDevicePixelRatio(qreal ratio) const {
  QPixmap& pixmap = ratio > kStandardScale ? doubled_ : standard_;
  if (pixmap.isNull()) pixmap = Load(ratio > kStandardScale ? kDoubledScale : kStandardScale);
  return pixmap;
}

QPixmap Picture::Load(int scale) const {
  const QString name = resourceStem_ + (scale == kStandardScale ? QString() : kDoubledMark) + suffix_;
  QPixmap pixmap(name);
  pixmap.setDevicePixelRatio(static_cast<qreal>(pixmap.width()) / size_.width());
  return pixmap;
}

}  // namespace tavrilo
