// Both windows show whole on the screen: where their designed place runs
// past its edge, as at a scale factor of 2 on 1280 × 1024, they move just
// enough and keep their size; where it fits, they open there.

#include "ui/common/on_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/real_game.h"

namespace tavrilo::testing {
namespace {

struct FitCase {
  const char* name;
  QRect designed;
  QRect available;
  QRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class FitsIntoTheArea : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitsIntoTheArea, MovingAsLittleAsCanBe) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitIntoArea(c.designed, c.available), c.fitted);
}

const QRect kScreen(0, 0, 640, 512);
INSTANTIATE_TEST_SUITE_P(
    Cases, FitsIntoTheArea,
    ::testing::Values(FitCase{"Fits", QRect(162, 106, 467, 240), kScreen, QRect(162, 106, 467, 240)},
                      FitCase{"FitsExactly", QRect(0, 0, 640, 512), kScreen, QRect(0, 0, 640, 512)},
                      FitCase{"PastTheRight", QRect(162, 106, 567, 240), kScreen, QRect(73, 106, 567, 240)},
                      FitCase{"PastTheBottom", QRect(100, 300, 300, 250), kScreen, QRect(100, 262, 300, 250)},
                      FitCase{"PastBoth", QRect(335, 204, 400, 400), kScreen, QRect(240, 112, 400, 400)},
                      FitCase{"Wider", QRect(335, 204, 722, 300), kScreen, QRect(0, 204, 722, 300)},
                      FitCase{"LargerEverywhere", QRect(335, 204, 722, 544), kScreen, QRect(0, 0, 722, 544)},
                      // A panel takes the screen's top: the area starts lower.
                      FitCase{"AboveTheArea", QRect(20, 10, 100, 100), QRect(0, 32, 640, 480),
                              QRect(20, 32, 100, 100)},
                      FitCase{"SecondScreen", QRect(1900, 100, 567, 240), QRect(1280, 0, 1024, 768),
                              QRect(1737, 100, 567, 240)},
                      FitCase{"NoArea", QRect(162, 106, 567, 240), QRect(), QRect(162, 106, 567, 240)}),
    [](const auto& info) { return std::string(info.param.name); });

// tests/support's X server has one screen of this size, with no panels.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
const QRect kMainWindowDesigned(162, 106, 567, 240);
const QRect kWebWindowDesigned(335, 204, 722, 544);
const QPoint kWebLabel(48 + 12, 184 + 8);

QRect Scaled(const QRect& designed, double scale) {
  return QRect(int(std::lround(designed.x() * scale)), int(std::lround(designed.y() * scale)),
               int(std::lround(designed.width() * scale)), int(std::lround(designed.height() * scale)));
}

QRect OnScreen(const WindowOnScreen& window) {
  return QRect(window.x, window.y, window.width, window.height);
}

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// Where the scaled window is expected: its designed place where that fits
// the screen, else moved just enough; the top-left corner where it is
// larger than the screen.
QRect Expected(const QRect& designed, double scale) {
  const QRect place = Scaled(designed, scale);
  const QRect fitted = FitIntoArea(place, QRect(0, 0, kScreenWidth, kScreenHeight));
  return fitted;
}

class WindowsOnASmallScreen : public ::testing::TestWithParam<double> {};

TEST_P(WindowsOnASmallScreen, ShowWholeAtTheirSize) {
  const double scale = GetParam();
  RealGame game;
  game.SetEnvironment("QT_SCALE_FACTOR", std::to_string(scale));
  const std::string failure = game.Start();
  ASSERT_EQ(failure, "");

  const QRect main = OnScreen(game.window());
  const QRect expectedMain = Expected(kMainWindowDesigned, scale);
  EXPECT_LE(std::abs(main.x() - expectedMain.x()), 1) << Describe(main) << " for " << Describe(expectedMain);
  EXPECT_LE(std::abs(main.y() - expectedMain.y()), 1) << Describe(main) << " for " << Describe(expectedMain);
  EXPECT_EQ(main.size(), expectedMain.size()) << Describe(main);
  EXPECT_TRUE(QRect(0, 0, kScreenWidth, kScreenHeight).contains(main)) << Describe(main);

  ASSERT_TRUE(game.ClickInWindow(int(kWebLabel.x() * scale), int(kWebLabel.y() * scale)));
  const std::optional<WindowOnScreen> web = game.desktop().WaitForWindowNamed(kWebWindowTitle);
  ASSERT_TRUE(web) << game.Stderr();
  const QRect shown = OnScreen(*web);
  const QRect expectedWeb = Expected(kWebWindowDesigned, scale);
  EXPECT_LE(std::abs(shown.x() - expectedWeb.x()), 1) << Describe(shown) << " for " << Describe(expectedWeb);
  EXPECT_LE(std::abs(shown.y() - expectedWeb.y()), 1) << Describe(shown) << " for " << Describe(expectedWeb);
  EXPECT_EQ(shown.size(), expectedWeb.size()) << Describe(shown);
}

// At 1 both fit where they were designed; at 1.5 the web window runs past
// the right and the bottom; at 2 the main window past the right, and the
// web window is larger than the screen.
INSTANTIATE_TEST_SUITE_P(Scales, WindowsOnASmallScreen, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) { return "Scale" + std::to_string(int(info.param * 10)); });

TEST(WindowsOnASmallScreen, TheExpectedPlacesAreTheDesignedOnesWhereTheyFit) {
  EXPECT_EQ(Expected(kMainWindowDesigned, 1), kMainWindowDesigned);
  EXPECT_EQ(Expected(kWebWindowDesigned, 1), kWebWindowDesigned);
  EXPECT_EQ(Expected(kMainWindowDesigned, 2), QRect(146, 212, 1134, 480));
  EXPECT_EQ(Expected(kWebWindowDesigned, 2), QRect(0, 0, 1444, 1088));
}

}  // namespace
}  // namespace tavrilo::testing
