// With QT_SCALE_FACTOR above 1 the window keeps its layout in logical pixels
// and draws at device resolution: the double-resolution pictures, crisp
// one-line shared borders, text rendered at the finer grid.

#include <QtTest>

#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

const QPoint kLogoPlace{240, 16};  // the logo, in logical pixels

qreal ExpectedScale() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

// The device pixels across one row of the image from x0 to x1.
QList<QColor> RowOfPixels(const QImage& image, int y, int x0, int x1) {
  QList<QColor> pixels;
  for (int x = x0; x <= x1; ++x) pixels << image.pixelColor(x, y);
  return pixels;
}

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(ExpectedScale() > 1, "run with QT_SCALE_FACTOR above 1"); }

  void layoutStaysInLogicalPixels() {
    auto window = ShownWindow();
    QVERIFY(window);
    QCOMPARE(window->devicePixelRatio(), ExpectedScale());
    QCOMPARE(window->size(), QSize(567, 240));
    QCOMPARE(Probe(*window).Frame().geometry(), QRect(144, 96, 365, 129));
    QCOMPARE(Probe(*window).Cell(7, 4).geometry(), QRect(296, 32, 37, 17));
    const QImage image = Grab(*window);
    QCOMPARE(image.devicePixelRatio(), ExpectedScale());
    QCOMPARE(image.size(), (QSizeF(567, 240) * ExpectedScale()).toSize());
  }

  void picturesAreTheDoubleResolutionOnes() {
    const MainWindowArtwork artwork;
    const QPixmap& background = artwork.background.ForDevicePixelRatio(ExpectedScale());
    QCOMPARE(background.devicePixelRatio(), 2.0);
    QCOMPARE(background.size(), QSize(1136, 482));
    QCOMPARE(background.deviceIndependentSize().toSize(), QSize(568, 241));
    const QPixmap& logo = artwork.logo.ForDevicePixelRatio(ExpectedScale());
    QCOMPARE(logo.size(), QSize(362, 88));
    QCOMPARE(artwork.background.ForDevicePixelRatio(1).size(), QSize(568, 241));
  }

  // At twice the resolution every device pixel of the picture is the file's
  // own, not a blown-up neighbour.
  void pictureIsDrawnPixelForPixel() {
    if (ExpectedScale() != 2) QSKIP("only at scale 2 does a device pixel map to one picture pixel");
    if (!QFile::exists(QStringLiteral(":/assets/background@2x.jpg"))) QSKIP("the artwork is not built in");
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const QImage file(QStringLiteral(":/assets/background@2x.jpg"));
    const QImage logoFile(QStringLiteral(":/assets/logo@2x.jpg"));
    // The header bar right of the logo, a tab's edge, the band below the header.
    for (QRect area : {QRect(860, 40, 60, 40), QRect(30, 70, 30, 40), QRect(300, 140, 80, 30)}) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
          QCOMPARE(image.pixelColor(x, y), file.pixelColor(x, y));
      }
    }
    const QPoint logoAt = kLogoPlace * 2;
    for (int y = 0; y < logoFile.height(); y += 3) {
      for (int x = 0; x < logoFile.width(); x += 3) {
        QCOMPARE(image.pixelColor(logoAt + QPoint(x, y)), logoFile.pixelColor(x, y));
      }
    }
  }

  // From one cell's fill to the next: exact fill colours, then the line
  // without blurred edges, no wider than one logical pixel rounded up.
  void sharedBordersStayOneCrispLine() {
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const qreal scale = ExpectedScale();
    const QColor line = OnScreen(kWindowFrameColour);
    for (int col = 0; col + 1 < 8; ++col) {
      const LabelView& left = Probe(*window).Cell(col, 0);
      const LabelView& right = Probe(*window).Cell(col + 1, 0);
      const int shared = InWindow(right, {0, 0}).x();
      const int y = qRound((InWindow(left, {0, 0}).y() + left.height() - 3) * scale);
      const QList<QColor> pixels =
          RowOfPixels(image, y, qRound((shared - 2) * scale), qRound((shared + 3) * scale) - 1);
      const QColor leftFill = OnScreen(left.shown().backColour);
      const QColor rightFill = OnScreen(right.shown().backColour);
      int i = 0;
      while (i < pixels.size() && pixels[i] == leftFill) ++i;
      QVERIFY2(i > 0, qPrintable(QStringLiteral("column %1").arg(col)));
      int lineWidth = 0;
      while (i < pixels.size() && pixels[i] == line) ++i, ++lineWidth;
      QVERIFY(lineWidth >= 1);
      QVERIFY(lineWidth <= qCeil(scale));
      QVERIFY(i < pixels.size());
      while (i < pixels.size() && pixels[i] == rightFill) ++i;
      QCOMPARE(i, pixels.size());
    }
  }

  void textIsRenderedAtDeviceResolution() {
    if (ExpectedScale() != 2) QSKIP("checked on the doubled grid");
    auto window = ShownWindow();
    QVERIFY(window);
    const QImage image = Grab(*window);
    const LabelView& score = Probe(*window).Score();
    const QRect area(InWindow(score, {1, 1}) * 2, (score.size() - QSize(2, 2)) * 2);
    bool finerThanALogicalPixel = false;
    for (int y = area.top(); y < area.bottom(); y += 2) {
      for (int x = area.left(); x < area.right(); x += 2) {
        const QColor c = image.pixelColor(x, y);
        if (image.pixelColor(x + 1, y) != c || image.pixelColor(x, y + 1) != c ||
            image.pixelColor(x + 1, y + 1) != c) {
          finerThanALogicalPixel = true;
        }
      }
    }
    QVERIFY(finerThanALogicalPixel);
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::HighDpiTest)
#include "hidpi_test.moc"
