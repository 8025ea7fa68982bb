#include "window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "frame_accessible.h"
#include "label_accessible.h"
#include "score_accessible.h"

namespace tavrilo {

namespace {

// The main windows that live now; the accessibles of their parts are made
// by asking each.
std::vector<const WindowAccessibility*>& Windows() {
  static std::vector<const WindowAccessibility*> windows;
  return windows;
}

QAccessibleInterface* MainWindowAccessibleFactory(const QString&, QObject* object) {
  for (const WindowAccessibility* window : Windows()) {
    if (QAccessibleInterface* accessible = window->AccessibleFor(object)) return accessible;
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
      QWidget* focus = QApplication::focusWidget();
      const bool held =
          std::any_of(Windows().begin(), Windows().end(),
                      [focus](const WindowAccessibility* window) { return window->HoldsFocusOn(focus); });
      if (!held) return;
      QAccessibleEvent event(focus, QAccessible::Focus);
      QAccessible::updateAccessibility(&event);
    });
  }
};

// Cheap, and once: interfaces are made only when a tool asks for them.
void InstallOnce() {
  static const bool installed = [] {
    QAccessible::installFactory(MainWindowAccessibleFactory);
    // Qt keeps the pointer to the end of the program.
    static FocusTeller focusTeller;
    QAccessible::installActivationObserver(&focusTeller);
    return true;
  }();
  (void)installed;
}

}  // namespace

WindowAccessibility::WindowAccessibility(AccessibleWindowParts parts) : parts_(std::move(parts)) {
  InstallOnce();
  Windows().push_back(this);
}

WindowAccessibility::~WindowAccessibility() { std::erase(Windows(), this); }

QAccessibleInterface* WindowAccessibility::AccessibleFor(QObject* object) const {
  if (object == parts_.window) return new QAccessibleWidget(parts_.window, QAccessible::Window);
  if (object == parts_.frame) return new FrameAccessible(parts_.frame, parts_.tickBar);
  if (object == parts_.score) return new ScoreAccessible(parts_.score, parts_.announcer);
  for (int col = 0; col < kColumns; ++col) {
    if (object == parts_.cells[0][col])
      return new LabelAccessible(parts_.cells[0][col], parts_.cells[1][col]);
  }
  for (LabelView* label : parts_.labels) {
    if (object == label) return new LabelAccessible(label, nullptr);
  }
  return nullptr;
}

bool WindowAccessibility::HoldsFocusOn(const QWidget* control) const {
  return control != nullptr &&
         std::find(parts_.cells[0].begin(), parts_.cells[0].end(), control) != parts_.cells[0].end();
}

}  // namespace tavrilo
