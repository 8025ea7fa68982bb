#include "web_picture.h"

#include "art_style.h"
#include "lettering.h"
#include "palette.h"
#include "shapes.h"

namespace tavrilo::art {
namespace {

// The browser sits on the main panel and the ">>" label on the lower body's
// left border, so these places are fixed by the window's layout.
const QRectF kPicture = PixelSpan(0, 719, 0, 542);
const QRectF kUpperBody = PixelSpan(2, 717, 2, 75);
const QRectF kLowerBody = PixelSpan(2, 717, 78, 540);
const QRectF kHeaderBar = PixelSpan(41, 678, 15, 63);
const QRectF kMainPanel = PixelSpan(41, 678, 91, 528);
const QRectF kLetteringSpan = PixelSpan(281, 451, 19, 57);

constexpr qreal kBodyRadius = 14;
constexpr qreal kFieldRadius = 8;

}  // namespace

void DrawWebPicture(QPainter& painter) {
  painter.fillRect(kPicture, palette::kGround);
  PaintBody(painter, RoundedBox(kUpperBody, kBodyRadius), kUpperBody);
  PaintBody(painter, RoundedBox(kLowerBody, kBodyRadius), kLowerBody);
  PaintLightField(painter, RoundedBox(kHeaderBar, kFieldRadius), palette::kWebLightField);
  PaintLightField(painter, RoundedBox(kMainPanel, kFieldRadius), palette::kWebLightField);
  DrawLettering(painter, kLetteringSpan);
}

}  // namespace tavrilo::art
