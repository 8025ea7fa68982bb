// The real game on a real X server, played with real X input (xdotool):
// the screen must show what the game core predicts for the same events.
// Held keys repeat and the keyboard can be taken away only here; QTest's
// events never pass through the X server.

#include <sys/wait.h>

#include <QElapsedTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "tests/support/real_game.h"
#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

const QPoint kClientAreaOnScreen{162, 106};
const QSize kClientAreaSize{567, 240};
constexpr int kTicksBeforeAScroll = 8;
// Generous, so a loaded machine is not taken for a broken game; a passing
// run never waits this long. Stretched for slow builds.
const int kSettleMs = int(Scaled(std::chrono::seconds(10)).count());
// Well inside the eight ticks before the clock scrolls on its own.
constexpr int kMostScrollsToAnEnd = 20;
constexpr int kHoldMs = 1300;
constexpr int kSettleAfterReleaseMs = 300;
constexpr int kMostMoves = 60;  // repeats at 25 a second
constexpr int kWithinADoubleClickMs = 80;

// Plays the events on a predicted game; false when they ended it. The clock
// ticks that come by before the screenshot change only the tick bar and the
// title until the eighth, which scrolls.
using Events = std::function<bool(Game&)>;

QImage Rendered(const Game& game) {
  MainWindow window(game);
  window.resize(kClientAreaSize);
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString FirstDifference(const QImage& actual, const QImage& expected) {
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        return QStringLiteral("first difference at %1,%2: %3 on screen, %4 predicted")
            .arg(x)
            .arg(y)
            .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
      }
    }
  }
  return {};
}

// How many clock ticks after the predicted state the screen shows, if it
// shows that game at all.
std::optional<int> TicksShown(const QImage& screen, Game predicted, int fewestTicks) {
  for (int ticks = 0; ticks < kTicksBeforeAScroll; ++ticks) {
    if (ticks >= fewestTicks && FirstDifference(screen, Rendered(predicted)).isEmpty()) return ticks;
    (void)Tick(predicted);
  }
  return std::nullopt;
}

QPoint BottomCellOnScreen(int column) {
  return kClientAreaOnScreen + QPoint(144 + 44 + 36 * column + 18, 96 + 96 + 8);
}
// Clicks in a row alternate between two places of the frame's surface, far
// enough apart that no two of them make a double click.
QPoint FrameSurfaceOnScreen(int nth = 0) {
  return kClientAreaOnScreen + QPoint(144 + 10, 96 + (nth % 2 ? 80 : 60));
}

// The first bottom-row column whose click and a move right keep the game
// going, so that the screen has something to show.
int SafeColumnForClickAndRight() {
  for (int column = 0; column < 7; ++column) {
    Game game = StartedGame();
    if (ClickBottomCell(game, column) != Outcome::Continue) continue;
    PressKey(game, kVirtualKeyRight);
    if (KeyDown(game) == Outcome::Continue) return column;
  }
  return -1;
}

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    game_ = std::make_unique<RealGame>();
    const std::string started = game_->Start();
    QVERIFY2(started.empty(), started.c_str());
    QVERIFY2(XDoTool({QStringLiteral("version")}), "xdotool is missing");
  }

  void cleanup() {
    XDoTool({QStringLiteral("keyup"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("a")});
    game_.reset();
  }

  void clickAndArrowKeyShowWhatTheGamePredicts() {
    const int column = SafeColumnForClickAndRight();
    QVERIFY(column >= 0);
    QVERIFY(ClickAt(BottomCellOnScreen(column)));
    QVERIFY(XDoTool({QStringLiteral("key"), QStringLiteral("Right")}));
    const std::optional<int> ticks = WaitForScreen([column](Game& g) {
      (void)ClickBottomCell(g, column);
      PressKey(g, kVirtualKeyRight);
      (void)KeyDown(g);
      ReleaseKey(g, kVirtualKeyRight);
      return true;
    });
    QVERIFY(ticks.has_value());
    QVERIFY(WindowTitle() == QStringLiteral("Right") ||
            (*ticks > 0 && WindowTitle() == QStringLiteral("500")));
  }

  // X repeats a held key; every repeat moves the cursor, and switching on
  // the running clock again and again must not hold its ticks back.
  void heldArrowKeyRepeatsAndTheClockGoesOn() {
    const int column = SafeColumnForClickAndRight();
    QVERIFY(ClickAt(BottomCellOnScreen(column)));
    QVERIFY(XDoTool({QStringLiteral("keydown"), QStringLiteral("Right")}));
    QTest::qWait(kHoldMs);
    QVERIFY(XDoTool({QStringLiteral("keyup"), QStringLiteral("Right")}));
    QTest::qWait(kSettleAfterReleaseMs);
    const QImage screen = ClientAreaOnScreen();
    // Holding that long gives at least two ticks and several repeats.
    constexpr int kFewestTicks = 2;
    constexpr int kFewestMoves = 2;
    std::optional<int> ticks;
    for (int moves = kFewestMoves; moves <= kMostMoves && !ticks; ++moves) {
      Game predicted = StartedGame();
      (void)ClickBottomCell(predicted, column);
      PressKey(predicted, kVirtualKeyRight);
      bool going = true;
      for (int down = 0; down < moves && going; ++down) going = KeyDown(predicted) == Outcome::Continue;
      ReleaseKey(predicted, kVirtualKeyRight);
      if (going) ticks = TicksShown(screen, predicted, kFewestTicks);
    }
    QVERIFY2(ticks.has_value(), "the screen shows no repeated moves with a clock that went on ticking");
  }

  // Once the keyboard has gone to another window no release comes for a
  // held key: the game counts it as released.
  void keyHeldWhileTheKeyboardGoesElsewhereCountsAsReleased() {
    const int column = SafeColumnForClickAndRight();
    QVERIFY(ClickAt(BottomCellOnScreen(column)));
    const QString window = GameWindow();
    QVERIFY(!window.isEmpty());
    QVERIFY(XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));
    QVERIFY(XDoTool({QStringLiteral("keydown"), QStringLiteral("Left")}));
    // With the focus on the root window keys go to the window under the
    // pointer, so the pointer leaves the game's window too.
    QVERIFY(XDoTool({QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("1000")}));
    QVERIFY(XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), RootWindow()}));
    QTest::qWait(100);
    QVERIFY(XDoTool({QStringLiteral("keyup"), QStringLiteral("Left")}));
    QVERIFY(XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));
    QTest::qWait(100);
    QVERIFY(XDoTool({QStringLiteral("key"), QStringLiteral("a")}));
    const std::optional<int> ticks = WaitForScreen([column](Game& g) {
      (void)ClickBottomCell(g, column);
      PressKey(g, kVirtualKeyLeft);
      (void)KeyDown(g);
      ReleaseAllKeys(g);
      (void)KeyDown(g);
      return true;
    });
    QVERIFY2(ticks.has_value(), "the key still counted as held");
  }

  // The second press of a double click is no click: the board scrolls once.
  void doubleClickOnTheFrameScrollsOnce() {
    QVERIFY(XDoTool({QStringLiteral("mousemove"), QString::number(FrameSurfaceOnScreen().x()),
                     QString::number(FrameSurfaceOnScreen().y()), QStringLiteral("click"),
                     QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                     QString::number(kWithinADoubleClickMs), QStringLiteral("1")}));
    const std::optional<int> ticks =
        WaitForScreen([](Game& g) { return ClickBoardFrame(g) == Outcome::Continue; });
    QVERIFY2(ticks.has_value(), "the screen does not show one scroll");
    // Two scrolls would show two more levels; no tick count explains them.
    Game twice = StartedGame();
    QVERIFY(ClickBoardFrame(twice) == Outcome::Continue);
    if (ClickBoardFrame(twice) == Outcome::Continue) QVERIFY(!TicksShown(ClientAreaOnScreen(), twice, 0));
  }

  void endCellClosesEverythingWithStatusZero() {
    // Scrolls started on the frame bring each column's cells down; take the
    // column whose "End" comes soonest.
    int endColumn = -1;
    int scrolls = kMostScrollsToAnEnd + 1;
    for (int column = 0; column < 8; ++column) {
      Game game = StartedGame();
      int n = 0;
      Outcome outcome = ClickBottomCell(game, column);
      while (outcome == Outcome::Continue && n < kMostScrollsToAnEnd) {
        outcome = ClickBoardFrame(game);
        ++n;
      }
      if (outcome == Outcome::ProgramEnded && n < scrolls) {
        endColumn = column;
        scrolls = n;
      }
    }
    QVERIFY2(endColumn >= 0, "no \"End\" comes down within the scrolls tried");
    QVERIFY(ClickAt(BottomCellOnScreen(endColumn)));
    for (int n = 0; n < scrolls; ++n) QVERIFY(ClickAt(FrameSurfaceOnScreen(n)));
    QVERIFY(ExitedWithZero());
    QVERIFY(Run({QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("Tavrilo|^[0-9]+$|Left|Right")})
                .trimmed()
                .isEmpty());
  }

  // With no web window open, closing the main window ends the program.
  void closingTheMainWindowEndsTheProgram() {
    QVERIFY(ClickAt(BottomCellOnScreen(SafeColumnForClickAndRight())));
    QVERIFY(game_->desktop().RequestClose(game_->window()));
    QVERIFY(ExitedWithZero());
  }

 private:
  bool ExitedWithZero() {
    const auto status = game_->process().WaitForExit(std::chrono::seconds(10));
    if (!status) qWarning("the game is still running; its stderr:\n%s", game_->Stderr().c_str());
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  }

  QString GameWindow() { return QString::number(game_->window().id); }

  QString RootWindow() {
    const QString info = Run({QStringLiteral("xwininfo"), QStringLiteral("-root")});
    const int at = info.indexOf(QStringLiteral("Window id: "));
    return at < 0 ? QString() : info.mid(at + 11).section(QLatin1Char(' '), 0, 0);
  }

  QString WindowTitle() { return QString::fromStdString(game_->desktop().Title(game_->window())); }

  // An X client program's output, or a null string when it failed.
  QString Run(const QStringList& command) {
    std::vector<std::string> arguments;
    for (const QString& argument : command) arguments.push_back(argument.toStdString());
    const auto output = RunOnDisplay(game_->x().display(), arguments);
    if (!output) return {};
    const QString text = QString::fromStdString(*output);
    return text.isNull() ? QString(QLatin1String("")) : text;
  }

  bool XDoTool(const QStringList& arguments) {
    return !Run(QStringList{QStringLiteral("xdotool")} + arguments).isNull();
  }

  bool ClickAt(QPoint screen) {
    return XDoTool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
  }

  QImage ClientAreaOnScreen() {
    QProcess grab;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(game_->x().display()));
    grab.setProcessEnvironment(environment);
    grab.start(QStringLiteral("import"),
               {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                QStringLiteral("%1x%2+%3+%4")
                    .arg(kClientAreaSize.width())
                    .arg(kClientAreaSize.height())
                    .arg(kClientAreaOnScreen.x())
                    .arg(kClientAreaOnScreen.y()),
                QStringLiteral("+repage"), QStringLiteral("png:-")});
    if (!grab.waitForFinished(kSettleMs)) return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
  }

  // Waits for the screen to show the game as predicted after the events and
  // at least fewestTicks of the clock's ticks; returns how many ticks.
  std::optional<int> WaitForScreen(const Events& events, int fewestTicks = 0) {
    Game predicted = StartedGame();
    if (!events(predicted)) return std::nullopt;
    QElapsedTimer waited;
    waited.start();
    QImage screen;
    do {
      screen = ClientAreaOnScreen();
      if (const std::optional<int> ticks = TicksShown(screen, predicted, fewestTicks)) return ticks;
      QTest::qWait(100);
    } while (waited.elapsed() < kSettleMs);
    Report(screen, predicted, fewestTicks);
    return std::nullopt;
  }

  static void Report(const QImage& screen, Game predicted, int fewestTicks) {
    for (int ticks = 0; ticks < fewestTicks; ++ticks) (void)Tick(predicted);
    screen.save(QDir::temp().filePath(QStringLiteral("tavrilo-end-to-end-screen.png")));
    qWarning("%s (screen saved in the temporary folder)",
             qPrintable(FirstDifference(screen, Rendered(predicted))));
  }

  std::unique_ptr<RealGame> game_;
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::EndToEndTest)
#include "end_to_end_test.moc"
