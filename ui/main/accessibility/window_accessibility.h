#pragma once

#include <QAccessibleInterface>
#include <vector>

#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo {

class ScreenReaderAnnouncer;

// The parts of the main window a screen reader reads, as the window that
// owns them gives them.
struct AccessibleWindowParts {
  QWidget* window = nullptr;
  FrameView* frame = nullptr;
  const TickBarView* tickBar = nullptr;
  LabelView* score = nullptr;
  CellLabels cells{};
  std::vector<LabelView*> labels;  // every label, the cells and the score among them
  ScreenReaderAnnouncer* announcer = nullptr;
};

// Lets assistive technology read one main window while it lives: a tool that
// asks for one of its parts gets the accessible that speaks for it (the
// window, the frame with its tick bar, the score with its notice, a label),
// made only when a tool asks. The cursor's cell holds the focus, which a
// tool that connects late is told of.
class WindowAccessibility {
 public:
  explicit WindowAccessibility(AccessibleWindowParts parts);
  ~WindowAccessibility();
  WindowAccessibility(const WindowAccessibility&) = delete;
  WindowAccessibility& operator=(const WindowAccessibility&) = delete;

  // nullptr for an object that is none of this window's parts.
  QAccessibleInterface* AccessibleFor(QObject* object) const;
  bool HoldsFocusOn(const QWidget* control) const;

 private:
  AccessibleWindowParts parts_;
};

}  // namespace tavrilo
