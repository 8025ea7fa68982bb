#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>

#include "colour_probe.h"
#include "tests/support/case_name.h"

namespace tavrilo::assets_test {
namespace {

const QColor kTabGreen{0, 183, 140};
const QColor kLightField{137, 183, 156};  // the board frame's back colour
const QColor kGround{0, 0, 0};

// Shading and soft shadows may move a colour this far from its plain value.
constexpr int kShadedTolerance = 24;
// The frame's fill must match the panel where the two meet.
constexpr int kFlatTolerance = 6;
constexpr int kDarkest = 24;

// The label columns and the green rows of the seven tabs, top to bottom.
constexpr std::array<int, 3> kLabelColumns{42, 68, 95};
struct Rows {
  int top;
  int bottom;
};
constexpr std::array<Rows, 7> kTabBodies{
    {{37, 51}, {62, 76}, {87, 101}, {112, 126}, {137, 151}, {161, 175}, {186, 200}}};
constexpr int kTabOutline = 2;

const QRect kBoardFrame(QPoint(144, 96), QPoint(509, 225));
const QRect kGap(QPoint(150, 77), QPoint(560, 80));
constexpr int kDividerColumn = 138;

using BackgroundPicture = PictureTest;

TEST_P(BackgroundPicture, TabsAreGreenWhereTheLevelLabelsSit) {
  for (const Rows& tab : kTabBodies) {
    for (const int x : kLabelColumns) {
      // The text sits across the tab's middle; shine and shade lie above and below.
      const int middle = (tab.top + tab.bottom) / 2;
      for (const int y : {middle - 1, middle, middle + 1}) {
        EXPECT_TRUE(ColourNear(At(x, y), kTabGreen, kShadedTolerance)) << "at " << x << ", " << y;
      }
    }
  }
}

TEST_P(BackgroundPicture, LightFieldShowsBetweenTheTabs) {
  for (std::size_t i = 0; i + 1 < kTabBodies.size(); ++i) {
    const int gapTop = kTabBodies[i].bottom + kTabOutline + 1;
    const int gapBottom = kTabBodies[i + 1].top - kTabOutline - 1;
    for (const int x : kLabelColumns) {
      const int y = (gapTop + gapBottom) / 2;
      EXPECT_TRUE(ColourNear(At(x, y), kLightField, kShadedTolerance)) << "at " << x << ", " << y;
    }
  }
}

TEST_P(BackgroundPicture, MainPanelHasTheBoardFramesColourUnderTheFrame) {
  const QRect inside = kBoardFrame.adjusted(4, 4, -4, -4);
  for (int y = inside.top(); y <= inside.bottom(); y += 8) {
    for (int x = inside.left(); x <= inside.right(); x += 8) {
      ASSERT_TRUE(ColourNear(At(x, y), kLightField, kFlatTolerance)) << "at " << x << ", " << y;
    }
  }
}

TEST_P(BackgroundPicture, GroundIsBlackAtTheOuterCornersAndInTheGap) {
  for (const QPoint corner : {QPoint(0, 0), QPoint(567, 0), QPoint(0, 240), QPoint(567, 240)}) {
    EXPECT_TRUE(ColourNear(At(corner.x(), corner.y()), kGround, kDarkest))
        << "at " << corner.x() << ", " << corner.y();
  }
  for (int x = kGap.left(); x <= kGap.right(); x += 10) {
    for (int y = kGap.top(); y <= kGap.bottom(); ++y) {
      EXPECT_TRUE(ColourNear(At(x, y), kGround, kDarkest)) << "at " << x << ", " << y;
    }
  }
}

TEST_P(BackgroundPicture, BodyGreenRunsRoundTheFieldAndTheGapSplitsOnlyTheRight) {
  EXPECT_TRUE(ColourNear(At(10, 120), kTabGreen, kShadedTolerance)) << "left border";
  EXPECT_TRUE(ColourNear(At(545, 120), kTabGreen, kShadedTolerance)) << "right border";
  EXPECT_TRUE(ColourNear(At(300, 70), kTabGreen, kShadedTolerance)) << "band above the gap";
  EXPECT_TRUE(ColourNear(At(300, 88), kTabGreen, kShadedTolerance)) << "band below the gap";
  EXPECT_TRUE(ColourNear(At(128, 78), kLightField, kShadedTolerance)) << "left part stays whole";
}

TEST_P(BackgroundPicture, DarkLineRunsDownColumn138) {
  for (const int y : {8, 40, 70, 150, 232}) {
    const QColor line = At(kDividerColumn, y);
    EXPECT_LT(line.lightness(), At(kDividerColumn - 3, y).lightness()) << "at y " << y;
    EXPECT_LT(line.lightness(), At(kDividerColumn + 4, y).lightness()) << "at y " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(BothScales, BackgroundPicture,
                         ::testing::Values(":/assets/background.jpg", ":/assets/background@2x.jpg"),
                         [](const auto& info) { return tavrilo::testing::ResourceCaseName(info.param); });

}  // namespace
}  // namespace tavrilo::assets_test
