#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtEndian>
#include <array>

#include "tests/support/case_name.h"

namespace tavrilo::assets_test {
namespace {

const QString kAssetsFolder = QStringLiteral(TAVRILO_ASSETS_DIR);

bool CornersAreClear(const QImage& icon) {
  const int last = icon.width() - 1;
  for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
    if (qAlpha(icon.pixel(corner)) != 0) return false;
  }
  return true;
}

bool HasOpaqueWhite(const QImage& icon) {
  constexpr int kWhiteFrom = 230;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QRgb pixel = icon.pixel(x, y);
      if (qAlpha(pixel) == 255 && qRed(pixel) >= kWhiteFrom && qGreen(pixel) >= kWhiteFrom &&
          qBlue(pixel) >= kWhiteFrom) {
        return true;
      }
    }
  }
  return false;
}

class TitleBarIcon : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleBarIcon, ShowsAWhiteWindowOnAClearGround) {
  const QImage icon = QImage(QString::fromLatin1(GetParam())).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(CornersAreClear(icon));
  EXPECT_TRUE(HasOpaqueWhite(icon));
}

INSTANTIATE_TEST_SUITE_P(Resources, TitleBarIcon,
                         ::testing::Values(":/assets/icon-16.png", ":/assets/icon-32.png"),
                         [](const auto& info) { return tavrilo::testing::ResourceCaseName(info.param); });

struct IcoEntry {
  int size;
  int colours;
  int bitsPerPixel;
};

TEST(ProgramIconFile, HoldsTheThreeClassicImagesInOrder) {
  QFile file(kAssetsFolder + "/tavrilo.ico");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const auto word = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
  const auto byte = [&](int at) { return static_cast<quint8>(bytes[at]); };
  ASSERT_GE(bytes.size(), 6 + 3 * 16);
  EXPECT_EQ(word(2), 1) << "icon resource type";
  ASSERT_EQ(word(4), 3) << "image count";
  constexpr std::array<IcoEntry, 3> kExpected{{{32, 2, 1}, {32, 16, 4}, {16, 16, 4}}};
  for (std::size_t i = 0; i < kExpected.size(); ++i) {
    const int entry = 6 + 16 * static_cast<int>(i);
    EXPECT_EQ(byte(entry), kExpected[i].size) << "image " << i;
    EXPECT_EQ(byte(entry + 1), kExpected[i].size) << "image " << i;
    EXPECT_EQ(byte(entry + 2), kExpected[i].colours) << "image " << i;
    EXPECT_EQ(word(entry + 6), kExpected[i].bitsPerPixel) << "image " << i;
  }
}

TEST(ProgramIconFile, DecodesWithClearCorners) {
  QImageReader reader(kAssetsFolder + "/tavrilo.ico");
  ASSERT_EQ(reader.imageCount(), 3);
  constexpr std::array<int, 3> kSizes{32, 32, 16};
  for (const int size : kSizes) {
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(CornersAreClear(image));
    EXPECT_TRUE(HasOpaqueWhite(image));
    reader.jumpToNextImage();
  }
}

QImage ReadIcoImage(int index) {
  QImageReader reader(kAssetsFolder + "/tavrilo.ico");
  reader.jumpToImage(index);
  return reader.read().convertToFormat(QImage::Format_ARGB32);
}

bool IsOneOf(QRgb pixel, const QList<QRgb>& colours) {
  return colours.contains(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

TEST(ProgramIconFile, SmallImageKeepsTheTitleBarIconsShapeInSixteenColours) {
  const QList<QRgb> sixteen{qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  const QImage classic = ReadIcoImage(2);
  const QImage titleBar = QImage(":/assets/icon-16.png").convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(classic.size(), titleBar.size());
  for (int y = 0; y < classic.height(); ++y) {
    for (int x = 0; x < classic.width(); ++x) {
      const QRgb pixel = classic.pixel(x, y);
      const bool opaque = qAlpha(titleBar.pixel(x, y)) >= 128;
      ASSERT_EQ(qAlpha(pixel), opaque ? 255 : 0) << "at " << x << ", " << y;
      if (opaque) {
        ASSERT_TRUE(IsOneOf(pixel, sixteen)) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(ProgramIconFile, TwoColourImageIsBlackAndWhite) {
  const QImage mono = ReadIcoImage(0);
  int black = 0, white = 0;
  for (int y = 0; y < mono.height(); ++y) {
    for (int x = 0; x < mono.width(); ++x) {
      const QRgb pixel = mono.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      ASSERT_TRUE(IsOneOf(pixel, {qRgb(0, 0, 0), qRgb(255, 255, 255)})) << "at " << x << ", " << y;
      (qRed(pixel) == 0 ? black : white) += 1;
    }
  }
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
}

class DesktopIcon : public ::testing::TestWithParam<int> {};

TEST_P(DesktopIcon, HasItsThemeSize) {
  const int size = GetParam();
  const QString path = kAssetsFolder + QStringLiteral("/hicolor/%1x%1/apps/tavrilo.png").arg(size);
  const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(icon.isNull()) << path.toStdString();
  EXPECT_EQ(icon.size(), QSize(size, size));
  EXPECT_TRUE(CornersAreClear(icon));
}

INSTANTIATE_TEST_SUITE_P(Theme, DesktopIcon, ::testing::Values(16, 32, 48, 64, 128, 256));

TEST(DesktopIcon, ScalableIconIsWellFormedSvg) {
  QFile file(kAssetsFolder + "/hicolor/scalable/apps/tavrilo.svg");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  ASSERT_TRUE(svg.readNextStartElement());
  EXPECT_EQ(svg.name(), QStringLiteral("svg"));
  EXPECT_EQ(svg.attributes().value("viewBox"), QStringLiteral("0 0 32 32"));
  int polygons = 0;
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QStringLiteral("polygon")) {
      ++polygons;
    }
  }
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  EXPECT_GE(polygons, 3) << "shadow, window and title bar";
}

}  // namespace
}  // namespace tavrilo::assets_test
