#include "main_window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "frame_view.h"
#include "game/game_state.h"
#include "game/scene.h"
#include "label_view.h"
#include "tick_bar_view.h"

namespace tavrilo {

namespace {

const QString kPlaceSeparator = QStringLiteral(": ");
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
  return QStringLiteral("next: ") + above->caption();
}

QString Description(const LabelView& label) {
  const LabelPlace place = label.place();
  if (IsBottomCell(place)) return NextDescription(label);
  if (IsCell(place)) return QStringLiteral("Rows count from the bottom row, where the cursor moves.");
  if (place.role == LabelRole::WebLink) return QStringLiteral("Opens the web window.");
  return {};
}

class LabelAccessible final : public QAccessibleWidget {
 public:
  explicit LabelAccessible(LabelView* label)
      : QAccessibleWidget(
            label, label->place().role == LabelRole::WebLink ? QAccessible::Link : QAccessible::StaticText) {}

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

 private:
  LabelView* label() const { return static_cast<LabelView*>(widget()); }

  QString Name() const {
    const QString place = LabelPlaceName(label()->place());
    if (place.isEmpty()) return label()->caption();
    if (label()->caption().isEmpty()) return place;
    return place + kPlaceSeparator + label()->caption();
  }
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
        return QStringLiteral("Tick bar");
      case QAccessible::Value:
        return QString::number(SegmentsLeft());
      case QAccessible::Description:
        return QStringLiteral(
            "One segment goes at every tick of the clock; the board scrolls when all are gone.");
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

class FrameAccessible final : public QAccessibleWidget {
 public:
  explicit FrameAccessible(FrameView* frame)
      : QAccessibleWidget(frame, QAccessible::Grouping), tickBar_(new TickBarAccessible(frame)) {
    tickBarId_ = QAccessible::registerAccessibleInterface(tickBar_);
  }
  ~FrameAccessible() override { QAccessible::deleteAccessibleInterface(tickBarId_); }

  QAccessibleInterface* tickBar() const { return tickBar_; }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return frame()->caption();
      case QAccessible::Description:
        return QStringLiteral("The board. Click its surface to scroll it at once.");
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
    return new LabelAccessible(static_cast<LabelView*>(object));
  }
  if (className == QLatin1String(FrameView::staticMetaObject.className())) {
    return new FrameAccessible(static_cast<FrameView*>(object));
  }
  return nullptr;
}

void Send(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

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
      return QStringLiteral("Row %1, column %2")
          .arg(place.index / kColumns + 1)
          .arg(place.index % kColumns + 1);
    case LabelRole::LevelNumber:
      return QStringLiteral("Level number %1 from the top").arg(place.index + 1);
    case LabelRole::TickSegment:
      return QStringLiteral("Tick bar segment %1").arg(place.index + 1);
    case LabelRole::Score:
      return QStringLiteral("Score");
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

void NotifyTickBarChanged(FrameView* frame) {
  if (!QAccessible::isActive()) return;
  auto* accessible = dynamic_cast<FrameAccessible*>(QAccessible::queryAccessibleInterface(frame));
  if (!accessible) return;
  QAccessibleInterface* tickBar = accessible->tickBar();
  Send(QAccessibleValueChangeEvent(tickBar, tickBar->valueInterface()->currentValue()));
}

}  // namespace tavrilo
