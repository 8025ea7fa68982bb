#pragma once

#include <QByteArray>

namespace tavrilo::art {

// The program icon as a scalable picture, drawn from the same design as the
// pixel sizes.
QByteArray IconSvg();

}  // namespace tavrilo::art
