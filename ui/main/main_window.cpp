#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "caption_glyphs.h"
#include "frame_view.h"
#include "key_state_feeder.h"
#include "label_view.h"
#include "main_window_layout.h"
#include "picture_view.h"
#include "system_colours.h"
#include "tick_bar_view.h"
#include "ui/common/on_screen.h"
#include "ui/common/program_icon.h"
#include "ui/common/window_fonts.h"
#include "ui/main/accessibility/screen_reader_announcer.h"
#include "ui/main/accessibility/window_accessibility.h"

namespace tavrilo {

MainWindow::MainWindow(QWidget* parent) : MainWindow(StartedGame(), parent) {}

MainWindow::MainWindow(Game startedGame, QWidget* parent)
    : QWidget(parent), game_(std::move(startedGame)), clock_(new GameClock(this)) {
  const MainWindowLook& look = MainWindowDesign();
  setGeometry(PlaceOnScreen(look.clientArea));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  BuildControls();
  ConnectEvents();
  ShowScene(EventKind::Load);
}

// The filter goes before the children do: no key reaches a game half gone.
MainWindow::~MainWindow() { delete keyStateFeeder_; }

void MainWindow::BuildControls() {
  const MainWindowLook& look = MainWindowDesign();
  frame_ = new FrameView(look, this);
  image_ = new PictureView(artwork_.logo, look.imageGeometry, this);
  AccessibleWindowParts accessibleParts;
  std::vector<LabelLook> tickSegments;
  for (const LabelLook& labelLook : MainWindowLabelLooks()) {
    if (labelLook.place.role == LabelRole::TickSegment) tickSegments.push_back(labelLook);
  }
  for (const LabelLook& labelLook : MainWindowLabelLooks()) {
    // One widget stands for all seven segments, in the first one's place.
    if (labelLook.place.role == LabelRole::TickSegment) {
      if (labelLook.place.index == 0) tickBar_ = new TickBarView(tickSegments, frame_);
      continue;
    }
    QWidget* parent = labelLook.parent == LabelParent::Frame ? static_cast<QWidget*>(frame_) : this;
    auto* label = new LabelView(labelLook, parent);
    label->Show(labelLook.caption, labelLook.backColour, labelLook.foreColour);
    accessibleParts.labels.push_back(label);
    const int index = labelLook.place.index;
    switch (labelLook.place.role) {
      case LabelRole::Cell:
        cells_[index / kColumns][index % kColumns] = label;
        break;
      case LabelRole::LevelNumber:
        levelNumbers_[index] = label;
        break;
      case LabelRole::Score:
        score_ = label;
        break;
      case LabelRole::WebLink:
        webLink_ = label;
        break;
      case LabelRole::LevelHeading:
      case LabelRole::Title:
      case LabelRole::TickSegment:
        break;
    }
  }
  announcer_ = new ScreenReaderAnnouncer(this, score_, cells_);
  accessibleParts.window = this;
  accessibleParts.frame = frame_;
  accessibleParts.tickBar = tickBar_;
  accessibleParts.score = score_;
  accessibleParts.cells = cells_;
  accessibleParts.announcer = announcer_;
  accessibility_ = std::make_unique<WindowAccessibility>(std::move(accessibleParts));
}

void MainWindow::ConnectEvents() {
  for (int col = 0; col < kColumns; ++col) {
    connect(cells_[0][col], &LabelView::clicked, this,
            [this, col] { Handle([this, col] { return ClickBottomCell(game_, col); }, EventKind::Click); });
  }
  connect(frame_, &FrameView::clicked, this,
          [this] { Handle([this] { return ClickBoardFrame(game_); }, EventKind::Click); });
  connect(webLink_, &LabelView::clicked, this, &MainWindow::webLinkClicked);
  connect(clock_, &GameClock::ticked, this,
          [this] { Handle([this] { return Tick(game_); }, EventKind::Tick); });

  keyStateFeeder_ = new KeyStateFeeder(*this, this);
  connect(keyStateFeeder_, &KeyStateFeeder::keyPressed, this, [this](int key) { PressKey(game_, key); });
  connect(keyStateFeeder_, &KeyStateFeeder::keyReleased, this, [this](int key) { ReleaseKey(game_, key); });
  connect(keyStateFeeder_, &KeyStateFeeder::allKeysReleased, this, [this] { ReleaseAllKeys(game_); });
  QCoreApplication::instance()->installEventFilter(keyStateFeeder_);
}

// The cursor's cell holds the focus but takes no keys, so every key comes on
// to the window itself.
void MainWindow::keyPressEvent(QKeyEvent*) {
  Handle([this] { return KeyDown(game_); }, EventKind::Key);
}

// The game is played from the keyboard: the window takes it when it opens.
void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) activateWindow();
}

// Nothing opens the window again, so its game ends with it: the clock stops
// for good, and no "End" can come later to close the web window under the
// user.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  gameClosed_ = true;
  clock_->Follow(game_.paceMs, false);
  QCoreApplication::instance()->removeEventFilter(keyStateFeeder_);
  emit closed();
}

void MainWindow::Handle(const std::function<Outcome()>& event, EventKind kind) {
  if (gameClosed_) return;
  ShowOutcome(event(), kind);
}

void MainWindow::ShowOutcome(Outcome outcome, EventKind kind) {
  if (outcome == Outcome::ProgramEnded) {
    clock_->Follow(game_.paceMs, false);
    hide();
    emit programEnded();
    return;
  }
  ShowScene(kind);
}

// The clock first: the next tick is scheduled from when this one was due,
// and nothing the view costs comes in between. Then the tick bar, which
// shows the tick on the screen before the rest is painted; it is read when
// asked, its segments going tell nothing. A screen reader speaks the cell
// the focus enters; a scroll, or a click that leaves the focus where it was,
// tells what it did. Both go before the changes of the labels, which a
// screen reader takes a while to go through.
void MainWindow::ShowScene(EventKind kind) {
  clock_->Follow(game_.paceMs, game_.clockRunning);
  const Scene scene = SceneOf(game_);
  tickBar_->ShowSegments(scene.tickSegments);
  // Every scroll moves the level numbers up by one.
  bool scrolled = false;
  for (int fromTop = 0; fromTop < kLevelNumbers; ++fromTop)
    scrolled = ShowCaption(levelNumbers_[fromTop], scene.levels[fromTop]) || scrolled;
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const CellLook& look = scene.cells[row][col];
      ShowLabel(cells_[row][col], look.caption, look.backColour, look.foreColour, true);
    }
  }
  ShowCaption(score_, scene.score);
  const bool focusMoved = FocusCursorCell(scene.cursorColumn);
  if (scrolled || (kind == EventKind::Click && !focusMoved))
    announcer_->OutcomeShown(*cells_[0][scene.cursorColumn]);
  TellLabelChanges();
  if (frame_->ShowCaption(scene.frameCaption)) announcer_->CaptionChanged(frame_);
  ShowTitle(scene.title);
}

// The label keeps its designed colours.
bool MainWindow::ShowCaption(LabelView* label, std::string_view caption) {
  const LabelShows& shown = label->shown();
  return ShowLabel(label, caption, shown.backColour, shown.foreColour, shown.visible);
}

bool MainWindow::ShowLabel(LabelView* label, std::string_view caption, Colour backColour, Colour foreColour,
                           bool visible) {
  const LabelView::Changes changes = label->Show(caption, backColour, foreColour, visible);
  if (changes.caption) captionsChanged_.push_back(label);
  if (changes.highlight) highlightsChanged_.push_back(label);
  return changes.caption;
}

void MainWindow::TellLabelChanges() {
  for (LabelView* label : captionsChanged_) announcer_->CaptionChanged(label);
  for (LabelView* label : highlightsChanged_) announcer_->HighlightChanged(label);
  captionsChanged_.clear();
  highlightsChanged_.clear();
}

// A screen reader follows the focus: it stays on the bottom cell under the
// cursor.
bool MainWindow::FocusCursorCell(int column) {
  LabelView* cell = cells_[0][column];
  if (focusWidget() == cell) return false;
  cell->setFocus(Qt::OtherFocusReason);
  return true;
}

// The score and the level numbers show digits that the first screen may
// not have; they are drawn once when nothing waits, after the first frame.
void MainWindow::PrepareNumeralsAfterTheFirstFrame() {
  if (numeralsPrepared_) return;
  numeralsPrepared_ = true;
  QTimer::singleShot(0, this, [] {
    const QString numerals = QStringLiteral("0123456789-");
    CaptionGlyphs::Prepare(numerals, WindowFont());
    CaptionGlyphs::Prepare(numerals, LevelFont());
  });
}

void MainWindow::ShowTitle(const std::string& caption) {
  if (caption == shownTitle_) return;
  shownTitle_ = caption;
  setWindowTitle(QString::fromStdString(caption));
  announcer_->CaptionChanged(this);
}

// The picture at its own size in the top-left corner; the button face shows
// wherever the window has been made larger.
void MainWindow::paintEvent(QPaintEvent*) {
  PrepareNumeralsAfterTheFirstFrame();
  QPainter painter(this);
  const QPixmap& background = artwork_.background.ForDevicePixelRatio(painter.device()->devicePixelRatio());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(0, 0, background);

  const QSize pictureSize = artwork_.background.size();
  const QColor backColour = ResolveColour(kButtonFaceColour);
  if (width() > pictureSize.width()) {
    painter.fillRect(QRect(pictureSize.width(), 0, width() - pictureSize.width(), height()), backColour);
  }
  if (height() > pictureSize.height()) {
    painter.fillRect(QRect(0, pictureSize.height(), pictureSize.width(), height() - pictureSize.height()),
                     backColour);
  }
}

}  // namespace tavrilo
