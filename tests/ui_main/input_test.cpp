// Clicks and keys reach the game as the window's events, and the window
// shows what the game made of them: each case is checked against the game
// core's own answer to the same events.

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>
#include <array>
#include <functional>

#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

void PressKey(MainWindow& window, Qt::Key key) { QTest::keyPress(&window, key); }
void ReleaseKey(MainWindow& window, Qt::Key key) { QTest::keyRelease(&window, key); }

void SendRepeatFlagged(MainWindow& window, QEvent::Type type, Qt::Key key) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&window, &event);
}

// X11 repeats a held key as a release and a press, both flagged as repeats.
void RepeatKey(MainWindow& window, Qt::Key key) {
  SendRepeatFlagged(window, QEvent::KeyRelease, key);
  SendRepeatFlagged(window, QEvent::KeyPress, key);
}

// The game's answer to a key going down while the key-state query reads as
// the real keyboard stands.
Game Predicted(Game game, const std::function<void(Game&)>& events) {
  events(game);
  return game;
}

void KeyDown(Game& game) { (void)Form1KeyDown(game); }

// Every label shows what its model holds.
bool ShowsModel(const MainWindow& window) {
  for (int n = 1; n <= kHighestLabelNumber; ++n) {
    const LabelControl& shown =
        IsTickSegment(n) ? window.tickBar().segment(TickSegmentIndex(n)) : window.label(n).shown();
    if (shown != window.game().controls.Label[n]) return false;
  }
  return window.windowTitle() == QString::fromStdString(window.game().controls.Form1.caption) &&
         window.frame().caption() == QString::fromStdString(window.game().controls.Frame1.caption);
}

}  // namespace

class InputTest : public QObject {
  Q_OBJECT

 private slots:
  void clickOnBottomCellSelectsIt_data() {
    QTest::addColumn<int>("column");
    for (int col = 0; col < 8; ++col) QTest::addRow("column %d", col) << col;
  }

  void clickOnBottomCellSelectsIt() {
    QFETCH(int, column);
    auto window = ShownWindow();
    QVERIFY(window);
    Click(window->label(CellLabelNumber(column, 0)));
    const Game expected = Predicted(StartedGame(), [&](Game& g) { (void)BottomCellClick(g, column); });
    QCOMPARE(window->game(), expected);
    QVERIFY(ShowsModel(*window));
    QVERIFY(window->label(CellLabelNumber(column, 0)).isHighlighted());
    QVERIFY(window->clock().isRunning());
  }

  void laterClickOnlyChoosesTheColumn() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(window->label(CellLabelNumber(2, 0)));
    Click(window->label(CellLabelNumber(5, 0)));
    const Game expected = Predicted(StartedGame(), [](Game& g) {
      (void)BottomCellClick(g, 2);
      (void)BottomCellClick(g, 5);
    });
    QCOMPARE(window->game(), expected);
    QVERIFY(window->label(CellLabelNumber(2, 0)).isHighlighted());
    QVERIFY(!window->label(CellLabelNumber(5, 0)).isHighlighted());
  }

  void clickOnFrameSurfaceScrolls_data() {
    QTest::addColumn<QPoint>("where");
    QTest::newRow("left of the board") << QPoint(10, 60);
    QTest::newRow("right of the board") << QPoint(350, 60);
    QTest::newRow("between tick bar and bottom row") << QPoint(150, 114);
    QTest::newRow("below the tick bar") << QPoint(150, 127);
    QTest::newRow("on the caption") << QPoint(20, 5);
  }

  void clickOnFrameSurfaceScrolls() {
    QFETCH(QPoint, where);
    auto window = ShownWindow();
    QVERIFY(window);
    Click(window->frame(), where);
    const Game expected = Predicted(StartedGame(), [](Game& g) { (void)Frame1Click(g); });
    QCOMPARE(window->game(), expected);
    QVERIFY(ShowsModel(*window));
    QCOMPARE(window->label(kBottomLevelLabel).caption(), QStringLiteral("2"));
    QVERIFY(window->label(CellLabelNumber(0, 0)).isHighlighted());
  }

  // A click on a label inside the frame belongs to the label and must not
  // reach the frame beneath it.
  void clickOnOtherLabelsChangesNothing_data() {
    QTest::addColumn<int>("labelNumber");
    for (int n : {15, 22, 30, 38, 39, 46, 47, 48, 49, 52, 55, 1, 2, 3, 4, 5, 6}) {
      QTest::addRow("Label%d", n) << n;
    }
  }

  void clickOnOtherLabelsChangesNothing() {
    QFETCH(int, labelNumber);
    auto window = ShownWindow();
    QVERIFY(window);
    QSignalSpy webClicks(window.get(), &MainWindow::webLinkClicked);
    QWidget& control = IsTickSegment(labelNumber) ? static_cast<QWidget&>(window->tickBar())
                                                  : static_cast<QWidget&>(window->label(labelNumber));
    const QPoint centre = IsTickSegment(labelNumber)
                              ? window->tickBar().segmentGeometry(TickSegmentIndex(labelNumber)).center() -
                                    window->tickBar().pos()
                              : control.rect().center();
    Click(control, centre);
    QTest::mouseDClick(&control, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(window->game(), StartedGame());
    QVERIFY(!window->clock().isRunning());
    QCOMPARE(webClicks.count(), 0);
  }

  void clickOnHiddenTickSegmentReachesTheFrame() {
    Game game = StartedGame();
    (void)BottomCellClick(game, 1);
    (void)Timer1Tick(game);  // hides Label55
    auto window = ShownWindow(game);
    QVERIFY(window);
    QVERIFY(!window->tickBar().isSegmentShown(TickSegmentIndex(kLastTickBarLabel)));
    Click(window->frame(), window->tickBar().segmentGeometry(TickSegmentIndex(kLastTickBarLabel)).center());
    QCOMPARE(window->game(), Predicted(game, [](Game& g) { (void)Frame1Click(g); }));
  }

  void clickOnLogoOrWindowChangesNothing() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(*window, {300, 30});  // the logo
    Click(*window, {5, 5});
    Click(*window, {530, 230});
    QCOMPARE(window->game(), StartedGame());
  }

  void clickOnWebLabelAsksForTheWebWindow() {
    auto window = ShownWindow();
    QVERIFY(window);
    QSignalSpy webClicks(window.get(), &MainWindow::webLinkClicked);
    Click(window->label(kWebLinkLabel));
    QCOMPARE(webClicks.count(), 1);
    QCOMPARE(window->game(), StartedGame());
  }

  // A double click as the window system delivers it: press, release, and a
  // second press that comes as a double click, and its release.
  void doubleClickIsOneClick_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("frame") << QStringLiteral("frame");
    QTest::newRow("bottom cell") << QStringLiteral("cell");
    QTest::newRow("WEB") << QStringLiteral("web");
  }

  void doubleClickIsOneClick() {
    QFETCH(QString, control);
    auto window = ShownWindow();
    QVERIFY(window);
    QWidget* target = &window->frame();
    QPoint where(10, 60);
    if (control == QLatin1String("cell")) target = &window->label(CellLabelNumber(2, 0));
    if (control == QLatin1String("web")) target = &window->label(kWebLinkLabel);
    if (target != &window->frame()) where = target->rect().center();
    QSignalSpy clicks(target, SIGNAL(clicked()));
    QSignalSpy webClicks(window.get(), &MainWindow::webLinkClicked);

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(*target, where));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(webClicks.count(), control == QLatin1String("web") ? 1 : 0);
    Game expected = StartedGame();
    if (control == QLatin1String("frame")) (void)Frame1Click(expected);
    if (control == QLatin1String("cell")) (void)BottomCellClick(expected, 2);
    QCOMPARE(window->game(), expected);
    QVERIFY(ShowsModel(*window));
  }

  void rightButtonOrDragOffDoesNotClick() {
    auto window = ShownWindow();
    QVERIFY(window);
    LabelView& cell = window->label(CellLabelNumber(3, 0));
    QTest::mouseClick(&cell, Qt::RightButton);
    QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, {5, 5});
    QTest::mouseRelease(&cell, Qt::LeftButton, Qt::NoModifier, {60, 5});
    QCOMPARE(window->game(), StartedGame());
  }

  void arrowKeysMoveTheCursor_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<QString>("title");
    QTest::newRow("Left") << int(Qt::Key_Left) << kVirtualKeyLeft << QStringLiteral("Left");
    QTest::newRow("Right") << int(Qt::Key_Right) << kVirtualKeyRight << QStringLiteral("Right");
  }

  void arrowKeysMoveTheCursor() {
    QFETCH(int, key);
    QFETCH(int, virtualKey);
    QFETCH(QString, title);
    Game started = StartedGame();
    (void)BottomCellClick(started, 4);
    auto window = ShownWindow(started);
    QVERIFY(window);
    QTest::keyClick(window.get(), Qt::Key(key));
    const Game expected = Predicted(started, [&](Game& g) {
      PressKey(g, virtualKey);
      KeyDown(g);
      ReleaseKey(g, virtualKey);
    });
    QCOMPARE(window->game(), expected);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(ShowsModel(*window));
    const int destination = virtualKey == kVirtualKeyLeft ? 3 : 5;
    QVERIFY(window->label(CellLabelNumber(destination, 0)).isHighlighted());
    QVERIFY(!window->label(CellLabelNumber(4, 0)).isHighlighted());
  }

  void otherKeyWhileArrowHeldMovesAgain() {
    Game started = StartedGame();
    (void)BottomCellClick(started, 4);
    auto window = ShownWindow(started);
    QVERIFY(window);
    PressKey(*window, Qt::Key_Left);
    PressKey(*window, Qt::Key_A);
    ReleaseKey(*window, Qt::Key_A);
    PressKey(*window, Qt::Key_Up);
    ReleaseKey(*window, Qt::Key_Up);
    ReleaseKey(*window, Qt::Key_Left);
    const Game expected = Predicted(started, [](Game& g) {
      PressKey(g, kVirtualKeyLeft);
      KeyDown(g);
      KeyDown(g);
      KeyDown(g);
      ReleaseKey(g, kVirtualKeyLeft);
    });
    QCOMPARE(window->game(), expected);
    QVERIFY(window->label(CellLabelNumber(1, 0)).isHighlighted());
  }

  void otherKeyAloneDoesNothing() {
    Game started = StartedGame();
    (void)BottomCellClick(started, 4);
    auto window = ShownWindow(started);
    QVERIFY(window);
    QTest::keyClick(window.get(), Qt::Key_Left);
    const Game afterLeft = window->game();
    QTest::keyClick(window.get(), Qt::Key_A);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QCOMPARE(window->game(), afterLeft);
    QCOMPARE(window->windowTitle(), QStringLiteral("Left"));
  }

  void heldArrowWithBothHeldMovesLeft() {
    Game started = StartedGame();
    (void)BottomCellClick(started, 4);
    auto window = ShownWindow(started);
    QVERIFY(window);
    PressKey(*window, Qt::Key_Right);
    PressKey(*window, Qt::Key_Left);
    ReleaseKey(*window, Qt::Key_Left);
    ReleaseKey(*window, Qt::Key_Right);
    const Game expected = Predicted(started, [](Game& g) {
      PressKey(g, kVirtualKeyRight);
      KeyDown(g);
      PressKey(g, kVirtualKeyLeft);
      KeyDown(g);
      ReleaseKey(g, kVirtualKeyLeft);
      ReleaseKey(g, kVirtualKeyRight);
    });
    QCOMPARE(window->game(), expected);
    QCOMPARE(window->windowTitle(), QStringLiteral("Left"));
  }

  // The repeats' releases are not releases: the key still counts as down.
  void autoRepeatMovesOnEveryRepeatAndKeepsTheKeyDown() {
    Game started = StartedGame();
    (void)BottomCellClick(started, 4);
    auto window = ShownWindow(started);
    QVERIFY(window);
    PressKey(*window, Qt::Key_Right);
    for (int repeat = 0; repeat < 3; ++repeat) RepeatKey(*window, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_A);
    const Game expected = Predicted(started, [](Game& g) {
      PressKey(g, kVirtualKeyRight);
      for (int downs = 0; downs < 5; ++downs) KeyDown(g);
    });
    QCOMPARE(window->game(), expected);
    QVERIFY(window->label(CellLabelNumber(1, 0)).isHighlighted());  // 4 + 5 columns, wrapped

    // Even a flagged release on its own leaves the key down.
    SendRepeatFlagged(*window, QEvent::KeyRelease, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_A);
    QVERIFY(window->label(CellLabelNumber(2, 0)).isHighlighted());
    ReleaseKey(*window, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_A);
    QVERIFY(window->label(CellLabelNumber(2, 0)).isHighlighted());
  }

  void losingTheKeyboardReleasesHeldKeys_data() {
    QTest::addColumn<int>("eventType");
    QTest::newRow("window deactivated") << int(QEvent::WindowDeactivate);
    QTest::newRow("application inactive") << int(QEvent::ApplicationStateChange);
  }

  void losingTheKeyboardReleasesHeldKeys() {
    QFETCH(int, eventType);
    Game started = StartedGame();
    (void)BottomCellClick(started, 4);
    auto window = ShownWindow(started);
    QVERIFY(window);
    PressKey(*window, Qt::Key_Left);
    if (eventType == QEvent::WindowDeactivate) {
      QEvent deactivate(QEvent::WindowDeactivate);
      QApplication::sendEvent(window.get(), &deactivate);
    } else {
      SendApplicationState(Qt::ApplicationInactive);
    }
    QTest::keyClick(window.get(), Qt::Key_A);
    const Game expected = Predicted(started, [](Game& g) {
      PressKey(g, kVirtualKeyLeft);
      KeyDown(g);
      ReleaseAllKeys(g);
      KeyDown(g);
    });
    QCOMPARE(window->game(), expected);
    QVERIFY(window->label(CellLabelNumber(3, 0)).isHighlighted());
    SendApplicationState(Qt::ApplicationActive);
  }

  void releaseOfKeyNeverPressedChangesNothing() {
    auto window = ShownWindow();
    QVERIFY(window);
    ReleaseKey(*window, Qt::Key_Right);
    ReleaseKey(*window, Qt::Key_Left);
    QCOMPARE(window->game(), StartedGame());
    PressKey(*window, Qt::Key_Left);
    ReleaseKey(*window, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_A);
    const Game expected = Predicted(StartedGame(), [](Game& g) {
      PressKey(g, kVirtualKeyLeft);
      KeyDown(g);
      KeyDown(g);
    });
    QCOMPARE(window->game(), expected);
    ReleaseKey(*window, Qt::Key_Left);
  }

  // Each event repaints just the labels whose properties it changed.
  void eventRepaintsOnlyChangedLabels() {
    PaintCounter paints;
    auto window = ShownWindow(StartedGame(), &paints);
    QVERIFY(window);
    QTest::qWait(20);
    std::array<int, kHighestLabelNumber + 1> before{};
    for (int n = 1; n <= kHighestLabelNumber; ++n) {
      if (!IsTickSegment(n)) before[n] = paints.paints(window->label(n));
    }
    const int tickBarBefore = paints.paints(window->tickBar());
    const Form1Controls shownBefore = window->game().controls;
    Click(window->label(CellLabelNumber(3, 0)));
    QTest::qWait(20);
    int changed = 0;
    bool tickBarChanged = false;
    for (int n = 1; n <= kHighestLabelNumber; ++n) {
      const bool modelChanged = window->game().controls.Label[n] != shownBefore.Label[n];
      changed += modelChanged ? 1 : 0;
      if (IsTickSegment(n)) {
        tickBarChanged = tickBarChanged || modelChanged;
        continue;
      }
      const int painted = paints.paints(window->label(n)) - before[n];
      QVERIFY2(painted == (modelChanged && n != kStyleBufferLabel ? 1 : 0), qPrintable(QString::number(n)));
    }
    QCOMPARE(paints.paints(window->tickBar()) - tickBarBefore, tickBarChanged ? 1 : 0);
    QVERIFY(changed >= 2);  // the highlighted cell and the score
  }

  void scrollRepaintsLabelsWhoseCellsChanged() {
    PaintCounter paints;
    auto window = ShownWindow(StartedGame(), &paints);
    QVERIFY(window);
    QTest::qWait(20);
    const auto labelPaints = [&] {
      int all = paints.paints(window->tickBar());
      for (int n = 1; n <= kHighestLabelNumber; ++n) {
        if (!IsTickSegment(n)) all += paints.paints(window->label(n));
      }
      return all;
    };
    const int paintsBefore = labelPaints();
    const Form1Controls shownBefore = window->game().controls;
    Click(window->frame(), {10, 60});
    QTest::qWait(20);
    int changedAndSeen = 0;
    for (int n = 1; n <= kHighestLabelNumber; ++n) {
      if (n != kStyleBufferLabel && window->game().controls.Label[n] != shownBefore.Label[n])
        ++changedAndSeen;
    }
    QCOMPARE(labelPaints() - paintsBefore, changedAndSeen);
  }

 private:
  static void SendApplicationState(Qt::ApplicationState state) {
    QApplicationStateChangeEvent event(state);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::InputTest)
#include "input_test.moc"
