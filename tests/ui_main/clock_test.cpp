// The game clock as a real QTimer: its ticks reach the game, it follows the
// game's pace and whether the clock runs, and "End" hides the window at once.

#include <QSignalSpy>
#include <QtTest>

#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

constexpr int kTickWaitMs = 3000;

Game Selected(int column) {
  Game game = StartedGame();
  (void)ClickBottomCell(game, column);
  return game;
}

}  // namespace

class ClockTest : public QObject {
  Q_OBJECT

 private slots:
  void clockIsOffUntilTheFirstCellIsApplied() {
    auto window = ShownWindow();
    QVERIFY(window);
    QSignalSpy ticks(&Probe(*window).Clock(), &GameClock::ticked);
    QVERIFY(!ticks.wait(700));
    QCOMPARE(Probe(*window).CurrentGame(), StartedGame());
  }

  void tickReachesTheGame() {
    auto window = ShownWindow(Selected(3));
    QVERIFY(window);
    QVERIFY(Probe(*window).ClockRuns());
    QCOMPARE(Probe(*window).Clock().interval(), 500);
    QSignalSpy ticks(&Probe(*window).Clock(), &GameClock::ticked);
    QVERIFY(ticks.wait(kTickWaitMs));
    Game expected = Selected(3);
    (void)Tick(expected);
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QCOMPARE(window->windowTitle(), QStringLiteral("500"));
    QVERIFY(!Probe(*window).SegmentShown(kTickSegments - 1));
    QVERIFY(Probe(*window).SegmentShown(kTickSegments - 2));
  }

  // A held arrow key switches the clock on many times a second; that must
  // not put off the next tick.
  void switchingOnARunningClockKeepsItsPeriod() {
    auto window = ShownWindow(Selected(3));
    QVERIFY(window);
    QTest::qWait(250);
    const int remainingBefore = Probe(*window).ClockRemainingTime();
    QVERIFY(remainingBefore < 300);
    Click(Probe(*window).Cell(5, 0));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QVERIFY(Probe(*window).CurrentGame().clockRunning);
    QVERIFY(Probe(*window).ClockRemainingTime() <= remainingBefore);
  }

  // Above 2500 points the eighth tick changes the pace; the new interval
  // counts from that tick.
  void newIntervalCountsFromTheTickThatSetIt() {
    Game game = GameWithCell(3, 1, kPlusOneCode, Selected(3));
    game.score = 2600;
    game.ticks = 7;
    auto window = ShownWindow(game);
    QVERIFY(window);
    QSignalSpy ticks(&Probe(*window).Clock(), &GameClock::ticked);
    QVERIFY(ticks.wait(kTickWaitMs));
    QCOMPARE(Probe(*window).CurrentGame().paceMs, 450);
    QCOMPARE(Probe(*window).Clock().interval(), 450);
    QVERIFY(Probe(*window).ClockRuns());
    QVERIFY(Probe(*window).ClockRemainingTime() > 300);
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
    const LabelShows scoreBefore = Probe(*window).Score().shown();

    if (how == QLatin1String("click")) Click(Probe(*window).Cell(3, 0));
    if (how == QLatin1String("key")) QTest::keyClick(window.get(), Qt::Key_Right);
    if (how == QLatin1String("frame")) Click(Probe(*window).Frame(), {10, 60});

    QCOMPARE(ended.count(), 1);
    QCOMPARE(closed.count(), 0);
    QVERIFY(window->isHidden());
    QVERIFY(!Probe(*window).ClockRuns());
    QVERIFY(Probe(*window).CurrentGame().ended);
    QCOMPARE(Probe(*window).Score().shown(), scoreBefore);
  }

  // The closed window's game takes nothing more: its clock stops for good,
  // and neither a tick due nor a key or click changes it.
  void closingTheWindowEndsItsGame() {
    auto window = ShownWindow(Selected(3));
    QVERIFY(window);
    QVERIFY(Probe(*window).ClockRuns());
    QSignalSpy closed(window.get(), &MainWindow::closed);
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!Probe(*window).ClockRuns());

    emit const_cast<GameClock&>(Probe(*window).Clock()).ticked();
    QTest::keyClick(window.get(), Qt::Key_Right);
    Click(Probe(*window).Frame(), {10, 60});
    Click(Probe(*window).Cell(5, 0));
    QCOMPARE(Probe(*window).CurrentGame(), Selected(3));
    QVERIFY(!Probe(*window).ClockRuns());
    QSignalSpy ticks(&Probe(*window).Clock(), &GameClock::ticked);
    QVERIFY(!ticks.wait(700));
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::ClockTest)
#include "clock_test.moc"
