#include "main_window_artwork.h"

namespace tavrilo {

namespace {

constexpr QSize kBackgroundSize{568, 241};
constexpr QSize kLogoSize{181, 44};
const QString kJpeg = QStringLiteral(".jpg");

}  // namespace

MainWindowArtwork::MainWindowArtwork()
    : background(QStringLiteral(":/assets/background"), kJpeg, kBackgroundSize),
      logo(QStringLiteral(":/assets/logo"), kJpeg, kLogoSize) {}

}  // namespace tavrilo
