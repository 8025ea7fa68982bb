#pragma once

#include <QPixmap>

namespace tavrilo {

// The web window's picture at its own size in device-independent pixels,
// sharp on screens of the given device pixel ratio.
QPixmap WebWindowPicture(qreal devicePixelRatio);

}  // namespace tavrilo
