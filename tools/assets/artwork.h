#pragma once

#include <QDir>

namespace tavrilo::art {

// Writes every picture and icon of the game into `folder`.
void WriteArtwork(const QDir& folder);

}  // namespace tavrilo::art
