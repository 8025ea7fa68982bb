#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>

namespace tavrilo::art {

// The main window's background: one pixel column and row larger than the
// window's client area, which cuts them off.
inline constexpr QSize kBackgroundSize{568, 241};

void DrawBackground(QPainter& painter);

}  // namespace tavrilo::art
