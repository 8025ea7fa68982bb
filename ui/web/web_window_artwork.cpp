#include "ui/web/web_window_artwork.h"

#include <QSize>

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

QIcon WebWindowIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/assets/icon-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/assets/icon-32.png"), QSize(32, 32));
  return icon;
}

}  // namespace tavrilo
