// Timer1 as a real QTimer: its ticks reach the game, it follows the game's
// interval and enabled flag, and "End" hides the window at once.

#include <QSignalSpy>
#include <QtTest>

#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

constexpr int kTickWaitMs = 3000;

Game Selected(int column) {
  Game game = StartedGame();
  (void)BottomCellClick(game, column);
  return game;
}

}  // namespace

class ClockTest : public QObject {
  Q_OBJECT

 private slots:
  void clockIsOffUntilTheFirstCellIsApplied() {
    auto window = ShownWindow();
    QVERIFY(window);
    QSignalSpy ticks(&window->clock(), &GameClock::ticked);
    QVERIFY(!ticks.wait(700));
    QCOMPARE(window->game(), StartedGame());
  }

  void tickReachesTheGame() {
    auto window = ShownWindow(Selected(3));
    QVERIFY(window);
    QVERIFY(window->clock().isRunning());
    QCOMPARE(window->clock().interval(), 500);
    QSignalSpy ticks(&window->clock(), &GameClock::ticked);
    QVERIFY(ticks.wait(kTickWaitMs));
    Game expected = Selected(3);
    (void)Timer1Tick(expected);
    QCOMPARE(window->game(), expected);
    QCOMPARE(window->windowTitle(), QStringLiteral("500"));
    QVERIFY(!window->tickBar().isSegmentShown(TickSegmentIndex(kLastTickBarLabel)));
    QVERIFY(window->tickBar().isSegmentShown(TickSegmentIndex(kLastTickBarLabel - 1)));
  }

  // A held arrow key switches the clock on many times a second; that must
  // not put off the next tick.
  void switchingOnARunningClockKeepsItsPeriod() {
    auto window = ShownWindow(Selected(3));
    QVERIFY(window);
    QTest::qWait(250);
    const int remainingBefore = window->clock().remainingTime();
    QVERIFY(remainingBefore < 300);
    Click(window->label(CellLabelNumber(5, 0)));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QVERIFY(window->game().controls.Timer1.enabled);
    QVERIFY(window->clock().remainingTime() <= remainingBefore);
  }

  // Above 2500 points the eighth tick changes the pace; the new interval
  // counts from that tick.
  void newIntervalCountsFromTheTickThatSetIt() {
    Game game = GameWithCell(3, 1, kPlusOneCode, Selected(3));
    game.controls.Label[kScoreLabel].caption = "2600";
    game.state.TickCount = 7;
    auto window = ShownWindow(game);
    QVERIFY(window);
    QSignalSpy ticks(&window->clock(), &GameClock::ticked);
    QVERIFY(ticks.wait(kTickWaitMs));
    QCOMPARE(window->game().controls.Timer1.interval, 450);
    QCOMPARE(window->clock().interval(), 450);
    QVERIFY(window->clock().isRunning());
    QVERIFY(window->clock().remainingTime() > 300);
    QCOMPARE(window->windowTitle(), QStringLiteral("450"));
  }

  void endCellHidesTheWindowAtOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << QStringLiteral("click");
    QTest::newRow("key") << QStringLiteral("key");
    QTest::newRow("frame") << QStringLiteral("frame");
  }

  void endCellHidesTheWindowAtOnce() {
    QFETCH(QString, how);
    // The cell that each way of playing applies next holds "End".
    Game game = Selected(3);
    if (how == QLatin1String("click")) game = GameWithCell(3, 0, kEndCode);
    if (how == QLatin1String("key")) game = GameWithCell(4, 0, kEndCode, game);
    if (how == QLatin1String("frame")) game = GameWithCell(3, 1, kEndCode, game);
    auto window = ShownWindow(game);
    QVERIFY(window);
    QSignalSpy ended(window.get(), &MainWindow::programEnded);
    QSignalSpy closed(window.get(), &MainWindow::closed);
    const LabelControl scoreBefore = window->label(kScoreLabel).shown();

    if (how == QLatin1String("click")) Click(window->label(CellLabelNumber(3, 0)));
    if (how == QLatin1String("key")) QTest::keyClick(window.get(), Qt::Key_Right);
    if (how == QLatin1String("frame")) Click(window->frame(), {10, 60});

    QCOMPARE(ended.count(), 1);
    QCOMPARE(closed.count(), 0);
    QVERIFY(window->isHidden());
    QVERIFY(!window->clock().isRunning());
    QVERIFY(window->game().ended);
    QCOMPARE(window->label(kScoreLabel).shown(), scoreBefore);
  }

  // The closed window's game takes nothing more: its clock stops for good,
  // and neither a tick due nor a key or click changes it.
  void closingTheWindowEndsItsGame() {
    auto window = ShownWindow(Selected(3));
    QVERIFY(window);
    QVERIFY(window->clock().isRunning());
    QSignalSpy closed(window.get(), &MainWindow::closed);
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window->clock().isRunning());

    emit const_cast<GameClock&>(window->clock()).ticked();
    QTest::keyClick(window.get(), Qt::Key_Right);
    Click(window->frame(), {10, 60});
    Click(window->label(CellLabelNumber(5, 0)));
    QCOMPARE(window->game(), Selected(3));
    QVERIFY(!window->clock().isRunning());
    QSignalSpy ticks(&window->clock(), &GameClock::ticked);
    QVERIFY(!ticks.wait(700));
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::ClockTest)
#include "clock_test.moc"
