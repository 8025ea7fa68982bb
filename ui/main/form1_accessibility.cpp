#include "form1_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "frame_view.h"
#include "game/controls.h"
#include "game/game_state.h"
#include "label_view.h"
#include "main_window.h"

namespace tavrilo {

namespace {

const QString kPlaceSeparator = QStringLiteral(": ");

bool IsCellLabel(int n) { return n >= kFirstCellLabel && n < kFirstCellLabel + kShownColumns * kShownRows; }
bool IsBottomCellLabel(int n) { return n >= kFirstCellLabel && n < kFirstCellLabel + kShownColumns; }
bool IsClickable(int n) { return IsBottomCellLabel(n) || n == kWebLinkLabel; }

QString Description(int n) {
  if (IsBottomCellLabel(n)) return QStringLiteral("Bottom row. Click to put the cursor here.");
  if (IsCellLabel(n)) return QStringLiteral("Rows count from the bottom row, where the cursor moves.");
  if (n == kWebLinkLabel) return QStringLiteral("Opens the web window.");
  if (n >= kFirstTickBarLabel && n <= kLastTickBarLabel) {
    return QStringLiteral(
        "One segment goes at every tick of the clock; the board scrolls when all are gone.");
  }
  return {};
}

class LabelAccessible final : public QAccessibleWidget {
 public:
  explicit LabelAccessible(LabelView* label)
      : QAccessibleWidget(label,
                          label->number() == kWebLinkLabel ? QAccessible::Link : QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return Name();
      case QAccessible::Value:
        return label()->caption();
      case QAccessible::Description:
        return Description(label()->number());
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // The style buffer lies outside its frame: it is never seen.
    if (label()->number() == kStyleBufferLabel) state.invisible = true;
    if (IsBottomCellLabel(label()->number())) {
      state.selectable = true;
      state.selected = label()->isHighlighted();
    }
    return state;
  }

  QStringList actionNames() const override {
    if (IsClickable(label()->number())) return {pressAction()};
    return {};
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && IsClickable(label()->number())) emit label()->clicked();
  }

 private:
  LabelView* label() const { return static_cast<LabelView*>(widget()); }

  QString Name() const {
    const QString place = LabelPlaceName(label()->number());
    if (place.isEmpty()) return label()->caption();
    if (label()->caption().isEmpty()) return place;
    return place + kPlaceSeparator + label()->caption();
  }
};

class FrameAccessible final : public QAccessibleWidget {
 public:
  explicit FrameAccessible(FrameView* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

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

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) emit frame()->clicked();
  }

 private:
  FrameView* frame() const { return static_cast<FrameView*>(widget()); }
};

QAccessibleInterface* Form1AccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<MainWindow*>(object), QAccessible::Window);
  }
  if (className == QLatin1String(LabelView::staticMetaObject.className())) {
    return new LabelAccessible(static_cast<LabelView*>(object));
  }
  if (className == QLatin1String(FrameView::staticMetaObject.className())) {
    return new FrameAccessible(static_cast<FrameView*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallForm1Accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Form1AccessibleFactory);
    return true;
  }();
  (void)installed;
}

QString LabelPlaceName(int n) {
  if (IsCellLabel(n)) {
    const int index = n - kFirstCellLabel;
    return QStringLiteral("Row %1, column %2").arg(index / kShownColumns + 1).arg(index % kShownColumns + 1);
  }
  if (n >= kTopLevelLabel && n <= kBottomLevelLabel) {
    return QStringLiteral("Level number %1 from the top").arg(n - kTopLevelLabel + 1);
  }
  if (n >= kFirstTickBarLabel && n <= kLastTickBarLabel) {
    return QStringLiteral("Tick bar segment %1").arg(n - kFirstTickBarLabel + 1);
  }
  if (n == kScoreLabel) return QStringLiteral("Score");
  if (n == kStyleBufferLabel) return QStringLiteral("Style buffer");
  return {};
}

void NotifyCaptionChanged(QWidget* control) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent nameChanged(control, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
  if (auto* label = qobject_cast<LabelView*>(control)) {
    QAccessibleValueChangeEvent valueChanged(label, label->caption());
    QAccessible::updateAccessibility(&valueChanged);
  }
}

void NotifyHighlightChanged(QWidget* label) {
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(label, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace tavrilo
