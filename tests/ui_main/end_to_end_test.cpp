// The real game on a real X server, played with real X input (xdotool):
// the screen must show what the game core predicts for the same events.
// Held keys repeat and the keyboard can be taken away only here; QTest's
// events never pass through the X server.

#include <sys/wait.h>

#include <QCryptographicHash>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tests/support/real_game.h"
#include "tests/support/test_output.h"
#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

constexpr int kTicksBeforeAScroll = 8;
// Generous, so a loaded machine is not taken for a broken game; a passing
// run never waits this long. Stretched inside the waits.
constexpr auto kSettle = std::chrono::seconds(20);
// Well inside the eight ticks before the clock scrolls on its own.
constexpr int kMostScrollsToAnEnd = 20;
constexpr int kHoldMs = 1300;
constexpr int kMostMoves = 60;  // repeats at 25 a second
constexpr int kWithinADoubleClickMs = 80;
// A place of the frame's surface in the client area, clear of its labels.
const QPoint kFrameSurface{144 + 10, 96 + 60};

// Plays the events on a predicted game; false when they ended it.
using Events = std::function<bool(Game&)>;

QImage Rendered(const Game& game, QSize size) {
  MainWindow window(game);
  window.resize(size);
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same pixels give the same digest; every image here is RGB32 with its
// unused byte set.
QByteArray Digest(const QImage& image) {
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
      QCryptographicHash::Sha1);
}

QString FirstDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size())
    return QStringLiteral("the screen shows no window of the game's size");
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

// What the screen may show of a predicted game: that game after each number
// of the clock's ticks from fewestTicks up to the eighth, which scrolls.
struct Prediction {
  int ticks;
  QByteArray digest;
};

void Predict(Game predicted, int fewestTicks, QSize size, std::vector<Prediction>& into) {
  for (int ticks = 0; ticks < kTicksBeforeAScroll; ++ticks) {
    if (ticks >= fewestTicks) into.push_back({ticks, Digest(Rendered(predicted, size))});
    (void)Tick(predicted);
  }
}

std::optional<int> TicksShown(const QImage& screen, const std::vector<Prediction>& predictions) {
  const QByteArray shown = Digest(screen);
  for (const Prediction& prediction : predictions)
    if (prediction.digest == shown) return prediction.ticks;
  return std::nullopt;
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
    QVERIFY2(game_->desktop().XDoTool({"version"}), "xdotool is missing");
  }

  void cleanup() { game_.reset(); }

  void clickAndArrowKeyShowWhatTheGamePredicts() {
    const int column = SafeColumnForClickAndRight();
    QVERIFY(column >= 0);
    QVERIFY(game_->ClickBottomCell(column));
    QVERIFY(game_->desktop().Key("Right"));
    QString title;
    const std::optional<int> ticks = WaitForScreen(
        [column](Game& g) {
          (void)ClickBottomCell(g, column);
          PressKey(g, kVirtualKeyRight);
          (void)KeyDown(g);
          ReleaseKey(g, kVirtualKeyRight);
          return true;
        },
        0, &title);
    QVERIFY(ticks.has_value());
    // The key's name until the next tick, which shows the pace.
    QCOMPARE(title, *ticks == 0 ? QStringLiteral("Right") : QStringLiteral("500"));
  }

  // X repeats a held key; every repeat moves the cursor, and switching on
  // the running clock again and again must not hold its ticks back.
  void heldArrowKeyRepeatsAndTheClockGoesOn() {
    const int column = SafeColumnForClickAndRight();
    // Holding that long gives at least two ticks and several repeats. Worked
    // out before the click: the clock runs from then, and its eighth tick
    // scrolls away what any of these would show.
    constexpr int kFewestTicks = 2;
    constexpr int kFewestMoves = 2;
    std::vector<Prediction> predictions;
    for (int moves = kFewestMoves; moves <= kMostMoves; ++moves) {
      Game predicted = StartedGame();
      (void)ClickBottomCell(predicted, column);
      PressKey(predicted, kVirtualKeyRight);
      bool going = true;
      for (int down = 0; down < moves && going; ++down) going = KeyDown(predicted) == Outcome::Continue;
      ReleaseKey(predicted, kVirtualKeyRight);
      if (going) Predict(predicted, kFewestTicks, WindowSize(), predictions);
    }
    QVERIFY(game_->ClickBottomCell(column));
    QVERIFY(game_->desktop().KeyDown("Right"));
    QTest::qWait(kHoldMs);
    QVERIFY(game_->desktop().KeyUp("Right"));
    QImage screen;
    const bool shown = WaitUntil("the screen to show repeated moves and a clock that went on", kSettle, [&] {
      screen = Screen();
      return TicksShown(screen, predictions).has_value();
    });
    if (!shown) SaveScreen(screen);
    QVERIFY2(shown, "the screen shows no repeated moves with a clock that went on ticking");
  }

  // Once the keyboard has gone to another window no release comes for a
  // held key: the game counts it as released.
  void keyHeldWhileTheKeyboardGoesElsewhereCountsAsReleased() {
    XDesktop& desktop = game_->desktop();
    const int column = SafeColumnForClickAndRight();
    QVERIFY(game_->ClickBottomCell(column));
    const std::string window = std::to_string(game_->window().id);
    const std::string root = RootWindow();
    QVERIFY(!root.empty());
    QVERIFY(desktop.XDoTool({"windowfocus", "--sync", window}));
    QVERIFY(desktop.KeyDown("Left"));
    // With the focus on the root window keys go to the window under the
    // pointer, so the pointer leaves the game's window too.
    QVERIFY(desktop.XDoTool({"mousemove", "1200", "1000"}));
    QVERIFY(desktop.XDoTool({"windowfocus", "--sync", root}));
    QTest::qWait(100);
    QVERIFY(desktop.KeyUp("Left"));
    QVERIFY(desktop.XDoTool({"windowfocus", "--sync", window}));
    QTest::qWait(100);
    QVERIFY(desktop.Key("a"));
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
    const WindowOnScreen& window = game_->window();
    QVERIFY(game_->desktop().XDoTool({"mousemove", std::to_string(window.x + kFrameSurface.x()),
                                      std::to_string(window.y + kFrameSurface.y()), "click", "--repeat", "2",
                                      "--delay", std::to_string(kWithinADoubleClickMs), "1"}));
    const std::optional<int> ticks =
        WaitForScreen([](Game& g) { return ClickBoardFrame(g) == Outcome::Continue; });
    QVERIFY2(ticks.has_value(), "the screen does not show one scroll");
    // Two scrolls would show two more levels; no tick count explains them.
    Game twice = StartedGame();
    QVERIFY(ClickBoardFrame(twice) == Outcome::Continue);
    if (ClickBoardFrame(twice) == Outcome::Continue) {
      std::vector<Prediction> scrolledTwice;
      Predict(twice, 0, WindowSize(), scrolledTwice);
      QVERIFY(!TicksShown(Screen(), scrolledTwice));
    }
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
    QVERIFY(game_->ClickBottomCell(endColumn));
    for (int n = 0; n < scrolls; ++n) QVERIFY(game_->ClickFrameSurface(n));
    QVERIFY(ExitedWithZero());
    // xdotool finds nothing: no output, and it says so by failing.
    const std::optional<std::string> shown =
        game_->desktop().XDoTool({"search", "--onlyvisible", "--name", "Tavrilo|^[0-9]+$|Left|Right"});
    QVERIFY2(!shown || QString::fromStdString(*shown).trimmed().isEmpty(),
             "a window of the game is still shown");
  }

  // With no web window open, closing the main window ends the program.
  void closingTheMainWindowEndsTheProgram() {
    QVERIFY(game_->ClickBottomCell(SafeColumnForClickAndRight()));
    QVERIFY(game_->desktop().RequestClose(game_->window()));
    QVERIFY(ExitedWithZero());
  }

 private:
  bool ExitedWithZero() {
    const auto status = game_->process().WaitForExit(kSettle);
    if (!status) qWarning("the game is still running; its stderr:\n%s", game_->Stderr().c_str());
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  }

  std::string RootWindow() {
    const std::optional<std::string> info = RunOnDisplay(game_->x().display(), {"xwininfo", "-root"});
    if (!info) return {};
    const QString text = QString::fromStdString(*info);
    const int at = text.indexOf(QStringLiteral("Window id: "));
    return at < 0 ? std::string() : text.mid(at + 11).section(QLatin1Char(' '), 0, 0).toStdString();
  }

  QSize WindowSize() const { return {game_->window().width, game_->window().height}; }

  // The game's client area as the X server holds it.
  QImage Screen() {
    std::string pixels = game_->desktop().Pixels(game_->window());
    const QSize size = WindowSize();
    if (size.isEmpty() || pixels.size() % std::size_t(size.height()) != 0) return {};
    const qsizetype line = qsizetype(pixels.size() / std::size_t(size.height()));
    if (line < size.width() * 4) return {};
    // The X server leaves the fourth byte of each pixel unset.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = char(0xFF);
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), size.width(), size.height(), line,
                  QImage::Format_RGB32)
        .copy();
  }

  // Waits for the screen to show the game as predicted after the events and
  // at least fewestTicks of the clock's ticks; returns how many ticks. With
  // title, also the window's title while the screen stood still, so that
  // both show the same moment.
  std::optional<int> WaitForScreen(const Events& events, int fewestTicks = 0, QString* title = nullptr) {
    Game predicted = StartedGame();
    if (!events(predicted)) return std::nullopt;
    std::vector<Prediction> predictions;
    Predict(predicted, fewestTicks, WindowSize(), predictions);
    QImage screen;
    std::optional<int> ticks;
    const bool shown = WaitUntil("the screen to show the game as predicted", kSettle, [&] {
      screen = Screen();
      ticks = TicksShown(screen, predictions);
      if (!ticks || title == nullptr) return ticks.has_value();
      *title = QString::fromStdString(game_->desktop().Title(game_->window()));
      return Screen() == screen;
    });
    if (shown) return ticks;
    for (int tick = 0; tick < fewestTicks; ++tick) (void)Tick(predicted);
    SaveScreen(screen);
    qWarning("%s", qPrintable(FirstDifference(screen, Rendered(predicted, WindowSize()))));
    return std::nullopt;
  }

  // Beside ctest's output, named for the test.
  static void SaveScreen(const QImage& screen) {
    const std::filesystem::path file =
        TestOutputFile(std::string("ui_main.end_to_end_test.") + QTest::currentTestFunction() + ".png");
    screen.save(QString::fromStdString(file.string()));
    qWarning("the screen is saved in %s", file.c_str());
  }

  std::unique_ptr<RealGame> game_;
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::EndToEndTest)
#include "end_to_end_test.moc"
