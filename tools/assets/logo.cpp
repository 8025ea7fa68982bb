#include "logo.h"

#include <cmath>

#include "background.h"
#include "lettering.h"
#include "picture_files.h"
#include "shapes.h"

namespace tavrilo::art {
namespace {

const QRectF kLetteringSpan = PixelSpan(5, 175, 2, 39);

}  // namespace

void DrawLogo(QPainter& painter) {
  // The logo's ground is the very part of the background it covers, cut from
  // the whole picture so that soft shadows reaching in from outside match.
  const int scale = static_cast<int>(std::lround(painter.transform().m11()));
  const QImage background = RenderPicture(kBackgroundSize, scale, DrawBackground);
  const QRect covered(kLogoPlace * scale, kLogoSize * scale);
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kLogoSize)), background, covered);
  DrawLettering(painter, kLetteringSpan);
}

}  // namespace tavrilo::art
