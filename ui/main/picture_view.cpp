#include "picture_view.h"

#include <QPainter>

namespace tavrilo {

PictureView::PictureView(const Picture& picture, const QRect& geometry, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  setGeometry(geometry);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(0, 0, picture_.ForDevicePixelRatio(painter.device()->devicePixelRatio()));
}

}  // namespace tavrilo
