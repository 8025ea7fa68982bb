// The main window as it first shows: every control in its place, and the
// pixels where a fault would show.

#include <QFontInfo>
#include <QtTest>

#include "ui/main/form1_artwork.h"
#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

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

QRect InWindow(const QWidget& control) { return {testing::InWindow(control, {0, 0}), control.size()}; }

const QColor kFrameFill{0x89, 0xB7, 0x9C};

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpStateIsOnScreen() {
    auto window = ShownWindow();
    QVERIFY(window);
    const Game& game = window->game();
    QCOMPARE(game, StartedGame());
    QCOMPARE(window->windowTitle(), QStringLiteral("Tavrilo"));
    QCOMPARE(window->frame().caption(), QStringLiteral("Morvantel"));
    QCOMPARE(window->label(kScoreLabel).caption(), QStringLiteral("1000"));
    const char* levels[] = {"Level", "5", "4", "3", "2", "1"};
    for (int n = kLevelHeadingLabel; n <= kBottomLevelLabel; ++n) {
      QCOMPARE(window->label(n).caption(), QString::fromLatin1(levels[n - kLevelHeadingLabel]));
    }
    QCOMPARE(window->label(kWebLinkLabel).caption(), QStringLiteral("WEB"));
    QCOMPARE(window->label(kTitleLabel).caption(), QStringLiteral("Quennox"));
    for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) {
      QCOMPARE(window->tickBar().segment(TickSegmentIndex(n)), game.controls.Label[n]);
    }
    QVERIFY(window->tickBar().isVisible());
    QCOMPARE(window->tickBar().focusPolicy(), Qt::NoFocus);
    for (int n = 1; n <= kHighestLabelNumber; ++n) {
      if (IsTickSegment(n)) continue;
      QCOMPARE(window->label(n).shown(), game.controls.Label[n]);
      QCOMPARE(window->label(n).caption(), QString::fromStdString(game.controls.Label[n].caption));
      QVERIFY(window->label(n).isVisible());
      QCOMPARE(window->label(n).focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(!window->clock().isRunning());
    QCOMPARE(window->clock().interval(), 500);
  }

  void windowOpensWhereDesigned() {
    MainWindow window;
    QCOMPARE(window.geometry(), QRect(162, 106, 567, 240));
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
  }

  void controlsSitWhereDesigned_data() {
    QTest::addColumn<int>("labelNumber");  // 0 for Frame1
    QTest::addColumn<bool>("inFrame");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Frame1") << 0 << false << QRect(144, 96, 365, 129);
    QTest::newRow("Label1 Level") << 1 << false << QRect(40, 36, 57, 17);
    QTest::newRow("Label2 top level") << 2 << false << QRect(40, 60, 57, 21);
    QTest::newRow("Label3") << 3 << false << QRect(40, 84, 57, 17);
    QTest::newRow("Label4") << 4 << false << QRect(40, 112, 57, 17);
    QTest::newRow("Label5") << 5 << false << QRect(40, 136, 57, 17);
    QTest::newRow("Label6 bottom level") << 6 << false << QRect(40, 160, 57, 17);
    QTest::newRow("Label57 WEB") << 57 << false << QRect(48, 184, 41, 17);
    QTest::newRow("Label7 bottom left") << 7 << true << QRect(44, 96, 37, 17);
    QTest::newRow("Label8") << 8 << true << QRect(80, 96, 37, 17);
    QTest::newRow("Label14 bottom right") << 14 << true << QRect(296, 96, 37, 17);
    QTest::newRow("Label15 row 1") << 15 << true << QRect(44, 80, 37, 17);
    QTest::newRow("Label39 top left") << 39 << true << QRect(44, 32, 37, 17);
    QTest::newRow("Label46 top right") << 46 << true << QRect(296, 32, 37, 17);
    QTest::newRow("Label47 title") << 47 << true << QRect(44, 16, 217, 17);
    QTest::newRow("Label48 score") << 48 << true << QRect(260, 16, 73, 17);
    QTest::newRow("Label49 first tick") << 49 << true << QRect(64, 116, 37, 9);
    QTest::newRow("Label55 last tick") << 55 << true << QRect(280, 116, 37, 9);
    QTest::newRow("Label56 style buffer") << 56 << true << QRect(344, 168, 9, 9);
  }

  void controlsSitWhereDesigned() {
    QFETCH(int, labelNumber);
    QFETCH(bool, inFrame);
    QFETCH(QRect, geometry);
    MainWindow window;
    if (IsTickSegment(labelNumber)) {
      QCOMPARE(window.tickBar().segmentGeometry(TickSegmentIndex(labelNumber)), geometry);
      QCOMPARE(window.tickBar().parentWidget(), static_cast<QWidget*>(&window.frame()));
      return;
    }
    const QWidget& control =
        labelNumber == 0 ? static_cast<const QWidget&>(window.frame()) : window.label(labelNumber);
    QCOMPARE(control.geometry(), geometry);
    QCOMPARE(control.parentWidget(), inFrame ? static_cast<QWidget*>(&window.frame()) : &window);
  }

  void fontsStandInForTheDesignFont() {
    MainWindow window;
    const QFontInfo cellFont(window.label(7).font());
    QCOMPARE(cellFont.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(cellFont.pixelSize(), 11);
    QCOMPARE(QFontInfo(window.frame().font()).pixelSize(), 11);
    for (int n : {1, 2, 6, 57}) {
      const QFontInfo levelFont(window.label(n).font());
      QCOMPARE(levelFont.family(), QStringLiteral("Liberation Sans"));
      QCOMPARE(levelFont.pixelSize(), 13);
    }
  }

  void cellsShowTheirColours() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    for (int n = kFirstCellLabel; n < kFirstCellLabel + 40; ++n) {
      const LabelView& cell = window->label(n);
      const LabelControl& model = window->game().controls.Label[n];
      QCOMPARE(PixelAt(image, FillPoint(cell)), OnScreen(model.backColour));
      QVERIFY2(HasPixelOf(image, InWindow(cell), OnScreen(model.foreColour)), qPrintable(cell.caption()));
    }
  }

  // At every count the bar shows its segments from the left; where one has
  // gone the frame shows, and where two neighbours share a pixel column the
  // right one's colour does.
  void tickBarShowsItsSegmentsAndTheFrameWhereTheyHaveGone_data() {
    QTest::addColumn<int>("ticks");
    for (int ticks = 0; ticks < kTickSegments + 1; ++ticks) QTest::addRow("%d ticks", ticks) << ticks;
  }

  void tickBarShowsItsSegmentsAndTheFrameWhereTheyHaveGone() {
    QFETCH(int, ticks);
    Game game = StartedGame();
    for (int tick = 1; tick <= ticks; ++tick) {
      game.state.TickCount = static_cast<std::int16_t>(tick);
      UpdateTickBar(game);
    }
    auto window = ShownWindow(game);
    QVERIFY(window);
    const QImage image = Grab(*window);
    const auto expected = [&](int n) {
      return n <= kLastTickBarLabel && game.controls.Label[n].visible
                 ? OnScreen(game.controls.Label[n].backColour)
                 : kFrameFill;
    };
    for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) {
      const QRect place =
          window->tickBar().segmentGeometry(TickSegmentIndex(n)).translated(window->frame().pos());
      const int middle = place.center().y();
      const QString where = QStringLiteral("Label%1").arg(n);
      QVERIFY2(PixelAt(image, {place.center().x(), middle}) == expected(n), qPrintable(where));
      QVERIFY2(PixelAt(image, {place.left() + 1, place.top()}) == expected(n), qPrintable(where));
      QVERIFY2(PixelAt(image, {place.right() - 1, place.bottom()}) == expected(n), qPrintable(where));
      const QColor shared = PixelAt(image, {place.right(), middle});
      const QColor sharedExpected = expected(n + 1) != kFrameFill ? expected(n + 1) : expected(n);
      QVERIFY2(shared == sharedExpected, qPrintable(where + QStringLiteral(" right edge")));
      QCOMPARE(PixelAt(image, {place.center().x(), place.top() - 1}), kFrameFill);
      QCOMPARE(PixelAt(image, {place.center().x(), place.bottom() + 1}), kFrameFill);
    }
    QCOMPARE(window->tickBar().segmentsShown(), ticks == 0 ? kTickSegments : kTickSegments - ticks);
  }

  void selectedCellShowsTheBlueHighlight() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(window->label(CellLabelNumber(2, 0)));
    const QImage image = Grab(*window);
    QCOMPARE(PixelAt(image, FillPoint(window->label(CellLabelNumber(2, 0)))), QColor(0, 0, 255));
    for (int col : {0, 1, 3, 7}) {
      const LabelView& other = window->label(CellLabelNumber(col, 0));
      QCOMPARE(PixelAt(image, FillPoint(other)), OnScreen(other.shown().backColour));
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
        const LabelView& left = window->label(CellLabelNumber(col, row));
        const LabelView& right = window->label(CellLabelNumber(col + 1, row));
        const int shared = InWindow(right, {0, 0}).x();
        const int y = InWindow(left, {0, 0}).y() + left.height() - 3;
        QCOMPARE(InWindow(left, {left.width() - 1, 0}).x(), shared);
        QCOMPARE(PixelAt(image, {shared, y}), line);
        QCOMPARE(PixelAt(image, {shared - 1, y}), OnScreen(left.shown().backColour));
        QCOMPARE(PixelAt(image, {shared + 1, y}), OnScreen(right.shown().backColour));
      }
    }
    for (int row = 0; row + 1 < 5; ++row) {
      const LabelView& below = window->label(CellLabelNumber(0, row));
      const LabelView& above = window->label(CellLabelNumber(0, row + 1));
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
    const LabelView& title = window->label(kTitleLabel);
    const LabelView& score = window->label(kScoreLabel);
    const int shared = InWindow(score, {0, 0}).x();
    const int y = InWindow(score, {0, 8}).y();
    QCOMPARE(PixelAt(image, {shared, y}), line);
    QCOMPARE(PixelAt(image, {shared - 1, y}), OnScreen(0x008080FF));
    QCOMPARE(PixelAt(image, {shared + 1, y}), OnScreen(0x000080FF));
    const int bottom = InWindow(title, {0, title.height() - 1}).y();
    const LabelView& topLeft = window->label(CellLabelNumber(0, 4));
    QCOMPARE(InWindow(topLeft, {0, 0}).y(), bottom);
    QCOMPARE(PixelAt(image, {InWindow(topLeft, {2, 0}).x(), bottom}), line);
    QCOMPARE(PixelAt(image, {InWindow(topLeft, {2, 0}).x(), bottom + 1}),
             OnScreen(topLeft.shown().backColour));
  }

  void frameHasItsFillFlatBorderAndCaption() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const FrameView& frame = window->frame();
    const QColor line = OnScreen(kWindowTextColour);
    QCOMPARE(PixelAt(image, InWindow(frame, {10, 60})), kFrameFill);
    QCOMPARE(PixelAt(image, InWindow(frame, {0, 60})), line);
    QCOMPARE(PixelAt(image, InWindow(frame, {1, 60})), kFrameFill);
    QCOMPARE(PixelAt(image, InWindow(frame, {frame.width() - 1, 60})), line);
    QCOMPARE(PixelAt(image, InWindow(frame, {frame.width() - 2, 60})), kFrameFill);
    QCOMPARE(PixelAt(image, InWindow(frame, {100, frame.height() - 1})), line);
    QCOMPARE(PixelAt(image, InWindow(frame, {100, frame.height() - 2})), kFrameFill);
    // The caption breaks the top line at the top left.
    QVERIFY(HasPixelOf(image, QRect(InWindow(frame, {8, 0}), QSize(40, 13)), line));
    QVERIFY(PixelAt(image, InWindow(frame, {200, 6})) == line ||
            PixelAt(image, InWindow(frame, {200, 7})) == line);
  }

  // Its colour would show below the frame if it were not clipped; let it hold
  // a glaring red and make the window large enough to show where it stands.
  void styleBufferIsNeverSeen() {
    PaintCounter paints;
    auto window = ShownWindow(GameWithCell(7, 4, kEndCode), &paints);
    QVERIFY(window);
    const LabelView& buffer = window->label(kStyleBufferLabel);
    QCOMPARE(buffer.shown().backColour, kCellCodeTable[kEndCode].backColour);
    window->resize(700, 400);
    QCoreApplication::processEvents();
    const QImage image = Grab(*window);
    const QRect unclipped(InWindow(buffer, {0, 0}), buffer.size());
    QVERIFY(!HasPixelOf(image, unclipped, QColor(255, 0, 0)));
    QVERIFY(buffer.visibleRegion().isEmpty());
    QCOMPARE(paints.paints(buffer), 0);
  }

  void levelLabelsShowTheTabArtwork() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const QImage picture = window->artwork().background.ForDevicePixelRatio(1).toImage();
    for (int n : {1, 2, 3, 4, 5, 6, 57}) {
      const LabelView& label = window->label(n);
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
    const auto geometryOf = [&](int n) {
      return IsTickSegment(n) ? window->tickBar().segmentGeometry(TickSegmentIndex(n))
                              : window->label(n).geometry();
    };
    QList<QRect> designed;
    for (int n = 1; n <= kHighestLabelNumber; ++n) designed << geometryOf(n);
    window->resize(800, 500);
    QCoreApplication::processEvents();
    for (int n = 1; n <= kHighestLabelNumber; ++n) QCOMPARE(geometryOf(n), designed[n - 1]);
    QCOMPARE(window->frame().geometry(), QRect(144, 96, 365, 129));
    const QImage image = Grab(*window);
    const QColor buttonFace = OnScreen(kButtonFaceColour);
    for (QPoint outside :
         {QPoint(568, 0), QPoint(799, 499), QPoint(0, 241), QPoint(600, 100), QPoint(100, 400)}) {
      QCOMPARE(PixelAt(image, outside), buttonFace);
    }
    const QImage picture = window->artwork().background.ForDevicePixelRatio(1).toImage();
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
    QApplication::setPalette(original);
    QVERIFY(!underDefault.isNull());
    QCOMPARE(underDark.size(), underDefault.size());
    QVERIFY(underDark == underDefault);

    auto window = ShownWindow();
    QVERIFY(window);
    QApplication::setPalette(DarkPalette());
    window->resize(700, 300);
    QCoreApplication::processEvents();
    const QImage image = Grab(*window);
    QApplication::setPalette(original);
    QVERIFY(HasPixelOf(image, InWindow(window->label(kScoreLabel)), Qt::black));
    QVERIFY(HasPixelOf(image, InWindow(window->label(kWebLinkLabel)), Qt::black));
    QCOMPARE(PixelAt(image, {650, 100}), QColor(0xF0, 0xF0, 0xF0));
  }

  void systemColoursAreTheStandardLightOnes() {
    QCOMPARE(OnScreen(kButtonFaceColour), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(OnScreen(kButtonTextColour), QColor(Qt::black));
    QCOMPARE(OnScreen(kWindowTextColour), QColor(Qt::black));
    QCOMPARE(OnScreen(kWindowFrameColour), QColor(Qt::black));
    QCOMPARE(OnScreen(0x80000005), QColor(Qt::white));  // window background
    QCOMPARE(OnScreen(0x800000FF), QColor(Qt::black));  // no such system colour
    QCOMPARE(OnScreen(0x00336699), QColor(0x99, 0x66, 0x33));
  }

 private:
  static QPalette DarkPalette() {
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
    if (BottomCellClick(game, 0) != Outcome::Continue) return {};
    auto window = ShownWindow(game);
    if (!window) return {};
    window->resize(700, 300);
    QCoreApplication::processEvents();
    return Grab(*window);
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::LayoutTest)
#include "layout_test.moc"
