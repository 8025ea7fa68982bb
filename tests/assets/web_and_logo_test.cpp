/*
 * Samples pixels of the web and logo pictures and compares them with expected colours, once for
 * the plain file and once for the @2x one. All positions are written in the plain picture's
 * coordinates and go through the colour probe, so one set of numbers serves both scales. Flat
 * areas must match at each sampled pixel, while lettering only has to cover a minimum share of its
 * rectangle.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "colour_probe.h"
#include "tests/support/case_name.h"

namespace tavrilo::assets_test {
namespace {

const QColor kBodyGreen{0, 183, 140};
const QColor kWebField{138, 179, 161};
const QColor kHeaderField{137, 183, 156};
const QColor kLetterFace{68, 171, 147};
const QColor kGround{0, 0, 0};
constexpr int kShadedTolerance = 24;
constexpr int kDarkest = 24;

// QRect's bottom and right are the last row and column inside it, hence the <= in both loops. A
// full match therefore equals width times height, which the callers compare with, and an empty
// rectangle counts 0.
int CountNear(const QImage& picture, const QRect& area, const QColor& colour, int tolerance) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      count += ColourNear(LayoutPixel(picture, {x, y}), colour, tolerance) ? 1 : 0;
    }
  }
  return count;
}

using WebPicture = PictureTest;

TEST_P(WebPicture, BlackGapCrossesTheWholeWidth) {
  // Steps of 15 sample 48 columns, from 0 to 705, on both rows of the gap.
  for (int x = 0; x < 720; x += 15) {
    EXPECT_TRUE(ColourNear(At(x, 76), kGround, kDarkest)) << "at " << x << ", 76";
    EXPECT_TRUE(ColourNear(At(x, 77), kGround, kDarkest)) << "at " << x << ", 77";
  }
}

TEST_P(WebPicture, MainPanelShowsRoundTheBrowser) {
  // The browser covers x 48..673, y 96..521 and leaves the panel's margin.
  for (const QPoint margin : {QPoint(45, 300), QPoint(676, 300), QPoint(360, 94), QPoint(360, 525)}) {
    EXPECT_TRUE(ColourNear(At(margin.x(), margin.y()), kWebField, kShadedTolerance))
        << "at " << margin.x() << ", " << margin.y();
  }
}

TEST_P(WebPicture, SiteLinkSitsOnTheGreenBorder) {
  // The ">>" label covers x 12..33, y 476..497.
  for (const QPoint spot : {QPoint(12, 476), QPoint(33, 497), QPoint(22, 486)}) {
    EXPECT_TRUE(ColourNear(At(spot.x(), spot.y()), kBodyGreen, kShadedTolerance))
        << "at " << spot.x() << ", " << spot.y();
  }
}

TEST_P(WebPicture, LetteringStandsInTheHeaderOnly) {
  // Built from two corner points, both included: 171 by 39, or 6669 pixels. The check below needs
  // more than 6669 / 5 = 1333 of them in the letter colour, a share that leaves room for gaps and
  // soft edges.
  const QRect lettering(QPoint(281, 19), QPoint(451, 57));
  EXPECT_GT(CountNear(picture_, lettering, kLetterFace, 16), lettering.width() * lettering.height() / 5);
  const QRect leftOfIt(QPoint(60, 25), QPoint(260, 50));
  const QRect rightOfIt(QPoint(470, 25), QPoint(660, 50));
  // Equality leaves no room for a stray letter pixel: all 201 by 26 = 5226 pixels left of the
  // lettering must show the field colour.
  EXPECT_EQ(CountNear(picture_, leftOfIt, kWebField, kShadedTolerance), leftOfIt.width() * leftOfIt.height());
  EXPECT_EQ(CountNear(picture_, rightOfIt, kWebField, kShadedTolerance),
            rightOfIt.width() * rightOfIt.height());
}

INSTANTIATE_TEST_SUITE_P(BothScales, WebPicture, ::testing::Values(":/assets/web.jpg", ":/assets/web@2x.jpg"),
                         [](const auto& info) { return tavrilo::testing::ResourceCaseName(info.param); });

class LogoPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(LogoPicture, LetteringFillsItsSpanOnTheHeadersGround) {
  const QImage logo(QString::fromLatin1(GetParam()));
  ASSERT_FALSE(logo.isNull());
  // Here 171 by 38 gives 6498 pixels, so at least 1300 must be in the letter colour.
  const QRect lettering(QPoint(5, 2), QPoint(175, 39));
  EXPECT_GT(CountNear(logo, lettering, kLetterFace, 16), lettering.width() * lettering.height() / 5);
  // Left, right and bottom strips, ending at column 180 and row 43, the last ones of the 181 by 44
  // logo. They overlap in the lower corners, which does no harm because each strip is counted by
  // itself.
  for (const QRect margin : {QRect(QPoint(0, 8), QPoint(3, 43)), QRect(QPoint(177, 8), QPoint(180, 43)),
                             QRect(QPoint(0, 41), QPoint(180, 43))}) {
    EXPECT_EQ(CountNear(logo, margin, kHeaderField, kShadedTolerance), margin.width() * margin.height());
  }
}

INSTANTIATE_TEST_SUITE_P(BothScales, LogoPicture,
                         ::testing::Values(":/assets/logo.jpg", ":/assets/logo@2x.jpg"),
                         [](const auto& info) { return tavrilo::testing::ResourceCaseName(info.param); });

}  // namespace
}  // namespace tavrilo::assets_test
