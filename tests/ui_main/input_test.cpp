// Clicks and keys reach the game as the window's events, and the window
// shows what the game made of them: each case is checked against the game
// core's own answer to the same events.

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "tests/support/view_invariants.h"
#include "ui/main/accessibility/label_accessible.h"
#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

// Same name as the game core's PressKey, told apart by the first argument. One press here stands
// for two calls on a Game: PressKey, which marks the key as held, and KeyDown, which acts on what
// is held.
void PressKey(MainWindow& window, Qt::Key key) { QTest::keyPress(&window, key); }
void ReleaseKey(MainWindow& window, Qt::Key key) { QTest::keyRelease(&window, key); }

// The closing true in the constructor makes isAutoRepeat() true, which plain QTest presses and
// releases do not do. sendEvent delivers at once, so the event may live on the stack.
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
  // The game came by value, so the caller's position stays as it was and can start both the window
  // and the prediction.
  events(game);
  return game;
}

// The window shows its game's scene.
bool ShowsModel(const MainWindow& window) { return BrokenViewInvariant(window).empty(); }

void SendApplicationState(Qt::ApplicationState state) {
  QApplicationStateChangeEvent event(state);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

// What the keyboard does to the window: a key going down or up, the window
// or the whole application losing the keyboard.
struct WindowKey {
  enum Kind { Press, Release, WindowDeactivated, ApplicationInactive } kind;
  Qt::Key key = Qt::Key_unknown;
};

// What the game core is told of it.
struct GameKey {
  enum Kind { Press, Release, ReleaseAll, KeyDownEvent } kind;
  int virtualKey = 0;
};

// Makes the application active again after a case that made it inactive.
class ApplicationComesBack {
 public:
  explicit ApplicationComesBack(const std::vector<WindowKey>& events)
      : needed_(std::any_of(events.begin(), events.end(), [](const WindowKey& event) {
          return event.kind == WindowKey::ApplicationInactive;
        })) {}
  ApplicationComesBack(const ApplicationComesBack&) = delete;
  ApplicationComesBack& operator=(const ApplicationComesBack&) = delete;
  ~ApplicationComesBack() {
    if (needed_) SendApplicationState(Qt::ApplicationActive);
  }

 private:
  bool needed_;
};

void Send(MainWindow& window, const WindowKey& event) {
  switch (event.kind) {
    case WindowKey::Press:
      PressKey(window, event.key);
      break;
    case WindowKey::Release:
      ReleaseKey(window, event.key);
      break;
    case WindowKey::WindowDeactivated: {
      QEvent deactivate(QEvent::WindowDeactivate);
      QApplication::sendEvent(&window, &deactivate);
      break;
    }
    case WindowKey::ApplicationInactive:
      SendApplicationState(Qt::ApplicationInactive);
      break;
  }
}

void Tell(Game& game, const GameKey& step) {
  switch (step.kind) {
    case GameKey::Press:
      PressKey(game, step.virtualKey);
      break;
    case GameKey::Release:
      ReleaseKey(game, step.virtualKey);
      break;
    case GameKey::ReleaseAll:
      ReleaseAllKeys(game);
      break;
    case GameKey::KeyDownEvent:
      (void)KeyDown(game);
      break;
  }
}

WindowKey Down(Qt::Key key) { return {WindowKey::Press, key}; }
WindowKey Up(Qt::Key key) { return {WindowKey::Release, key}; }
constexpr WindowKey kWindowDeactivated{WindowKey::WindowDeactivated};
constexpr WindowKey kApplicationInactive{WindowKey::ApplicationInactive};
GameKey Pressed(int virtualKey) { return {GameKey::Press, virtualKey}; }
GameKey Released(int virtualKey) { return {GameKey::Release, virtualKey}; }
constexpr GameKey kAllReleased{GameKey::ReleaseAll};
constexpr GameKey kKeyDown{GameKey::KeyDownEvent};
constexpr int kLeft = kVirtualKeyLeft;
constexpr int kRight = kVirtualKeyRight;

struct KeyboardCase {
  const char* name;
  std::optional<int> clickedColumn;  // before the keys; none: the game not yet under way
  std::vector<WindowKey> events;
  std::vector<GameKey> told;
  const char* title;
  std::optional<int> cursorAfter;  // the highlighted bottom cell
};

const std::vector<KeyboardCase> kKeyboardCases = {
    {"Left",
     4,
     {Down(Qt::Key_Left), Up(Qt::Key_Left)},
     {Pressed(kLeft), kKeyDown, Released(kLeft)},
     "Left",
     3},
    {"Right",
     4,
     {Down(Qt::Key_Right), Up(Qt::Key_Right)},
     {Pressed(kRight), kKeyDown, Released(kRight)},
     "Right",
     5},
    // Any key moves again while an arrow is held.
    {"another key while Left is held",
     4,
     {Down(Qt::Key_Left), Down(Qt::Key_A), Up(Qt::Key_A), Down(Qt::Key_Up), Up(Qt::Key_Up), Up(Qt::Key_Left)},
     {Pressed(kLeft), kKeyDown, kKeyDown, kKeyDown, Released(kLeft)},
     "Left",
     1},
    {"another key alone",
     4,
     {Down(Qt::Key_Left), Up(Qt::Key_Left), Down(Qt::Key_A), Up(Qt::Key_A), Down(Qt::Key_Down),
      Up(Qt::Key_Down)},
     {Pressed(kLeft), kKeyDown, Released(kLeft), kKeyDown, kKeyDown},
     "Left",
     3},
    {"Left while Right is held",
     4,
     {Down(Qt::Key_Right), Down(Qt::Key_Left), Up(Qt::Key_Left), Up(Qt::Key_Right)},
     {Pressed(kRight), kKeyDown, Pressed(kLeft), kKeyDown, Released(kLeft), Released(kRight)},
     "Left",
     4},
    {"window deactivated while Left is held",
     4,
     {Down(Qt::Key_Left), kWindowDeactivated, Down(Qt::Key_A), Up(Qt::Key_A)},
     {Pressed(kLeft), kKeyDown, kAllReleased, kKeyDown},
     "Left",
     3},
    {"application inactive while Left is held",
     4,
     {Down(Qt::Key_Left), kApplicationInactive, Down(Qt::Key_A), Up(Qt::Key_A)},
     {Pressed(kLeft), kKeyDown, kAllReleased, kKeyDown},
     "Left",
     3},
    {"releases of keys never pressed",
     std::nullopt,
     {Up(Qt::Key_Right), Up(Qt::Key_Left)},
     {},
     "Tavrilo",
     std::nullopt},
    {"a stray release while Left is held",
     std::nullopt,
     {Up(Qt::Key_Right), Up(Qt::Key_Left), Down(Qt::Key_Left), Up(Qt::Key_Right), Down(Qt::Key_A),
      Up(Qt::Key_A), Up(Qt::Key_Left)},
     {Pressed(kLeft), kKeyDown, kKeyDown, Released(kLeft)},
     "Left",
     std::nullopt},
};

}  // namespace

class InputTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs a slot ending in _data before the test of the same name, once for each row added,
  // and does not count it as a test.
  void clickOnBottomCellSelectsIt_data() {
    QTest::addColumn<int>("column");
    for (int col = 0; col < 8; ++col) QTest::addRow("column %d", col) << col;
  }

  void clickOnBottomCellSelectsIt() {
    QFETCH(int, column);
    auto window = ShownWindow();
    QVERIFY(window);
    Click(Probe(*window).Cell(column, 0));
    const Game expected = Predicted(StartedGame(), [&](Game& g) { (void)ClickBottomCell(g, column); });
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QVERIFY(ShowsModel(*window));
    QVERIFY(Probe(*window).Cell(column, 0).isHighlighted());
    QVERIFY(Probe(*window).ClockRuns());
  }

  void laterClickOnlyChoosesTheColumn() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(Probe(*window).Cell(2, 0));
    Click(Probe(*window).Cell(5, 0));
    const Game expected = Predicted(StartedGame(), [](Game& g) {
      (void)ClickBottomCell(g, 2);
      (void)ClickBottomCell(g, 5);
    });
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QVERIFY(Probe(*window).Cell(2, 0).isHighlighted());
    QVERIFY(!Probe(*window).Cell(5, 0).isHighlighted());
  }

  void clickOnFrameSurfaceScrolls_data() {
    QTest::addColumn<QPoint>("where");
    // Points are in the frame's own coordinates. The cells span x 44 to 332, so 10 and 350 miss
    // them on either side; the bottom row ends at y 112, so 114 falls just beneath it, and 127 is
    // still inside a frame 129 high.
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
    Click(Probe(*window).Frame(), where);
    const Game expected = Predicted(StartedGame(), [](Game& g) { (void)ClickBoardFrame(g); });
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QVERIFY(ShowsModel(*window));
    QCOMPARE(Probe(*window).LevelNumber(kLevelNumbers - 1).caption(), QStringLiteral("2"));
    QVERIFY(Probe(*window).Cell(0, 0).isHighlighted());
  }

  // A click on a label inside the frame belongs to the label and must not
  // reach the frame beneath it.
  void clickOnOtherLabelsChangesNothing_data() {
    // Roles travel as int, which needs no meta-type registration, and are cast back in the test.
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("index");
    const auto add = [](const char* name, LabelRole role, int index) {
      QTest::newRow(name) << int(role) << index;
    };
    // None of these is in the bottom row, whose cells do answer clicks. With eight columns, 8 and
    // 15 are the two ends of one row, 32 and 39 of another.
    for (const int cell : {8, 15, 23, 31, 32, 39}) {
      QTest::addRow("cell %d", cell) << int(LabelRole::Cell) << cell;
    }
    add("title", LabelRole::Title, 0);
    add("score", LabelRole::Score, 0);
    for (const int segment : {0, 3, 6})
      QTest::addRow("tick segment %d", segment) << int(LabelRole::TickSegment) << segment;
    add("level heading", LabelRole::LevelHeading, 0);
    for (int level = 0; level < kLevelNumbers; ++level) {
      QTest::addRow("level number %d", level) << int(LabelRole::LevelNumber) << level;
    }
  }

  void clickOnOtherLabelsChangesNothing() {
    QFETCH(int, role);
    QFETCH(int, index);
    auto window = ShownWindow();
    QVERIFY(window);
    QSignalSpy webClicks(window.get(), &MainWindow::webLinkClicked);
    // The tick bar's segments are one widget's places.
    const bool segment = LabelRole(role) == LabelRole::TickSegment;
    TickBarView& bar = Probe(*window).TickBar();
    QWidget& control = segment ? static_cast<QWidget&>(bar) : Probe(*window).Label({LabelRole(role), index});
    const QPoint centre =
        segment ? Probe(*window).SegmentGeometry(index).center() - bar.pos() : control.rect().center();
    Click(control, centre);
    QTest::mouseDClick(&control, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(Probe(*window).CurrentGame(), StartedGame());
    QVERIFY(!Probe(*window).ClockRuns());
    QCOMPARE(webClicks.count(), 0);
  }

  void clickOnHiddenTickSegmentReachesTheFrame() {
    Game game = StartedGame();
    (void)ClickBottomCell(game, 1);
    (void)Tick(game);  // hides the rightmost tick bar segment
    auto window = ShownWindow(game);
    QVERIFY(window);
    QVERIFY(!Probe(*window).SegmentShown(kTickSegments - 1));
    Click(Probe(*window).Frame(), Probe(*window).SegmentGeometry(kTickSegments - 1).center());
    QCOMPARE(Probe(*window).CurrentGame(), Predicted(game, [](Game& g) { (void)ClickBoardFrame(g); }));
  }

  void clickOnLogoOrWindowChangesNothing() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(*window, {300, 30});  // the logo
    Click(*window, {5, 5});
    Click(*window, {530, 230});
    QCOMPARE(Probe(*window).CurrentGame(), StartedGame());
  }

  void clickOnWebLabelAsksForTheWebWindow() {
    auto window = ShownWindow();
    QVERIFY(window);
    QSignalSpy webClicks(window.get(), &MainWindow::webLinkClicked);
    Click(Probe(*window).WebLink());
    QCOMPARE(webClicks.count(), 1);
    QCOMPARE(Probe(*window).CurrentGame(), StartedGame());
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
    QWidget* target = &Probe(*window).Frame();
    QPoint where(10, 60);
    if (control == QLatin1String("cell")) target = &Probe(*window).Cell(2, 0);
    if (control == QLatin1String("web")) target = &Probe(*window).WebLink();
    if (target != &Probe(*window).Frame()) where = target->rect().center();
    QSignalSpy clicks(target, SIGNAL(clicked()));
    QSignalSpy webClicks(window.get(), &MainWindow::webLinkClicked);

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(*target, where));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(webClicks.count(), control == QLatin1String("web") ? 1 : 0);
    Game expected = StartedGame();
    if (control == QLatin1String("frame")) (void)ClickBoardFrame(expected);
    if (control == QLatin1String("cell")) (void)ClickBottomCell(expected, 2);
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QVERIFY(ShowsModel(*window));
  }

  void rightButtonOrDragOffDoesNotClick() {
    auto window = ShownWindow();
    QVERIFY(window);
    LabelView& cell = Probe(*window).Cell(3, 0);
    QTest::mouseClick(&cell, Qt::RightButton);
    QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, {5, 5});
    QTest::mouseRelease(&cell, Qt::LeftButton, Qt::NoModifier, {60, 5});
    QCOMPARE(Probe(*window).CurrentGame(), StartedGame());
  }

  // Each row is what the keyboard does to the window, and the core's steps
  // that stand for it: the window must end where the core does. The rules
  // of the keys themselves are tests/game/input_test.cpp's.
  void keyEventsReachTheGameAsKeyStates_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < kKeyboardCases.size(); ++row)
      QTest::newRow(kKeyboardCases[row].name) << int(row);
  }

  void keyEventsReachTheGameAsKeyStates() {
    QFETCH(int, row);
    const KeyboardCase& keyboard = kKeyboardCases[std::size_t(row)];
    Game started = StartedGame();
    if (keyboard.clickedColumn) (void)ClickBottomCell(started, *keyboard.clickedColumn);
    auto window = ShownWindow(started);
    QVERIFY(window);
    const ApplicationComesBack comesBack(keyboard.events);
    for (const WindowKey& event : keyboard.events) Send(*window, event);
    const Game expected = Predicted(started, [&](Game& g) {
      for (const GameKey& step : keyboard.told) Tell(g, step);
    });
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QCOMPARE(window->windowTitle(), QString::fromLatin1(keyboard.title));
    QVERIFY(ShowsModel(*window));
    if (keyboard.cursorAfter) {
      QVERIFY(Probe(*window).Cell(*keyboard.cursorAfter, 0).isHighlighted());
      if (keyboard.clickedColumn && keyboard.clickedColumn != keyboard.cursorAfter)
        QVERIFY(!Probe(*window).Cell(*keyboard.clickedColumn, 0).isHighlighted());
    }
  }

  // The repeats' releases are not releases: the key still counts as down.
  void autoRepeatMovesOnEveryRepeatAndKeepsTheKeyDown() {
    Game started = StartedGame();
    (void)ClickBottomCell(started, 4);
    auto window = ShownWindow(started);
    QVERIFY(window);
    PressKey(*window, Qt::Key_Right);
    for (int repeat = 0; repeat < 3; ++repeat) RepeatKey(*window, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_A);
    const Game expected = Predicted(started, [](Game& g) {
      PressKey(g, kVirtualKeyRight);
      for (int downs = 0; downs < 5; ++downs) (void)KeyDown(g);
    });
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QVERIFY(Probe(*window).Cell(1, 0).isHighlighted());  // 4 + 5 columns, wrapped

    // Even a flagged release on its own leaves the key down.
    SendRepeatFlagged(*window, QEvent::KeyRelease, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_A);
    QVERIFY(Probe(*window).Cell(2, 0).isHighlighted());
    ReleaseKey(*window, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_A);
    QVERIFY(Probe(*window).Cell(2, 0).isHighlighted());
  }

  // Each event repaints just the labels whose properties it changed.
  void eventRepaintsOnlyChangedLabels() {
    // Declared before the window, so it is destroyed after it.
    PaintCounter paints;
    auto window = ShownWindow(StartedGame(), &paints);
    QVERIFY(window);
    // Lets the paints from showing the window finish, so they are not counted against the click.
    QTest::qWait(20);
    // The index ties each label to its earlier paint count and its earlier look.
    const std::vector<LabelView*> labels = Probe(*window).Labels();
    std::vector<int> before;
    std::vector<LabelShows> shownBefore;
    for (const LabelView* label : labels) {
      before.push_back(paints.paints(*label));
      shownBefore.push_back(label->shown());
    }
    Click(Probe(*window).Cell(3, 0));
    QTest::qWait(20);
    int changed = 0;
    for (std::size_t n = 0; n < labels.size(); ++n) {
      const bool shownChanged = labels[n]->shown() != shownBefore[n];
      const int painted = paints.paints(*labels[n]) - before[n];
      changed += shownChanged ? 1 : 0;
      // Exactly one paint for a changed label and none for the others, so a missed, doubled or
      // needless repaint fails.
      QVERIFY2(painted == (shownChanged ? 1 : 0), qPrintable(LabelPlaceName(labels[n]->place())));
    }
    // Without this a click that changed nothing would pass, with no changes and no paints.
    QVERIFY(changed >= 2);  // the highlighted cell and the score
  }

  void scrollRepaintsLabelsWhoseCellsChanged() {
    PaintCounter paints;
    auto window = ShownWindow(StartedGame(), &paints);
    QVERIFY(window);
    QTest::qWait(20);
    const std::vector<LabelView*> labels = Probe(*window).Labels();
    const auto labelPaints = [&] {
      int all = 0;
      for (const LabelView* label : labels) all += paints.paints(*label);
      return all;
    };
    const int paintsBefore = labelPaints();
    std::vector<LabelShows> shownBefore;
    for (const LabelView* label : labels) shownBefore.push_back(label->shown());
    const Scene sceneBefore = SceneOf(Probe(*window).CurrentGame());
    Click(Probe(*window).Frame(), {10, 60});
    QTest::qWait(20);
    int changed = 0;
    for (std::size_t n = 0; n < labels.size(); ++n) changed += labels[n]->shown() != shownBefore[n] ? 1 : 0;
    // What changed is what the scene says changed: cells, score, levels.
    const Scene sceneAfter = SceneOf(Probe(*window).CurrentGame());
    int sceneChanged = sceneAfter.score != sceneBefore.score ? 1 : 0;
    for (int level = 0; level < kLevelNumbers; ++level) {
      sceneChanged += sceneAfter.levels[level] != sceneBefore.levels[level] ? 1 : 0;
    }
    for (int row = 0; row < kShownRows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        sceneChanged += sceneAfter.cells[row][col] != sceneBefore.cells[row][col] ? 1 : 0;
      }
    }
    QCOMPARE(changed, sceneChanged);
    QCOMPARE(labelPaints() - paintsBefore, changed);
  }
};

}  // namespace tavrilo::testing

// The .moc include has to follow the class, because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(tavrilo::testing::InputTest)
#include "input_test.moc"
