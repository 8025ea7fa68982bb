#include "main_window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "frame_view.h"
#include "game/game_fields.h"
#include "game/scene.h"
#include "label_view.h"
#include "screen_reader_words.h"
#include "speech_pacer.h"
#include "tick_bar_view.h"

namespace tavrilo {

namespace {

namespace words = screen_reader_words;

bool IsCell(LabelPlace place) { return place.role == LabelRole::Cell; }
bool IsBottomCell(LabelPlace place) { return IsCell(place) && place.index < kColumns; }
bool IsSecondRowCell(LabelPlace place) { return IsCell(place) && place.index / kColumns == 1; }
bool IsTickSegment(LabelPlace place) { return place.role == LabelRole::TickSegment; }
bool IsClickable(LabelPlace place) { return IsBottomCell(place) || place.role == LabelRole::WebLink; }

// The seven segments speak as one tick bar: none is part of what a screen
// reader reads, nor tells anything.
bool IsKeptOutOfTree(LabelPlace place) { return IsTickSegment(place); }

// The main window's class, the one top-level window this program describes.
const QLatin1String kMainWindowClass("tavrilo::MainWindow");

void Send(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

// The label at the given place in the same window as control.
LabelView* LabelBeside(const QWidget* control, LabelPlace place) {
  if (!control) return nullptr;
  for (LabelView* label : control->window()->findChildren<LabelView*>()) {
    if (label->place() == place) return label;
  }
  return nullptr;
}

// What the next scroll brings down onto a bottom cell.
QString NextDescription(const LabelView& bottomCell) {
  const LabelPlace place = bottomCell.place();
  const LabelView* above = LabelBeside(&bottomCell, {LabelRole::Cell, place.index + kColumns});
  if (!above) return {};
  return words::NextCell(above->caption());
}

QString Description(const LabelView& label) {
  const LabelPlace place = label.place();
  if (IsBottomCell(place)) return NextDescription(label);
  if (IsCell(place)) return words::UpperCellHelp();
  if (place.role == LabelRole::WebLink) return words::WebLinkHelp();
  return {};
}

// Screen readers speak a button's description with its name, and read a
// status bar on demand; a plain label's description they drop.
QAccessible::Role AccessibleRole(LabelPlace place) {
  if (place.role == LabelRole::WebLink) return QAccessible::Link;
  if (IsBottomCell(place)) return QAccessible::Button;
  if (place.role == LabelRole::Score) return QAccessible::StatusBar;
  return QAccessible::StaticText;
}

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(LabelView* label) : QAccessibleWidget(label, AccessibleRole(label->place())) {}

  // Qt drops every event of an object that is not valid.
  bool isValid() const override { return QAccessibleWidget::isValid() && !IsKeptOutOfTree(label()->place()); }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return Name();
      case QAccessible::Value:
        return label()->caption();
      case QAccessible::Description:
        return Description(*label());
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (IsBottomCell(label()->place())) {
      // The cursor's cell holds the keyboard focus.
      state.focusable = true;
      state.selectable = true;
      state.selected = label()->isHighlighted();
    }
    return state;
  }

  QStringList actionNames() const override {
    if (IsClickable(label()->place())) return {pressAction()};
    return {};
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && IsClickable(label()->place())) emit label()->clicked();
  }

 protected:
  LabelView* label() const { return static_cast<LabelView*>(widget()); }

 private:
  QString Name() const {
    const QString place = LabelPlaceName(label()->place());
    if (place.isEmpty()) return label()->caption();
    if (label()->caption().isEmpty()) return place;
    return words::PlaceAndCaption(place, label()->caption());
  }
};

// What the last scroll or click left behind, told as a notification of the
// score's status bar: a screen reader speaks a notification as it shows,
// wherever the focus is, and queues it behind what it is saying; of a status
// bar's notification it says no role. It is never seen.
class OutcomeNoticeAccessible final : public QAccessibleInterface {
 public:
  explicit OutcomeNoticeAccessible(LabelView* score) : score_(score) {}

  void SetLine(const QString& line) { line_ = line; }

  bool isValid() const override { return score_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return score_ ? score_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(score_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? line_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<LabelView> score_;
  QString line_;
};

SpeechPacer::Time SteadyNow() {
  return std::chrono::duration_cast<SpeechPacer::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

// The score, read as the window's status bar, which tells the outcomes.
class ScoreAccessible final : public LabelAccessible {
 public:
  explicit ScoreAccessible(LabelView* score)
      : LabelAccessible(score), notice_(new OutcomeNoticeAccessible(score)) {
    noticeId_ = QAccessible::registerAccessibleInterface(notice_);
    waitingLine_.setSingleShot(true);
    // A coarse timer may fire before the line is due.
    waitingLine_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&waitingLine_, &QTimer::timeout, &waitingLine_, [this] { SayWaitingOutcome(); });
  }
  ~ScoreAccessible() override { QAccessible::deleteAccessibleInterface(noticeId_); }

  // Says the outcome now, or once what is being said has been said, unless
  // a newer one comes first. Nothing is said of a game behind another window.
  void TellOutcome(const SpeechPacer::Outcome& outcome) {
    if (!IsHeard()) return;
    if (const std::optional<QString> line = pacer_.Arrive(outcome, SteadyNow())) Say(*line);
    WaitForSpeech();
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override { return index == 0 ? notice_ : nullptr; }
  int indexOfChild(const QAccessibleInterface* child) const override { return child == notice_ ? 0 : -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 private:
  bool IsHeard() const { return widget()->window()->isActiveWindow(); }

  void Say(const QString& line) {
    notice_->SetLine(line);
    Send(QAccessibleEvent(notice_, QAccessible::ObjectShow));
  }

  void WaitForSpeech() {
    const std::optional<SpeechPacer::Time> due = pacer_.dueAt();
    if (!due || waitingLine_.isActive()) return;
    waitingLine_.start(std::max(SpeechPacer::Time{0}, *due - SteadyNow()));
  }

  void SayWaitingOutcome() {
    const std::optional<QString> line = pacer_.Release(SteadyNow());
    if (line && IsHeard() && QAccessible::isActive()) Say(*line);
    WaitForSpeech();
  }

  OutcomeNoticeAccessible* notice_;
  QAccessible::Id noticeId_ = 0;
  SpeechPacer pacer_;
  QTimer waitingLine_;
};

// The seven segments of the tick bar, read as one progress bar whose value
// is the number of segments left before the next scroll.
class TickBarAccessible final : public QAccessibleInterface, public QAccessibleValueInterface {
 public:
  explicit TickBarAccessible(FrameView* frame) : frame_(frame) {}

  bool isValid() const override { return Bar() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return frame_ ? frame_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(frame_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return words::TickBarName();
      case QAccessible::Value:
        return QString::number(SegmentsLeft());
      case QAccessible::Description:
        return words::TickBarHelp();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const TickBarView* bar = Bar();
    if (!bar) return {};
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  }

  QAccessible::Role role() const override { return QAccessible::ProgressBar; }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !frame_ || !frame_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
  }

  QVariant currentValue() const override { return SegmentsLeft(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return kTickSegments; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  const TickBarView* Bar() const { return frame_ ? frame_->findChild<TickBarView*>() : nullptr; }

  int SegmentsLeft() const {
    const TickBarView* bar = Bar();
    return bar ? bar->segmentsShown() : 0;
  }

  QPointer<FrameView> frame_;
};

// A section, not a grouping: a screen reader entering the window speaks a
// grouping's every child, but of a section only its name.
class FrameAccessible final : public QAccessibleWidget {
 public:
  explicit FrameAccessible(FrameView* frame)
      : QAccessibleWidget(frame, QAccessible::Section), tickBar_(new TickBarAccessible(frame)) {
    tickBarId_ = QAccessible::registerAccessibleInterface(tickBar_);
  }
  ~FrameAccessible() override { QAccessible::deleteAccessibleInterface(tickBarId_); }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return frame()->caption();
      case QAccessible::Description:
        return words::BoardHelp();
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> children = Children();
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessibleInterface*> children = Children();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
      if (children[i] == child) return i;
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* child : Children()) {
      if (!child->state().invisible && child->rect().contains(x, y)) return child;
    }
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) emit frame()->clicked();
  }

 private:
  FrameView* frame() const { return static_cast<FrameView*>(widget()); }

  // The frame's labels in their order, the tick bar in its place, without
  // what is kept out of the tree.
  std::vector<QAccessibleInterface*> Children() const {
    std::vector<QAccessibleInterface*> children;
    for (QObject* object : frame()->children()) {
      auto* control = qobject_cast<QWidget*>(object);
      if (!control || control->isWindow()) continue;
      if (qobject_cast<TickBarView*>(control)) {
        children.push_back(tickBar_);
        continue;
      }
      if (auto* label = qobject_cast<LabelView*>(control)) {
        if (IsKeptOutOfTree(label->place())) continue;
      }
      if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(control)) {
        children.push_back(child);
      }
    }
    return children;
  }

  TickBarAccessible* tickBar_;
  QAccessible::Id tickBarId_ = 0;
};

QAccessibleInterface* MainWindowAccessibleFactory(const QString& className, QObject* object) {
  if (className == kMainWindowClass) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (className == QLatin1String(LabelView::staticMetaObject.className())) {
    auto* label = static_cast<LabelView*>(object);
    if (label->place().role == LabelRole::Score) return new ScoreAccessible(label);
    return new LabelAccessible(label);
  }
  if (className == QLatin1String(FrameView::staticMetaObject.className())) {
    return new FrameAccessible(static_cast<FrameView*>(object));
  }
  return nullptr;
}

// The window can take the focus before the connection to the accessibility
// bus is up, and the focus event is then lost: a screen reader would not know
// where the cursor is until it moved. Tell it once the connection is there.
class FocusTeller final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    // Qt's bridge tells observers first and sets itself up after.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
      if (auto* cell = qobject_cast<LabelView*>(QApplication::focusWidget())) {
        Send(QAccessibleEvent(cell, QAccessible::Focus));
      }
    });
  }
};

}  // namespace

void InstallMainWindowAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MainWindowAccessibleFactory);
    // Qt keeps the pointer to the end of the program.
    static FocusTeller focusTeller;
    QAccessible::installActivationObserver(&focusTeller);
    return true;
  }();
  (void)installed;
}

QString LabelPlaceName(LabelPlace place) {
  switch (place.role) {
    case LabelRole::Cell:
      return words::CellPlace(place.index / kColumns + 1, place.index % kColumns + 1);
    case LabelRole::LevelNumber:
      return words::LevelNumberPlace(place.index + 1);
    case LabelRole::TickSegment:
      return words::TickSegmentPlace(place.index + 1);
    case LabelRole::Score:
      return words::ScorePlace();
    case LabelRole::LevelHeading:
    case LabelRole::Title:
    case LabelRole::WebLink:
      return {};
  }
  return {};
}

// A screen reader speaks a name change of the focused object; the caption is
// part of every label's name.
void NotifyCaptionChanged(QWidget* control) {
  if (!QAccessible::isActive()) return;
  Send(QAccessibleEvent(control, QAccessible::NameChanged));
  auto* label = qobject_cast<LabelView*>(control);
  if (!label || !IsSecondRowCell(label->place())) return;
  // The bottom cell below names this one as what comes next.
  if (LabelView* below = LabelBeside(label, {LabelRole::Cell, label->place().index - kColumns})) {
    Send(QAccessibleEvent(below, QAccessible::DescriptionChanged));
  }
}

// Qt's AT-SPI bridge carries a change of the selected state only as a
// selection event; a state-change event for it goes nowhere.
void NotifyHighlightChanged(LabelView* label) {
  if (!QAccessible::isActive()) return;
  Send(QAccessibleEvent(label,
                        label->isHighlighted() ? QAccessible::SelectionAdd : QAccessible::SelectionRemove));
}

void NotifyOutcome(LabelView* cursorCell) {
  if (!QAccessible::isActive()) return;
  LabelView* score = LabelBeside(cursorCell, {LabelRole::Score});
  if (!score) return;
  if (auto* accessible = dynamic_cast<ScoreAccessible*>(QAccessible::queryAccessibleInterface(score))) {
    accessible->TellOutcome({cursorCell->caption(), score->caption()});
  }
}

}  // namespace tavrilo
