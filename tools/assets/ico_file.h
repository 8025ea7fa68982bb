#pragma once

#include <QByteArray>
#include <vector>

#include "icon_palettes.h"

namespace tavrilo::art {

// An icon file holding the images in the given order, each as a paletted
// bitmap with its transparency mask. Qt's own icon writer keeps only one
// image per file and always in full colour, hence this one.
QByteArray IcoFile(const std::vector<PalettedIcon>& images);

}  // namespace tavrilo::art
