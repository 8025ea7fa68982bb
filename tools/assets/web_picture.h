#pragma once

#include <QPainter>
#include <QSize>

namespace tavrilo::art {

// The web window's picture; its client area is two columns and a row larger,
// and the window's own colour shows there.
inline constexpr QSize kWebPictureSize{720, 543};

void DrawWebPicture(QPainter& painter);

}  // namespace tavrilo::art
