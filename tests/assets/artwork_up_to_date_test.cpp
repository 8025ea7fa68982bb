#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "tools/assets/artwork.h"

namespace tavrilo::assets_test {
namespace {

const QDir kKept(QStringLiteral(TAVRILO_ASSETS_DIR));
const QStringList kArtworkFiles{"*.jpg", "*.png", "*.ico", "*.svg"};

// Room for a different build of the image libraries; a changed drawing
// moves pixels much further.
constexpr int kPixelTolerance = 3;

QStringList ArtworkIn(const QDir& folder) {
  QStringList files;
  QDirIterator it(folder.path(), kArtworkFiles, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << folder.relativeFilePath(it.next());
  files.sort();
  return files;
}

int LargestDifference(const QImage& a, const QImage& b) {
  const QImage first = a.convertToFormat(QImage::Format_ARGB32);
  const QImage second = b.convertToFormat(QImage::Format_ARGB32);
  int largest = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class KeptArtwork : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fresh_.isValid());
    art::WriteArtwork(QDir(fresh_.path()));
  }
  QTemporaryDir fresh_;
};

// Fails when the drawing code changed and regenerate-assets was not run.
TEST_F(KeptArtwork, MatchesWhatTheGeneratorDrawsNow) {
  const QDir fresh(fresh_.path());
  ASSERT_EQ(ArtworkIn(kKept), ArtworkIn(fresh));
  for (const QString& name : ArtworkIn(fresh)) {
    if (name.endsWith(".svg")) {
      EXPECT_EQ(Contents(kKept.filePath(name)), Contents(fresh.filePath(name))) << name.toStdString();
      continue;
    }
    QImageReader kept(kKept.filePath(name)), drawn(fresh.filePath(name));
    ASSERT_EQ(kept.imageCount(), drawn.imageCount()) << name.toStdString();
    for (int image = 0; image < std::max(1, drawn.imageCount()); ++image) {
      const QImage a = kept.read(), b = drawn.read();
      ASSERT_EQ(a.size(), b.size()) << name.toStdString() << " image " << image;
      EXPECT_LE(LargestDifference(a, b), kPixelTolerance) << name.toStdString() << " image " << image;
    }
  }
}

}  // namespace
}  // namespace tavrilo::assets_test
