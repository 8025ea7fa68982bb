// The main window as it first shows: every control in its place, and the
// pixels where a fault would show.

#include <QFontInfo>
#include <QtTest>
#include <vector>

#include "tests/support/view_invariants.h"
#include "ui/main/main_window_artwork.h"
#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

// The area is given in logical pixels and scaled to the image's device pixels, so callers can pass
// widget rectangles at whatever ratio the grab has. At ratio 2, an area at (8, 0) of 40 by 13 is
// searched from x 16 to 95 and y 0 to 25; QRect's right and bottom are inclusive, hence the <= in
// both loops. The match is exact: a blended, antialiased pixel does not count, so text needs at
// least one pixel of its full colour.
bool HasPixelOf(const QImage& image, const QRect& area, const QColor& colour) {
  const qreal ratio = image.devicePixelRatio();
  const QRect device(area.topLeft() * ratio, area.size() * ratio);
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// The qualified call is needed: inside this unnamed namespace a plain InWindow would find this
// one-argument function first and hide the point-mapping one. Outside it, both are visible and the
// number of arguments picks between them.
QRect InWindow(const QWidget& control) { return {testing::InWindow(control, {0, 0}), control.size()}; }

// Given as red, green, blue, while the numbers passed to OnScreen below keep red in the lowest
// byte.
const QColor kFrameFill{0x89, 0xB7, 0x9C};

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpStateIsOnScreen() {
    auto window = ShownWindow();
    QVERIFY(window);
    const Game& game = Probe(*window).CurrentGame();
    QCOMPARE(game, StartedGame());
    QCOMPARE(window->windowTitle(), QStringLiteral("Tavrilo"));
    QCOMPARE(Probe(*window).Frame().caption(), QStringLiteral("Morvantel"));
    QCOMPARE(Probe(*window).Score().caption(), QStringLiteral("1000"));
    QCOMPARE(Probe(*window).Label({LabelRole::LevelHeading}).caption(), QStringLiteral("Level"));
    const char* levels[] = {"5", "4", "3", "2", "1"};
    for (int level = 0; level < kLevelNumbers; ++level) {
      QCOMPARE(Probe(*window).LevelNumber(level).caption(), QString::fromLatin1(levels[level]));
    }
    QCOMPARE(Probe(*window).WebLink().caption(), QStringLiteral("WEB"));
    QCOMPARE(Probe(*window).Label({LabelRole::Title}).caption(), QStringLiteral("Quennox"));
    QCOMPARE(BrokenViewInvariant(*window), std::string());
    for (const LabelView* label : Probe(*window).Labels()) {
      QCOMPARE(label->caption(), QString::fromStdString(label->shown().caption));
      QVERIFY(label->isVisible());
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(Probe(*window).TickBar().segmentsShown(), kTickSegments);
    QVERIFY(Probe(*window).TickBar().isVisible());
    QCOMPARE(Probe(*window).TickBar().focusPolicy(), Qt::NoFocus);
    QVERIFY(!Probe(*window).ClockRuns());
    QCOMPARE(Probe(*window).Clock().interval(), 500);
  }

  void windowOpensWhereDesigned() {
    // The window is never shown here, so its geometry is what the constructor gave it, before a
    // window manager could move it.
    MainWindow window;
    QCOMPARE(window.geometry(), QRect(162, 106, 567, 240));
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
  }

  void controlsSitWhereDesigned_data() {
    QTest::addColumn<int>("role");  // -1 for the board's frame
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inFrame");
    QTest::addColumn<QRect>("geometry");
    // The role goes in as an int because QFETCH needs the exact type of the column, and because -1
    // must fit beside the real roles. Geometry is relative to the parent: the frame where inFrame
    // is true, the window otherwise.
    const auto add = [](const char* name, LabelRole role, int index, bool inFrame, QRect geometry) {
      QTest::newRow(name) << int(role) << index << inFrame << geometry;
    };
    QTest::newRow("board frame") << -1 << 0 << false << QRect(144, 96, 365, 129);
    add("Level", LabelRole::LevelHeading, 0, false, QRect(40, 36, 57, 17));
    add("top level", LabelRole::LevelNumber, 0, false, QRect(40, 60, 57, 21));
    add("level 2", LabelRole::LevelNumber, 1, false, QRect(40, 84, 57, 17));
    add("level 3", LabelRole::LevelNumber, 2, false, QRect(40, 112, 57, 17));
    add("level 4", LabelRole::LevelNumber, 3, false, QRect(40, 136, 57, 17));
    add("bottom level", LabelRole::LevelNumber, 4, false, QRect(40, 160, 57, 17));
    add("WEB", LabelRole::WebLink, 0, false, QRect(48, 184, 41, 17));
    // Cell indices run left to right from the bottom row up, eight to a row: 39 is 4 * 8 + 7, the
    // last column of the top row. Cells are 37 by 17 but stand 36 and 16 apart, so neighbours
    // overlap by one pixel: 44 + 7 * 36 = 296 across, and 96 - 4 * 16 = 32 up.
    add("bottom left cell", LabelRole::Cell, 0, true, QRect(44, 96, 37, 17));
    add("bottom cell 2", LabelRole::Cell, 1, true, QRect(80, 96, 37, 17));
    add("bottom right cell", LabelRole::Cell, 7, true, QRect(296, 96, 37, 17));
    add("row 1 cell", LabelRole::Cell, 8, true, QRect(44, 80, 37, 17));
    add("top left cell", LabelRole::Cell, 32, true, QRect(44, 32, 37, 17));
    add("top right cell", LabelRole::Cell, 39, true, QRect(296, 32, 37, 17));
    add("title", LabelRole::Title, 0, true, QRect(44, 16, 217, 17));
    add("score", LabelRole::Score, 0, true, QRect(260, 16, 73, 17));
    add("first tick segment", LabelRole::TickSegment, 0, true, QRect(64, 116, 37, 9));
    add("last tick segment", LabelRole::TickSegment, 6, true, QRect(280, 116, 37, 9));
  }

  void controlsSitWhereDesigned() {
    QFETCH(int, role);
    QFETCH(int, index);
    QFETCH(bool, inFrame);
    QFETCH(QRect, geometry);
    MainWindow window;
    if (LabelRole(role) == LabelRole::TickSegment) {
      QCOMPARE(Probe(window).SegmentGeometry(index), geometry);
      QCOMPARE(Probe(window).TickBar().parentWidget(), static_cast<QWidget*>(&Probe(window).Frame()));
      return;
    }
    const QWidget& control = role < 0 ? static_cast<const QWidget&>(Probe(window).Frame())
                                      : Probe(window).Label({LabelRole(role), index});
    QCOMPARE(control.geometry(), geometry);
    QCOMPARE(control.parentWidget(), inFrame ? static_cast<QWidget*>(&Probe(window).Frame()) : &window);
  }

  void fontsStandInForTheDesignFont() {
    MainWindow window;
    // QFontInfo reports the font that was really matched, not the one asked for, so this fails on
    // a machine that lacks the family.
    const QFontInfo cellFont(Probe(window).Cell(0, 0).font());
    QCOMPARE(cellFont.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(cellFont.pixelSize(), 11);
    QCOMPARE(QFontInfo(Probe(window).Frame().font()).pixelSize(), 11);
    const LabelView* levelFontLabels[] = {
        &Probe(window).Label({LabelRole::LevelHeading}), &Probe(window).LevelNumber(0),
        &Probe(window).LevelNumber(kLevelNumbers - 1), &Probe(window).WebLink()};
    for (const LabelView* label : levelFontLabels) {
      const QFontInfo levelFont(label->font());
      QCOMPARE(levelFont.family(), QStringLiteral("Liberation Sans"));
      QCOMPARE(levelFont.pixelSize(), 13);
    }
  }

  void cellsShowTheirColours() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const Scene scene = SceneOf(Probe(*window).CurrentGame());
    for (int row = 0; row < kShownRows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        const LabelView& cell = Probe(*window).Cell(col, row);
        const CellLook& look = scene.cells[row][col];
        QCOMPARE(PixelAt(image, FillPoint(cell)), OnScreen(look.backColour));
        QVERIFY2(HasPixelOf(image, InWindow(cell), OnScreen(look.foreColour)), qPrintable(cell.caption()));
      }
    }
  }

  // At every count the bar shows its segments from the left; where one has
  // gone the frame shows, and where two neighbours share a pixel column the
  // right one's colour does.
  void tickBarShowsItsSegmentsAndTheFrameWhereTheyHaveGone_data() {
    QTest::addColumn<int>("ticks");
    // The upper bound is inclusive, so both the full bar and the empty one are covered.
    for (int ticks = 0; ticks < kTickSegments + 1; ++ticks) QTest::addRow("%d ticks", ticks) << ticks;
  }

  void tickBarShowsItsSegmentsAndTheFrameWhereTheyHaveGone() {
    QFETCH(int, ticks);
    Game game = StartedGame();
    game.ticks = ticks;
    auto window = ShownWindow(game);
    QVERIFY(window);
    const QImage image = Grab(*window);
    const TickBarView& bar = Probe(*window).TickBar();
    const int shown = SceneOf(game).tickSegments;
    const auto expected = [&](int segment) {
      return segment < shown ? OnScreen(Probe(*window).SegmentColour(segment)) : kFrameFill;
    };
    const QColor firstSegment = OnScreen(0x000000C0);
    const QColor otherSegments = OnScreen(0x008080FF);
    for (int segment = 0; segment < kTickSegments; ++segment) {
      QCOMPARE(OnScreen(Probe(*window).SegmentColour(segment)), segment == 0 ? firstSegment : otherSegments);
      const QRect place = Probe(*window).SegmentGeometry(segment).translated(Probe(*window).Frame().pos());
      const int middle = place.center().y();
      const QString where = QStringLiteral("segment %1").arg(segment);
      QVERIFY2(PixelAt(image, {place.center().x(), middle}) == expected(segment), qPrintable(where));
      QVERIFY2(PixelAt(image, {place.left() + 1, place.top()}) == expected(segment), qPrintable(where));
      QVERIFY2(PixelAt(image, {place.right() - 1, place.bottom()}) == expected(segment), qPrintable(where));
      const bool rightNeighbourShown = segment + 1 < shown;
      const QColor shared = PixelAt(image, {place.right(), middle});
      QVERIFY2(shared == (rightNeighbourShown ? expected(segment + 1) : expected(segment)),
               qPrintable(where + QStringLiteral(" right edge")));
      QCOMPARE(PixelAt(image, {place.center().x(), place.top() - 1}), kFrameFill);
      QCOMPARE(PixelAt(image, {place.center().x(), place.bottom() + 1}), kFrameFill);
    }
    QCOMPARE(bar.segmentsShown(), kTickSegments - ticks);
  }

  void selectedCellShowsTheBlueHighlight() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(Probe(*window).Cell(2, 0));
    const QImage image = Grab(*window);
    QCOMPARE(PixelAt(image, FillPoint(Probe(*window).Cell(2, 0))), QColor(0, 0, 255));
    for (int col : {0, 1, 3, 7}) {
      const LabelView& other = Probe(*window).Cell(col, 0);
      QCOMPARE(PixelAt(image, FillPoint(other)), OnScreen(other.shown().backColour));
      // Needed besides the comparison above: if the highlight spread to another cell's own look as
      // well as its pixels, those two would still agree.
      QVERIFY(PixelAt(image, FillPoint(other)) != QColor(0, 0, 255));
    }
  }

  // Across the shared line: the fill of one cell, one line, the fill of the next.
  void neighbouringCellsShareOneBorder() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const QColor line = OnScreen(kWindowFrameColour);
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col + 1 < 8; ++col) {
        const LabelView& left = Probe(*window).Cell(col, row);
        const LabelView& right = Probe(*window).Cell(col + 1, row);
        // For the first two bottom cells this is 144 + 80 = 224, which is also the last column of
        // the left cell, 144 + 44 + 36.
        const int shared = InWindow(right, {0, 0}).x();
        // Row 14 of the cell's 17, inside the fill and clear of the bottom border.
        const int y = InWindow(left, {0, 0}).y() + left.height() - 3;
        QCOMPARE(InWindow(left, {left.width() - 1, 0}).x(), shared);
        QCOMPARE(PixelAt(image, {shared, y}), line);
        QCOMPARE(PixelAt(image, {shared - 1, y}), OnScreen(left.shown().backColour));
        QCOMPARE(PixelAt(image, {shared + 1, y}), OnScreen(right.shown().backColour));
      }
    }
    // Rows count upwards, so row + 1 is the cell above, and its bottom line is the top line of the
    // cell below.
    for (int row = 0; row + 1 < 5; ++row) {
      const LabelView& below = Probe(*window).Cell(0, row);
      const LabelView& above = Probe(*window).Cell(0, row + 1);
      const int shared = InWindow(below, {0, 0}).y();
      const int x = InWindow(below, {2, 0}).x();
      QCOMPARE(PixelAt(image, {x, shared}), line);
      QCOMPARE(PixelAt(image, {x, shared + 1}), OnScreen(below.shown().backColour));
      QCOMPARE(PixelAt(image, {x, shared - 1}), OnScreen(above.shown().backColour));
    }
  }

  void titleAndScoreShareBordersWithEachOtherAndTheTopRow() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const QColor line = OnScreen(kWindowFrameColour);
    const LabelView& title = Probe(*window).Label({LabelRole::Title});
    const LabelView& score = Probe(*window).Score();
    // Within the frame the score starts at x 260, and the title, 217 wide from 44, ends on that
    // same column.
    const int shared = InWindow(score, {0, 0}).x();
    const int y = InWindow(score, {0, 8}).y();
    QCOMPARE(PixelAt(image, {shared, y}), line);
    QCOMPARE(PixelAt(image, {shared - 1, y}), OnScreen(0x008080FF));
    QCOMPARE(PixelAt(image, {shared + 1, y}), OnScreen(0x000080FF));
    const int bottom = InWindow(title, {0, title.height() - 1}).y();
    // Row 4 is the top row. Its top line at y 32 in the frame is the title's last row, 16 + 17 -
    // 1.
    const LabelView& topLeft = Probe(*window).Cell(0, 4);
    QCOMPARE(InWindow(topLeft, {0, 0}).y(), bottom);
    QCOMPARE(PixelAt(image, {InWindow(topLeft, {2, 0}).x(), bottom}), line);
    QCOMPARE(PixelAt(image, {InWindow(topLeft, {2, 0}).x(), bottom + 1}),
             OnScreen(topLeft.shown().backColour));
  }

  void frameHasItsFillFlatBorderAndCaption() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const FrameView& frame = Probe(*window).Frame();
    const QColor line = OnScreen(kWindowTextColour);
    QCOMPARE(PixelAt(image, InWindow(frame, {10, 60})), kFrameFill);
    QCOMPARE(PixelAt(image, InWindow(frame, {0, 60})), line);
    // Fill directly inside the line proves that the border is one pixel thick.
    QCOMPARE(PixelAt(image, InWindow(frame, {1, 60})), kFrameFill);
    QCOMPARE(PixelAt(image, InWindow(frame, {frame.width() - 1, 60})), line);
    QCOMPARE(PixelAt(image, InWindow(frame, {frame.width() - 2, 60})), kFrameFill);
    QCOMPARE(PixelAt(image, InWindow(frame, {100, frame.height() - 1})), line);
    QCOMPARE(PixelAt(image, InWindow(frame, {100, frame.height() - 2})), kFrameFill);
    // The caption breaks the top line at the top left.
    QVERIFY(HasPixelOf(image, QRect(InWindow(frame, {8, 0}), QSize(40, 13)), line));
    // Sampled well to the right of the caption. The top line runs below the frame's upper edge,
    // and either of two rows is accepted for it.
    QVERIFY(PixelAt(image, InWindow(frame, {200, 6})) == line ||
            PixelAt(image, InWindow(frame, {200, 7})) == line);
  }

  void levelLabelsShowTheTabArtwork() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    // Window coordinates are used directly on the picture below, which holds because it is drawn
    // unscaled from the window's top-left corner.
    const QImage picture = MainWindowArtwork().background.ForDevicePixelRatio(1).toImage();
    std::vector<const LabelView*> onTabs = {&Probe(*window).Label({LabelRole::LevelHeading}),
                                            &Probe(*window).WebLink()};
    for (int level = 0; level < kLevelNumbers; ++level) onTabs.push_back(&Probe(*window).LevelNumber(level));
    for (const LabelView* onTab : onTabs) {
      const LabelView& label = *onTab;
      // Corners lie away from the text, so seeing the picture there shows that the label paints no
      // background of its own.
      for (QPoint corner : {QPoint(0, 0), QPoint(label.width() - 1, 0), QPoint(0, label.height() - 1)}) {
        const QPoint at = InWindow(label, corner);
        QCOMPARE(PixelAt(image, at), picture.pixelColor(at));
      }
      QVERIFY2(HasPixelOf(image, InWindow(label), OnScreen(label.shown().foreColour)),
               qPrintable(label.caption()));
    }
  }

  void enlargedWindowShowsButtonFaceAndMovesNothing() {
    auto window = ShownWindow();
    QVERIFY(window);
    QList<QRect> designed;
    const std::vector<LabelView*> labels = Probe(*window).Labels();
    for (const LabelView* label : labels) designed << label->geometry();
    for (int segment = 0; segment < kTickSegments; ++segment)
      designed << Probe(*window).SegmentGeometry(segment);
    window->resize(800, 500);
    QCoreApplication::processEvents();
    for (std::size_t n = 0; n < labels.size(); ++n) QCOMPARE(labels[n]->geometry(), designed[qsizetype(n)]);
    for (int segment = 0; segment < kTickSegments; ++segment) {
      QCOMPARE(Probe(*window).SegmentGeometry(segment), designed[qsizetype(labels.size()) + segment]);
    }
    QCOMPARE(Probe(*window).Frame().geometry(), QRect(144, 96, 365, 129));
    const QImage image = Grab(*window);
    const QColor buttonFace = OnScreen(kButtonFaceColour);
    for (QPoint outside :
         {QPoint(568, 0), QPoint(799, 499), QPoint(0, 241), QPoint(600, 100), QPoint(100, 400)}) {
      QCOMPARE(PixelAt(image, outside), buttonFace);
    }
    const QImage picture = MainWindowArtwork().background.ForDevicePixelRatio(1).toImage();
    for (QPoint inside : {QPoint(567, 5), QPoint(5, 240), QPoint(567, 240)}) {
      QCOMPARE(PixelAt(image, inside), picture.pixelColor(inside));
    }
  }

  // A dark desktop theme must not turn the black text on the light cells
  // light: the window looks the same whatever the palette.
  void windowLooksTheSameUnderADarkPalette() {
    const QImage underDefault = EnlargedWindowImage();
    const QPalette original = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    const QImage underDark = EnlargedWindowImage();
    // Restored before the checks, since a failing QVERIFY returns at once and would leave the dark
    // palette to the tests that follow.
    QApplication::setPalette(original);
    // Two null images compare equal, so without this a failed grab on both sides would pass.
    QVERIFY(!underDefault.isNull());
    QCOMPARE(underDark.size(), underDefault.size());
    QVERIFY(underDark == underDefault);

    auto window = ShownWindow();
    QVERIFY(window);
    // Here the palette changes while the window is already open; the images above come from
    // windows created after the change.
    QApplication::setPalette(DarkPalette());
    window->resize(700, 300);
    QCoreApplication::processEvents();
    const QImage image = Grab(*window);
    QApplication::setPalette(original);
    QVERIFY(HasPixelOf(image, InWindow(Probe(*window).Score()), Qt::black));
    QVERIFY(HasPixelOf(image, InWindow(Probe(*window).WebLink()), Qt::black));
    // x 650 lies beyond the picture's 568 columns, so this is button face.
    QCOMPARE(PixelAt(image, {650, 100}), QColor(0xF0, 0xF0, 0xF0));
  }

  void systemColoursAreTheStandardLightOnes() {
    QCOMPARE(OnScreen(kButtonFaceColour), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(OnScreen(kButtonTextColour), QColor(Qt::black));
    QCOMPARE(OnScreen(kWindowTextColour), QColor(Qt::black));
    QCOMPARE(OnScreen(kWindowFrameColour), QColor(Qt::black));
    // Values with the top bit set name a system colour by their low byte, and an unknown one comes
    // out black. Other values hold blue, green and red from high to low, so 0x00336699 becomes red
    // 0x99, green 0x66, blue 0x33.
    QCOMPARE(OnScreen(0x80000005), QColor(Qt::white));  // window background
    QCOMPARE(OnScreen(0x800000FF), QColor(Qt::black));  // no such system colour
    QCOMPARE(OnScreen(0x00336699), QColor(0x99, 0x66, 0x33));
  }

 private:
  static QPalette DarkPalette() {
    // The constructor derives the remaining roles from the button and window colours. The text
    // roles are then set to light grey explicitly, so text that took its colour from the palette
    // would differ visibly.
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
    }
    return dark;
  }

  // A played game in a window made larger than its picture, so the button
  // face shows too.
  static QImage EnlargedWindowImage() {
    Game game = StartedGame();
    // QVERIFY cannot be used in a function that returns an image, so failures come back as a null
    // image for the caller to check.
    if (ClickBottomCell(game, 0) != Outcome::Continue) return {};
    auto window = ShownWindow(game);
    if (!window) return {};
    window->resize(700, 300);
    QCoreApplication::processEvents();
    return Grab(*window);
  }
};

}  // namespace tavrilo::testing

// Creates the application object and runs the slots. It stands outside the namespace, hence the
// full name, and the moc include after it is needed because a Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(tavrilo::testing::LayoutTest)
#include "layout_test.moc"
