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
};

std::vector<Announcement>& Announcements() {
  static std::vector<Announcement> announcements;
  return announcements;
}

void Record(QAccessibleEvent* event) {
  Announcement announcement{event->object(), event->uniqueId(), event->type(), {}};
  if (event->type() == QAccessible::ValueChanged) {
    announcement.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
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
  QAccessibleInterface* frame = Accessible(&window.frame());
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
    LabelView& cell = window.label(CellLabelNumber(col, row));
    const QString caption = QString::fromStdString(window.game().controls.Label[cell.number()].caption);
    QAccessibleInterface* accessible = Accessible(&cell);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), place + QStringLiteral(": ") + caption);
    QCOMPARE(accessible->text(QAccessible::Value), caption);
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    QCOMPARE(accessible->state().selectable, row == 0);
    QCOMPARE(accessible->state().focusable, row == 0);
  }

  // A bottom cell tells what the next scroll brings onto it.
  void bottomCellsDescribeTheCellAbove() {
    MainWindow window(GameWithCell(3, 1, kEndCode));
    QCOMPARE(Accessible(&window.label(CellLabelNumber(3, 0)))->text(QAccessible::Description),
             QStringLiteral("next: End"));
    const QString above = QString::fromStdString(window.game().controls.Label[CellLabelNumber(0, 1)].caption);
    QCOMPARE(Accessible(&window.label(CellLabelNumber(0, 0)))->text(QAccessible::Description),
             QStringLiteral("next: ") + above);
  }

  void statusLabelsSayWhatTheyShow() {
    MainWindow window;
    QCOMPARE(NameOf(&window), QStringLiteral("Tavrilo"));
    QCOMPARE(Accessible(&window)->role(), QAccessible::Window);
    QCOMPARE(NameOf(&window.label(kScoreLabel)), QStringLiteral("Score: 1000"));
    QCOMPARE(NameOf(&window.label(kTitleLabel)), QStringLiteral("Quennox"));
    QCOMPARE(NameOf(&window.label(kLevelHeadingLabel)), QStringLiteral("Level"));
    QCOMPARE(NameOf(&window.label(kTopLevelLabel)), QStringLiteral("Level number 1 from the top: 5"));
    QCOMPARE(NameOf(&window.label(kBottomLevelLabel)), QStringLiteral("Level number 5 from the top: 1"));
    QCOMPARE(Accessible(&window.label(kBottomLevelLabel))->text(QAccessible::Value), QStringLiteral("1"));
    QCOMPARE(NameOf(&window.frame()), QStringLiteral("Morvantel"));
    QCOMPARE(Accessible(&window.frame())->role(), QAccessible::Grouping);
    QAccessibleInterface* web = Accessible(&window.label(kWebLinkLabel));
    QCOMPARE(web->role(), QAccessible::Link);
    QCOMPARE(web->text(QAccessible::Name), QStringLiteral("WEB"));
  }

  void styleBufferAndTickSegmentsAreNotInTheTree() {
    auto window = ShownWindow();
    QVERIFY(window);
    QAccessibleInterface* root = Accessible(window.get());
    QVERIFY(!IsInTree(root, &window->tickBar()));
    QVERIFY(!IsInTree(root, &window->label(kStyleBufferLabel)));
    QVERIFY(!Accessible(&window->label(kStyleBufferLabel))->isValid());
    QVERIFY(IsInTree(root, &window->label(kScoreLabel)));
    QVERIFY(!FindByName(root, QStringLiteral("Style buffer")));
  }

  void tickBarIsOneProgressBar() {
    Game game = StartedGame();
    (void)BottomCellClick(game, 0);
    auto window = ShownWindow(game);
    QVERIFY(window);
    QAccessibleInterface* bar = TickBar(*window);
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Tick bar"));
    QCOMPARE(bar->parent()->object(), &window->frame());
    QCOMPARE(bar->parent()->indexOfChild(bar) >= 0, true);
    QAccessibleValueInterface* value = bar->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->maximumValue().toInt(), 7);
    QCOMPARE(value->currentValue().toInt(), 7);
    const TickBarView& tickBar = window->tickBar();
    const QRect first = tickBar.segmentGeometry(TickSegmentIndex(kFirstTickBarLabel));
    const QRect last = tickBar.segmentGeometry(TickSegmentIndex(kLastTickBarLabel));
    QCOMPARE(bar->rect().topLeft(), window->frame().mapToGlobal(first.topLeft()));
    QCOMPARE(bar->rect().right(), window->frame().mapToGlobal(last.topLeft()).x() + last.width() - 1);
    QSignalSpy ticks(&window->clock(), &GameClock::ticked);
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
    QCOMPARE(QApplication::focusWidget(), &window->label(CellLabelNumber(0, 0)));
    QAccessibleInterface* focused = FocusedCell(*window);
    QVERIFY(focused);
    QCOMPARE(focused->object(), &window->label(CellLabelNumber(0, 0)));

    Click(window->label(CellLabelNumber(2, 0)));
    QCOMPARE(FocusedCell(*window)->object(), &window->label(CellLabelNumber(2, 0)));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QCOMPARE(FocusedCell(*window)->object(), &window->label(CellLabelNumber(1, 0)));
    // A later click moves the cursor, not the highlight: the focus follows
    // the cursor.
    Click(window->label(CellLabelNumber(5, 0)));
    QCOMPARE(FocusedCell(*window)->object(), &window->label(CellLabelNumber(5, 0)));
    QVERIFY(!Accessible(&window->label(CellLabelNumber(5, 0)))->state().selected);
    QVERIFY(Accessible(&window->label(CellLabelNumber(1, 0)))->state().selected);
    Click(window->frame(), {10, 60});
    QCOMPARE(FocusedCell(*window)->object(), &window->label(CellLabelNumber(5, 0)));
    QVERIFY(Accessible(&window->label(CellLabelNumber(5, 0)))->state().selected);
  }

  // Keys given to the focused cell still come to the game, Tab among them:
  // the focus never leaves the cursor's cell.
  void keysReachTheGameThroughTheFocusedCell() {
    auto window = ShownWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Click(window->label(CellLabelNumber(2, 0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(window->game().state.CursorCol, 3);
    QCOMPARE(QApplication::focusWidget(), &window->label(CellLabelNumber(3, 0)));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(window->game().state.CursorCol, 1);
    QCOMPARE(QApplication::focusWidget(), &window->label(CellLabelNumber(1, 0)));
  }

  // The focus moving repaints nothing: the highlight is what shows.
  void focusChangesRepaintNoCell() {
    PaintCounter counter;
    auto window = ShownWindow(StartedGame(), &counter);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    LabelView& start = window->label(CellLabelNumber(0, 0));
    LabelView& other = window->label(CellLabelNumber(4, 0));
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
    QCOMPARE(score->object(), &window->label(kScoreLabel));
    QAccessibleInterface* frame = Accessible(&window->frame());
    QCOMPARE(frame->parent()->object(), window.get());
    QCOMPARE(Accessible(&window->label(CellLabelNumber(0, 0)))->parent()->object(), &window->frame());
  }

  void namesFollowTheGame() {
    auto window = ShownWindow();
    QVERIFY(window);
    Click(window->label(CellLabelNumber(2, 0)));
    const std::string score = window->game().controls.Label[kScoreLabel].caption;
    QCOMPARE(NameOf(&window->label(kScoreLabel)), QStringLiteral("Score: ") + QString::fromStdString(score));
    QVERIFY(Accessible(&window->label(CellLabelNumber(2, 0)))->state().selected);
    QVERIFY(!Accessible(&window->label(CellLabelNumber(3, 0)))->state().selected);
    QTest::keyClick(window.get(), Qt::Key_Left);
    QCOMPARE(NameOf(window.get()), QStringLiteral("Left"));
    QVERIFY(Accessible(&window->label(CellLabelNumber(1, 0)))->state().selected);
    Click(window->frame(), {10, 60});
    QCOMPARE(NameOf(&window->label(kBottomLevelLabel)), QStringLiteral("Level number 5 from the top: 2"));
    for (int n = kFirstCellLabel; n < kFirstCellLabel + 40; ++n) {
      QCOMPARE(Accessible(&window->label(n))->text(QAccessible::Value),
               QString::fromStdString(window->game().controls.Label[n].caption));
    }
  }

  void pressingABottomCellSelectsIt() {
    auto window = ShownWindow();
    QVERIFY(window);
    QAccessibleActionInterface* actions =
        Accessible(&window->label(CellLabelNumber(6, 0)))->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    Game expected = StartedGame();
    (void)BottomCellClick(expected, 6);
    QCOMPARE(window->game(), expected);
    QVERIFY(Accessible(&window->label(CellLabelNumber(6, 1)))->actionInterface()->actionNames().isEmpty());
  }

  void changesAreAnnounced() {
    auto window = ShownWindow();
    QVERIFY(window);
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    LabelView& score = window->label(kScoreLabel);
    LabelView& cell = window->label(CellLabelNumber(2, 0));
    Click(cell);
    QCOMPARE(CountOf(&score, QAccessible::NameChanged), 1);
    // Qt's AT-SPI bridge carries the selected state only in selection events.
    QCOMPARE(CountOf(&cell, QAccessible::SelectionAdd), 1);
    QCOMPARE(CountOf(&cell, QAccessible::Focus), 1);
    QCOMPARE(CountOf(&window->label(CellLabelNumber(3, 0)), QAccessible::SelectionAdd), 0);
    for (int n : {1, 2, 6, 15, 46, 47, 57}) {
      QCOMPARE(CountOf(&window->label(n), QAccessible::NameChanged), 0);
      QCOMPARE(CountOf(&window->label(n), QAccessible::Focus), 0);
    }

    Announcements().clear();
    QTest::keyClick(window.get(), Qt::Key_Left);
    LabelView& entered = window->label(CellLabelNumber(1, 0));
    QCOMPARE(CountOf(window.get(), QAccessible::NameChanged), 1);
    QCOMPARE(CountOf(&cell, QAccessible::SelectionRemove), 1);
    QCOMPARE(CountOf(&entered, QAccessible::SelectionAdd), 1);
    QCOMPARE(CountOf(&entered, QAccessible::Focus), 1);
    QCOMPARE(CountOf(&cell, QAccessible::Focus), 0);

    Announcements().clear();
    const Form1Controls before = window->game().controls;
    Click(window->frame(), {10, 60});
    const Form1Controls& after = window->game().controls;
    for (int n = 1; n <= kHighestLabelNumber; ++n) {
      if (IsTickSegment(n)) continue;  // no captions
      const bool captionChanged = after.Label[n].caption != before.Label[n].caption;
      const bool told = captionChanged && n != kStyleBufferLabel;
      QCOMPARE(CountOf(&window->label(n), QAccessible::NameChanged), told ? 1 : 0);
    }
    for (int col = 0; col < kShownColumns; ++col) {
      const int above = CellLabelNumber(col, 1);
      const bool nextChanged = after.Label[above].caption != before.Label[above].caption;
      QCOMPARE(CountOf(&window->label(CellLabelNumber(col, 0)), QAccessible::DescriptionChanged),
               nextChanged ? 1 : 0);
    }
    QCOMPARE(CountOf(&window->label(kBottomLevelLabel), QAccessible::NameChanged), 1);
    // The cursor stays; the scroll moves no focus.
    QCOMPARE(std::count_if(Announcements().begin(), Announcements().end(),
                           [](const Announcement& a) { return a.type == QAccessible::Focus; }),
             0);
  }

  void frameCaptionChangeIsAnnounced() {
    Game game = StartedGame();
    (void)BottomCellClick(game, 0);
    game.controls.Label[kScoreLabel].caption = "4500";
    auto window = ShownWindow(GameWithCell(0, 1, kPlusOneCode, game));
    QVERIFY(window);
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    Click(window->frame(), {10, 60});
    QCOMPARE(NameOf(&window->frame()), QStringLiteral("OK"));
    QCOMPARE(CountOf(&window->frame(), QAccessible::NameChanged), 1);
  }

  // A tick is told once, by the tick bar; its segments tell nothing.
  void tickIsAnnouncedByTheTickBar() {
    Game game = StartedGame();
    (void)BottomCellClick(game, 0);
    auto window = ShownWindow(game);
    QVERIFY(window);
    if (!AnnouncementsCanBeHeard()) QSKIP("no accessibility bus; run_with_accessibility_bus.sh provides one");
    Announcements().clear();
    QSignalSpy ticks(&window->clock(), &GameClock::ticked);
    QVERIFY(ticks.wait(3000));
    QAccessibleInterface* bar = TickBar(*window);
    const QAccessible::Id barId = QAccessible::uniqueId(bar);
    int barValues = 0;
    for (const Announcement& a : Announcements()) {
      if (a.id == barId && a.type == QAccessible::ValueChanged) {
        ++barValues;
        QCOMPARE(a.value, QStringLiteral("6"));
      }
    }
    QCOMPARE(barValues, 1);
    for (const QObject* quiet : {static_cast<const QObject*>(&window->tickBar()),
                                 static_cast<const QObject*>(&window->label(kStyleBufferLabel))}) {
      QCOMPARE(std::count_if(Announcements().begin(), Announcements().end(),
                             [&](const Announcement& a) { return a.object == quiet; }),
               0);
    }
    QCOMPARE(CountOf(window.get(), QAccessible::NameChanged), 1);  // the title shows the pace
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::AccessibilityTest)
#include "accessibility_test.moc"
