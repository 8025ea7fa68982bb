#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdlib>

namespace tavrilo::assets_test {

// The colour at the middle of a pixel of the window's layout, in a picture
// drawn at any scale.
inline QColor LayoutPixel(const QImage& picture, QPoint layoutPixel) {
  const qreal scale = picture.devicePixelRatio();
  const auto middle = [scale](int coordinate) { return static_cast<int>(coordinate * scale + scale / 2); };
  return picture.pixelColor(middle(layoutPixel.x()), middle(layoutPixel.y()));
}

inline ::testing::AssertionResult ColourNear(const QColor& actual, const QColor& expected, int tolerance) {
  const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                    std::abs(actual.green() - expected.green()) <= tolerance &&
                    std::abs(actual.blue() - expected.blue()) <= tolerance;
  const auto text = [](const QColor& colour) {
    return QStringLiteral("RGB(%1, %2, %3)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .toStdString();
  };
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << text(actual) << " is not within " << tolerance << " of " << text(expected);
}

// A picture from the resources, named by the test's parameter, read in the
// window's layout pixels.
class PictureTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    picture_ = QImage(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(picture_.isNull());
  }
  QColor At(int x, int y) const { return LayoutPixel(picture_, {x, y}); }

  QImage picture_;
};

}  // namespace tavrilo::assets_test
