#pragma once

#include <QPainter>
#include <QPoint>
#include <QSize>

namespace tavrilo::art {

inline constexpr QSize kLogoSize{181, 44};

// Where the logo's image control sits on the main window's background.
inline constexpr QPoint kLogoPlace{240, 16};

void DrawLogo(QPainter& painter);

}  // namespace tavrilo::art
