#include "web_window_artwork.h"

namespace tavrilo {

namespace {

constexpr qreal kHighDensityRatio = 2.0;

}  // namespace

QPixmap WebWindowPicture(qreal devicePixelRatio) {
  if (devicePixelRatio <= 1.0) return QPixmap(QStringLiteral(":/assets/web.jpg"));
  QPixmap picture(QStringLiteral(":/assets/web@2x.jpg"));
  picture.setDevicePixelRatio(kHighDensityRatio);
  return picture;
}

}  // namespace tavrilo
