#pragma once

#include <QPointer>

#include "label_accessible.h"

namespace tavrilo {

class ScreenReaderAnnouncer;

// The score, read as the window's status bar; its one child is the notice
// through which the announcer tells the outcomes.
class ScoreAccessible final : public LabelAccessible {
 public:
  ScoreAccessible(LabelView* score, ScreenReaderAnnouncer* announcer);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 private:
  QAccessibleInterface* Notice() const;

  QPointer<ScreenReaderAnnouncer> announcer_;
};

}  // namespace tavrilo
