#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "caption_glyphs.h"
#include "form1_accessibility.h"
#include "form1_layout.h"
#include "frame_view.h"
#include "key_state_feeder.h"
#include "label_view.h"
#include "picture_view.h"
#include "system_colours.h"
#include "tick_bar_view.h"
#include "ui/common/program_icon.h"
#include "ui/common/window_fonts.h"

namespace tavrilo {

MainWindow::MainWindow(QWidget* parent) : MainWindow(StartedGame(), parent) {}

MainWindow::MainWindow(Game startedGame, QWidget* parent) : QWidget(parent), game_(std::move(startedGame)) {
  const Form1Look& look = Form1WindowLook();
  setGeometry(look.clientArea);
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallForm1Accessibility();
  BuildControls();
  ConnectEvents();
  ShowModel();
}

// The filter goes before the children do: no key reaches a game half gone.
MainWindow::~MainWindow() { delete keyStateFeeder_; }

void MainWindow::BuildControls() {
  const Form1Look& look = Form1WindowLook();
  frame_ = new FrameView(look, this);
  image_ = new PictureView(artwork_.logo, look.imageGeometry, this);
  const LabelLooks& labelLooks = Form1LabelLooks();
  for (int n = 1; n <= kHighestLabelNumber; ++n) {
    // One widget stands for all seven segments, in the first one's place.
    if (n == kFirstTickBarLabel) tickBar_ = new TickBarView(labelLooks, frame_);
    if (n >= kFirstTickBarLabel && n <= kLastTickBarLabel) continue;
    QWidget* parent = labelLooks[n].parent == LabelParent::Frame1 ? static_cast<QWidget*>(frame_) : this;
    labels_[n] = new LabelView(n, labelLooks[n], parent);
  }
}

void MainWindow::ConnectEvents() {
  for (int col = 0; col < kShownColumns; ++col) {
    connect(labels_[CellLabelNumber(col, 0)], &LabelView::clicked, this,
            [this, col] { Handle([this, col] { return BottomCellClick(game_, col); }); });
  }
  connect(frame_, &FrameView::clicked, this, [this] { Handle([this] { return Frame1Click(game_); }); });
  connect(labels_[kWebLinkLabel], &LabelView::clicked, this, &MainWindow::webLinkClicked);
  connect(&clock_, &GameClock::ticked, this, [this] { Handle([this] { return Timer1Tick(game_); }); });

  keyStateFeeder_ = new KeyStateFeeder(*this, this);
  connect(keyStateFeeder_, &KeyStateFeeder::keyPressed, this, [this](int key) { PressKey(game_, key); });
  connect(keyStateFeeder_, &KeyStateFeeder::keyReleased, this, [this](int key) { ReleaseKey(game_, key); });
  connect(keyStateFeeder_, &KeyStateFeeder::allKeysReleased, this, [this] { ReleaseAllKeys(game_); });
  QCoreApplication::instance()->installEventFilter(keyStateFeeder_);
}

// The cursor's cell holds the focus but takes no keys, so every key comes on
// to the window itself.
void MainWindow::keyPressEvent(QKeyEvent*) {
  Handle([this] { return Form1KeyDown(game_); });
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
  clock_.UpdateFrom({game_.controls.Timer1.interval, false});
  QCoreApplication::instance()->removeEventFilter(keyStateFeeder_);
  emit closed();
}

void MainWindow::Handle(const std::function<Outcome()>& event) {
  if (gameClosed_) return;
  ShowOutcome(event());
}

void MainWindow::ShowOutcome(Outcome outcome) {
  if (outcome == Outcome::ProgramEnded) {
    clock_.UpdateFrom({game_.controls.Timer1.interval, false});
    hide();
    emit programEnded();
    return;
  }
  ShowModel();
}

// The clock first: the next tick is scheduled from when this one was due,
// and nothing the view costs comes in between. Then the tick bar, which
// shows the tick on the screen before the rest is painted.
void MainWindow::ShowModel() {
  const Form1Controls& controls = game_.controls;
  clock_.UpdateFrom(controls.Timer1);
  if (tickBar_->UpdateFrom(controls)) NotifyTickBarChanged(frame_);
  for (int n = 1; n <= kHighestLabelNumber; ++n) {
    if (!labels_[n]) continue;
    const LabelView::Changes changes = labels_[n]->UpdateFrom(controls.Label[n]);
    if (changes.caption) NotifyCaptionChanged(labels_[n]);
    if (changes.highlight) NotifyHighlightChanged(labels_[n]);
  }
  FocusCursorCell();
  if (frame_->ShowCaption(controls.Frame1.caption)) NotifyCaptionChanged(frame_);
  ShowTitle(controls.Form1.caption);
}

// A screen reader follows the focus: it stays on the bottom cell under the
// cursor, which is column 0 until the first selection.
void MainWindow::FocusCursorCell() {
  const int column = game_.state.CursorCol;
  LabelView* cell = labels_[CellLabelNumber(column >= 0 && column < kShownColumns ? column : 0, 0)];
  if (focusWidget() != cell) cell->setFocus(Qt::OtherFocusReason);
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
  NotifyCaptionChanged(this);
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
