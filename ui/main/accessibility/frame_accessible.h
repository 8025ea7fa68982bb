#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "ui/main/frame_view.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo {

class TickBarAccessible;

// The board's frame, a section, not a grouping: a screen reader entering the
// window speaks a grouping's every child, but of a section only its name. Its
// children are its labels in their order, with the tick bar it is given in
// its place, read as one progress bar.
class FrameAccessible final : public QAccessibleWidget {
 public:
  FrameAccessible(FrameView* frame, const TickBarView* tickBar);
  ~FrameAccessible() override;

  QString text(QAccessible::Text kind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override;

 private:
  FrameView* frame() const { return static_cast<FrameView*>(widget()); }
  std::vector<QAccessibleInterface*> Children() const;

  QPointer<const TickBarView> tickBarView_;
  TickBarAccessible* tickBar_;
  QAccessible::Id tickBarId_ = 0;
};

}  // namespace tavrilo
