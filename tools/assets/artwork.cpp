#include "artwork.h"

#include <array>
#include <vector>

#include "background.h"
#include "ico_file.h"
#include "icon_palettes.h"
#include "icon_svg.h"
#include "logo.h"
#include "picture_files.h"
#include "program_icon.h"
#include "web_picture.h"

namespace tavrilo::art {
namespace {

struct Picture {
  const char* name;
  QSize size;
  void (*draw)(QPainter&);
};

const std::array<Picture, 3> kPictures{{
    {"background", kBackgroundSize, DrawBackground},
    {"logo", kLogoSize, DrawLogo},
    {"web", kWebPictureSize, DrawWebPicture},
}};

// Windows on screens that scale by more than 1 show the @2x pictures.
constexpr int kHighDensityScale = 2;

constexpr std::array<int, 2> kTitleBarIconSizes{16, 32};
constexpr std::array<int, 6> kDesktopIconSizes{16, 32, 48, 64, 128, 256};
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 32;

QString ThemeFolder(const QString& sizeName) { return QStringLiteral("hicolor/%1/apps/").arg(sizeName); }

void WritePictures(const QDir& folder) {
  for (const Picture& picture : kPictures) {
    const QString name = QString::fromLatin1(picture.name);
    SaveJpeg(RenderPicture(picture.size, 1, picture.draw), folder.filePath(name + ".jpg"));
    SaveJpeg(RenderPicture(picture.size, kHighDensityScale, picture.draw),
             folder.filePath(name + QStringLiteral("@%1x.jpg").arg(kHighDensityScale)));
  }
}

void WriteIcons(const QDir& folder) {
  for (const int size : kTitleBarIconSizes) {
    SavePng(RenderIcon(size, EdgesForSize(size)), folder.filePath(QStringLiteral("icon-%1.png").arg(size)));
  }
  for (const int size : kDesktopIconSizes) {
    const QString sizeName = QStringLiteral("%1x%1").arg(size);
    SavePng(RenderIcon(size, EdgesForSize(size)), folder.filePath(ThemeFolder(sizeName) + "tavrilo.png"));
  }
  SaveBytes(IconSvg(), folder.filePath(ThemeFolder("scalable") + "tavrilo.svg"));

  const QImage large = RenderIcon(kLargeIcon, IconEdges::kPixelArt);
  const QImage small = RenderIcon(kSmallIcon, IconEdges::kPixelArt);
  const std::vector<PalettedIcon> classic{ToTwoColours(large), ToSixteenColours(large),
                                          ToSixteenColours(small)};
  SaveBytes(IcoFile(classic), folder.filePath("tavrilo.ico"));
}

}  // namespace

void WriteArtwork(const QDir& folder) {
  WritePictures(folder);
  WriteIcons(folder);
}

}  // namespace tavrilo::art
