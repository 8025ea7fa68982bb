#include "main_window_artwork.h"

namespace tavrilo {

namespace {

constexpr QSize kBackgroundSize{568, 241};
constexpr QSize kLogoSize{181, 44};
const QString kJpeg = QStringLiteral(".jpg");

// Until the artwork is built the pictures stand in as plain fields in the
// colours of the main panel and the header bar.
const QColor kBackgroundPlaceholder{137, 183, 156};
const QColor kLogoPlaceholder{68, 171, 147};

}  // namespace

MainWindowArtwork::MainWindowArtwork()
    : background(QStringLiteral(":/assets/background"), kJpeg, kBackgroundSize, kBackgroundPlaceholder),
      logo(QStringLiteral(":/assets/logo"), kJpeg, kLogoSize, kLogoPlaceholder) {}

}  // namespace tavrilo
