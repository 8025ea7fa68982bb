// What assistive technology reads from the main window, and the changes it
// is told about as the game goes on. The announcements need an active
// accessibility bus: run_with_accessibility_bus.sh provides one.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>
#include <vector>

#include "window_test_support.h"

namespace tavrilo::testing {

namespace {

struct Announcement {
  QObject* object;
  QAccessible::Id id;
  QAccessible::Event type;
  QString value;
  QString name;  // of an object that showed
};

std::vector<Announcement>& Announcements() {
  static std::vector<Announcement> announcements;
  return announcements;
}

void Record(QAccessibleEvent* event) {
  Announcement announcement{event->object(), event->uniqueId(), event->type(), {}, {}};
  if (event->type() == QAccessible::ValueChanged) {
    announcement.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  }
  if (event->type() == QAccessible::ObjectShow) {
    announcement.name = event->accessibleInterface()->text(QAccessible::Name);
  }
  Announcements().push_back(announcement);
}

int CountOf(QObject* object, QAccessible::Event type) {
  int count = 0;
  for (const Announcement& a : Announcements()) count += a.object == object && a.type == type ? 1 : 0;
  return count;
}

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString NameOf(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

bool ExpectBus() { return qEnvironmentVariableIsSet("TAVRILO_EXPECT_ACCESSIBILITY_BUS"); }

// Whether the bus is there to announce to; without the wrapper it is not.
bool AnnouncementsCanBeHeard() {
  if (ExpectBus()) (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
  return QAccessible::isActive();
}

// Searches the accessible tree below root for an object with this name.
QAccessibleInterface* FindByName(QAccessibleInterface* root, const QString& name) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child == nullptr) continue;
    if (child->text(QAccessible::Name) == name) return child;
    if (QAccessibleInterface* found = FindByName(child, name)) return found;
  }
  return nullptr;
}

QAccessibleInterface* TickBar(MainWindow& window) {
  QAccessibleInterface* frame = Accessible(&Probe(window).Frame());
  for (int i = 0; i < frame->childCount(); ++i) {
    if (frame->child(i)->role() == QAccessible::ProgressBar) return frame->child(i);
  }
  return nullptr;
}

bool IsInTree(QAccessibleInterface* root, QObject* object) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child->object() == object || IsInTree(child, object)) return true;
  }
  return false;
}

// The score's notification, which tells what a scroll or a click left.
QAccessibleInterface* Notice(MainWindow& window) { return Accessible(&Probe(window).Score())->child(0); }

// The lines the notification was shown with since the announcements were
// last cleared.
QStringList NoticesShown(MainWindow& window) {
  const QAccessible::Id notice = QAccessible::uniqueId(Notice(window));
  QStringList lines;
  for (const Announcement& a : Announcements()) {
    if (a.id == notice && a.type == QAccessible::ObjectShow) lines << a.name;
  }
  return lines;
}

// What a scroll or click that moved no focus tells: the caption under the
// cursor and the score.
QString Outcome(const MainWindow& window) {
  const Scene scene = SceneOf(Probe(window).CurrentGame());
  return QString::fromUtf8(scene.cells[0][scene.cursorColumn].caption) + QStringLiteral(", score ") +
         QString::fromUtf8(scene.score);
}

QString BottomLevelNumber(const MainWindow& window) {
  return QString::fromUtf8(SceneOf(Probe(window).CurrentGame()).levels[kLevelNumbers - 1]);
}

QAccessibleInterface* FocusedCell(MainWindow& window) {
  QAccessibleInterface* focus = Accessible(&window)->focusChild();
  return focus && focus->state().focused ? focus : nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (ExpectBus()) QVERIFY2(AnnouncementsCanBeHeard(), "the accessibility bus did not come up");
  }

  void init() {
    Announcements().clear();
    QAccessible::installUpdateHandler(Record);
  }

  void cleanup() { QAccessible::installUpdateHandler(nullptr); }

  void cellsSayWhereTheyAreAndWhatTheyShow_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("place");
    QTest::newRow("bottom left") << 0 << 0 << QStringLiteral("Row 1, column 1");
    QTest::newRow("bottom right") << 7 << 0 << QStringLiteral("Row 1, column 8");
    QTest::newRow("second row, third column") << 2 << 1 << QStringLiteral("Row 2, column 3");
    QTest::newRow("top left") << 0 << 4 << QStringLiteral("Row 5, column 1");
    QTest::newRow("top right") << 7 << 4 << QStringLiteral("Row 5, column 8");
  }

  void cellsSayWhereTheyAreAndWhatTheyShow() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, place);
    MainWindow window;
    LabelView& cell = Probe(window).Cell(col, row);
    const QString caption = QString::fromUtf8(SceneOf(Probe(window).CurrentGame()).cells[row][col].caption);
    QAccessibleInterface* accessible = Accessible(&cell);
    QVERIFY(accessible);
    // A screen reader speaks a button's description, which tells what comes
    // next onto a bottom cell.
    QCOMPARE(accessible->role(), row == 0 ? QAccessible::Button : QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), place + QStringLiteral(": ") + caption);
    QCOMPARE(accessible->text(QAccessible::Value), caption);
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    QCOMPARE(accessible->state().selectable, row == 0);
    QCOMPARE(accessible->state().focusable, row == 0);
  }

  // A bottom cell tells what the next scroll brings onto it.
  void bottomCellsDescribeTheCellAbove() {
    MainWindow window(GameWithCell(3, 1, kEndCode));
    QCOMPARE(Accessible(&Probe(window).Cell(3, 0))->text(QAccessible::Description),
             QStringLiteral("next: End"));
    const QString above = QString::fromUtf8(SceneOf(Probe(window).CurrentGame()).cells[1][0].caption);
    QCOMPARE(Accessible(&Probe(window).Cell(0, 0))->text(QAccessible::Description),
             QStringLiteral("next: ") + above);
  }

  void statusLabelsSayWhatTheyShow() {
    MainWindow window;
    QCOMPARE(NameOf(&window), QStringLiteral("Tavrilo"));
    QCOMPARE(Accessible(&window)->role(), QAccessible::Window);
    QCOMPARE(NameOf(&Probe(window).Score()), QStringLiteral("Score: 1000"));
    // What a screen reader's status-bar command reads.
    QCOMPARE(Accessible(&Probe(window).Score())->role(), QAccessible::StatusBar);
    QCOMPARE(NameOf(&Probe(window).Label({LabelRole::Title})), QStringLiteral("Quennox"));
    QCOMPARE(NameOf(&Probe(window).Label({LabelRole::LevelHeading})), QStringLiteral("Level"));
    QCOMPARE(NameOf(&Probe(window).LevelNumber(0)), QStringLiteral("Level number 1 from the top: 5"));
    QCOMPARE(NameOf(&Probe(window).LevelNumber(kLevelNumbers - 1)),
             QStringLiteral("Level number 5 from the top: 1"));
    QCOMPARE(Accessible(&Probe(window).LevelNumber(kLevelNumbers - 1))->text(QAccessible::Value),
             QStringLiteral("1"));
    QCOMPARE(NameOf(&Probe(window).Frame()), QStringLiteral("Morvantel"));
    // Entering the window, a screen reader reads a section's name, not all of
    // its forty cells.
    QCOMPARE(Accessible(&Probe(window).Frame())->role(), QAccessible::Section);
    QAccessibleInterface* web = Accessible(&Probe(window).WebLink());
    QCOMPARE(web->role(), QAccessible::Link);
    QCOMPARE(web->text(QAccessible::Name), QStringLiteral("WEB"));
  }

  void tickSegmentsAreNotInTheTree() {
    auto window = ShownWindow();
    QVERIFY(window);
    QAccessibleInterface* root = Accessible(window.get());
    QVERIFY(!IsInTree(root, &Probe(*window).TickBar()));
    QVERIFY(IsInTree(root, &Probe(*window).Score()));
  }

  void tickBarIsOneProgressBar() {
    Game game = StartedGame();
    (void)ClickBottomCell(game, 0);
    auto window = ShownWindow(game);
    QVERIFY(window);
    QAccessibleInterface* bar = TickBar(*window);
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Tick bar"));
    QCOMPARE(bar->parent()->object(), &Probe(*window).Frame());
    QCOMPARE(bar->parent()->indexOfChild(bar) >= 0, true);
    QAccessibleValueInterface* value = bar->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->maximumValue().toInt(), 7);
    QCOMPARE(value->currentValue().toInt(), 7);
    const QRect first = Probe(*window).SegmentGeometry(0);
    const QRect last = Probe(*window).SegmentGeometry(kTickSegments - 1);
    QCOMPARE(bar->rect().topLeft(), Probe(*window).Frame().mapToGlobal(first.topLeft()));
    QCOMPARE(bar->rect().right(), Probe(*window).Frame().mapToGlobal(last.topLeft()).x() + last.width() - 1);
    QSignalSpy ticks(&Probe(*window).Clock(), &GameClock::ticked);
    QVERIFY(ticks.wait(3000));
    QCOMPARE(value->currentValue().toInt(), 6);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("6"));
  }

  // The keyboard belongs to the bottom cell under the cursor: column 0
  // before the first selection.
  void cursorCellHoldsTheFocus() {
    auto window = ShownWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), &Probe(*window).Cell(0, 0));
    QAccessibleInterface* focused = FocusedCell(*window);
    QVERIFY(focused);
    QCOMPARE(focused->object(), &Probe(*window).Cell(0, 0));

    Click(Probe(*window).Cell(2, 0));
    QCOMPARE(FocusedCell(*window)->object(), &Probe(*window).Cell(2, 0));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QCOMPARE(FocusedCell(*window)->object(), &Probe(*window).Cell(1, 0));
    // A later click moves the cursor, not the highlight: the focus follows
    // the cursor.
    Click(Probe(*window).Cell(5, 0));
    QCOMPARE(FocusedCell(*window)->object(), &Probe(*window).Cell(5, 0));
    QVERIFY(!Accessible(&Probe(*window).Cell(5, 0))->state().selected);
    QVERIFY(Accessible(&Probe(*window).Cell(1, 0))->state().selected);
    Click(Probe(*window).Frame(), {10, 60});
    QCOMPARE(FocusedCell(*window)->object(), &Probe(*window).Cell(5, 0));
    QVERIFY(Accessible(&Probe(*window).Cell(5, 0))->state().selected);
  }

  // Keys given to the focused cell still come to the game, Tab among them:
  // the focus never leaves the cursor's cell.
  void keysReachTheGameThroughTheFocusedCell() {
    auto window = ShownWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Click(Probe(*window).Cell(2, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(Probe(*window).CurrentGame().cursorColumn, 3);
    QCOMPARE(QApplication::focusWidget(), &Probe(*window).Cell(3, 0));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(Probe(*window).CurrentGame().cursorColumn, 1);
    QCOMPARE(QApplication::focusWidget(), &Probe(*window).Cell(1, 0));
  }

  // The focus moving repaints nothing: the highlight is what shows.
  void focusChangesRepaintNoCell() {
    PaintCounter counter;
    auto window = ShownWindow(StartedGame(), &counter);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    LabelView& start = Probe(*window).Cell(0, 0);
    LabelView& other = Probe(*window).Cell(4, 0);
    QCoreApplication::processEvents();
    const int paints = counter.paints(start) + counter.paints(other);
    other.setFocus();
    start.setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints(start) + counter.paints(other), paints);
  }

  void labelsAreReachableFromTheWindow() {
    auto window = ShownWindow();
    QVERIFY(window);
    QAccessibleInterface* score = FindByName(Accessible(window.get()), QStringLiteral("Score: 1000"));
    QVERIFY(score);
    QCOMPARE(score->object(), &Probe(*window).Score());
    QAccessibleInterface* frame = Accessible(&Probe(*window).Frame());
    QCOMPARE(frame->parent()->object(), window.get());
    QCOMPARE(Accessible(&Probe(*window).Cell(0, 0))->parent()->object(), &Probe(*window).Frame());
  }

  void namesFollowTheGame() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(Probe(*window).Cell(2, 0));
    const std::string score = SceneOf(Probe(*window).CurrentGame()).score;
    QCOMPARE(NameOf(&Probe(*window).Score()), QStringLiteral("Score: ") + QString::fromStdString(score));
    QVERIFY(Accessible(&Probe(*window).Cell(2, 0))->state().selected);
    QVERIFY(!Accessible(&Probe(*window).Cell(3, 0))->state().selected);
    QTest::keyClick(window.get(), Qt::Key_Left);
    QCOMPARE(NameOf(window.get()), QStringLiteral("Left"));
    QVERIFY(Accessible(&Probe(*window).Cell(1, 0))->state().selected);
    Click(Probe(*window).Frame(), {10, 60});
    QCOMPARE(NameOf(&Probe(*window).LevelNumber(kLevelNumbers - 1)),
             QStringLiteral("Level number 5 from the top: 2"));
    const Scene scene = SceneOf(Probe(*window).CurrentGame());
    for (int row = 0; row < kShownRows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        QCOMPARE(Accessible(&Probe(*window).Cell(col, row))->text(QAccessible::Value),
                 QString::fromUtf8(scene.cells[row][col].caption));
      }
    }
  }

  void pressingABottomCellSelectsIt() {
    auto window = ShownWindow();
    QVERIFY(window);
    QAccessibleActionInterface* actions = Accessible(&Probe(*window).Cell(6, 0))->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    Game expected = StartedGame();
    (void)ClickBottomCell(expected, 6);
    QCOMPARE(Probe(*window).CurrentGame(), expected);
    QVERIFY(Accessible(&Probe(*window).Cell(6, 1))->actionInterface()->actionNames().isEmpty());
  }

  void changesAreAnnounced() {
    auto window = ShownWindow();
    QVERIFY(window);
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    LabelView& score = Probe(*window).Score();
    LabelView& cell = Probe(*window).Cell(2, 0);
    Click(cell);
    QCOMPARE(CountOf(&score, QAccessible::NameChanged), 1);
    // Qt's AT-SPI bridge carries the selected state only in selection events.
    QCOMPARE(CountOf(&cell, QAccessible::SelectionAdd), 1);
    QCOMPARE(CountOf(&cell, QAccessible::Focus), 1);
    QCOMPARE(CountOf(&Probe(*window).Cell(3, 0), QAccessible::SelectionAdd), 0);
    for (const LabelPlace place : {LabelPlace{LabelRole::LevelHeading}, LabelPlace{LabelRole::LevelNumber, 0},
                                   LabelPlace{LabelRole::LevelNumber, 4}, CellPlace(0, 1), CellPlace(7, 4),
                                   LabelPlace{LabelRole::Title}, LabelPlace{LabelRole::WebLink}}) {
      QCOMPARE(CountOf(&Probe(*window).Label(place), QAccessible::NameChanged), 0);
      QCOMPARE(CountOf(&Probe(*window).Label(place), QAccessible::Focus), 0);
    }

    Announcements().clear();
    QTest::keyClick(window.get(), Qt::Key_Left);
    LabelView& entered = Probe(*window).Cell(1, 0);
    QCOMPARE(CountOf(window.get(), QAccessible::NameChanged), 1);
    QCOMPARE(CountOf(&cell, QAccessible::SelectionRemove), 1);
    QCOMPARE(CountOf(&entered, QAccessible::SelectionAdd), 1);
    QCOMPARE(CountOf(&entered, QAccessible::Focus), 1);
    QCOMPARE(CountOf(&cell, QAccessible::Focus), 0);

    Announcements().clear();
    const Scene before = SceneOf(Probe(*window).CurrentGame());
    Click(Probe(*window).Frame(), {10, 60});
    const Scene after = SceneOf(Probe(*window).CurrentGame());
    for (int row = 0; row < kShownRows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        const bool captionChanged = after.cells[row][col].caption != before.cells[row][col].caption;
        QCOMPARE(CountOf(&Probe(*window).Cell(col, row), QAccessible::NameChanged), captionChanged ? 1 : 0);
      }
    }
    QCOMPARE(CountOf(&Probe(*window).Score(), QAccessible::NameChanged), after.score != before.score ? 1 : 0);
    for (int level = 0; level < kLevelNumbers; ++level) {
      QCOMPARE(CountOf(&Probe(*window).LevelNumber(level), QAccessible::NameChanged), 1);
    }
    for (int col = 0; col < kColumns; ++col) {
      const bool nextChanged = after.cells[1][col].caption != before.cells[1][col].caption;
      QCOMPARE(CountOf(&Probe(*window).Cell(col, 0), QAccessible::DescriptionChanged), nextChanged ? 1 : 0);
    }
    QCOMPARE(CountOf(&Probe(*window).LevelNumber(kLevelNumbers - 1), QAccessible::NameChanged), 1);
    // The cursor stays; the scroll moves no focus.
    QCOMPARE(std::count_if(Announcements().begin(), Announcements().end(),
                           [](const Announcement& a) { return a.type == QAccessible::Focus; }),
             0);
  }

  void frameCaptionChangeIsAnnounced() {
    Game game = StartedGame();
    (void)ClickBottomCell(game, 0);
    game.score = 4500;
    auto window = ShownWindow(GameWithCell(0, 1, kPlusOneCode, game));
    QVERIFY(window);
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    Click(Probe(*window).Frame(), {10, 60});
    QCOMPARE(NameOf(&Probe(*window).Frame()), QStringLiteral("OK"));
    QCOMPARE(CountOf(&Probe(*window).Frame(), QAccessible::NameChanged), 1);
  }

  // A tick tells nothing but the pace in the title: the tick bar, and its
  // segments, stay quiet until asked.
  void ticksLeaveTheTickBarQuiet() {
    Game game = StartedGame();
    (void)ClickBottomCell(game, 0);
    auto window = ShownWindow(game);
    QVERIFY(window);
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    QSignalSpy ticks(&Probe(*window).Clock(), &GameClock::ticked);
    QVERIFY(ticks.wait(3000));
    QAccessibleInterface* bar = TickBar(*window);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("6"));
    const QAccessible::Id barId = QAccessible::uniqueId(bar);
    QCOMPARE(std::count_if(Announcements().begin(), Announcements().end(),
                           [&](const Announcement& a) { return a.id == barId; }),
             0);
    const QObject* segments = &Probe(*window).TickBar();
    QCOMPARE(std::count_if(Announcements().begin(), Announcements().end(),
                           [&](const Announcement& a) { return a.object == segments; }),
             0);
    QCOMPARE(CountOf(window.get(), QAccessible::NameChanged), 1);  // the title shows the pace
    QVERIFY(NoticesShown(*window).isEmpty());
  }

  // The outcomes are told by a notification of the score's status bar,
  // which is never seen.
  void outcomesAreToldByTheScoresNotification() {
    MainWindow window;
    QAccessibleInterface* notice = Notice(window);
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QVERIFY(notice->state().invisible);
    QCOMPARE(notice->parent()->object(), &Probe(window).Score());
    QCOMPARE(notice->parent()->indexOfChild(notice), 0);
    QCOMPARE(Accessible(&Probe(window).Score())->childCount(), 1);
  }

  // A scroll by a click on the frame tells the caption now under the cursor
  // and the score, once.
  void aFrameClickTellsTheOutcome() {
    auto window = ShownWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    Click(Probe(*window).Frame(), {10, 60});
    QCOMPARE(NoticesShown(*window), QStringList{Outcome(*window)});
  }

  // A move and a click elsewhere tell nothing more than the focus they
  // move; a click that leaves the focus where it is tells the outcome, and
  // so does the clock's scroll.
  void stillClicksAndClockScrollsTellTheOutcome() {
    auto window = ShownWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    Click(Probe(*window).Cell(3, 0));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QVERIFY(NoticesShown(*window).isEmpty());
    Click(Probe(*window).Cell(2, 0));
    QCOMPARE(SceneOf(Probe(*window).CurrentGame()).cursorColumn, 2);
    QCOMPARE(NoticesShown(*window), QStringList{Outcome(*window)});

    Announcements().clear();
    const QString level = BottomLevelNumber(*window);
    QVERIFY(QTest::qWaitFor([&] { return BottomLevelNumber(*window) != level; }, 10000));
    QCOMPARE(NoticesShown(*window), QStringList{Outcome(*window)});
  }

  void aGameBehindAnotherWindowTellsNothing() {
    auto window = ShownWindow();
    QVERIFY(window);
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Announcements().clear();
    Click(Probe(*window).Frame(), {10, 60});
    Click(Probe(*window).Cell(0, 0));
    QCOMPARE(CountOf(&Probe(*window).LevelNumber(kLevelNumbers - 1), QAccessible::NameChanged), 1);
    QVERIFY(NoticesShown(*window).isEmpty());
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::AccessibilityTest)
#include "accessibility_test.moc"
