#pragma once

#include <QPointer>

#include "part_accessible.h"
#include "ui/main/frame_view.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo {

// The seven segments of the tick bar, read as one progress bar whose value
// is the number of segments left before the next scroll. It stays quiet
// unless asked: the segments going tell nothing.
class TickBarAccessible final : public PartAccessible, public QAccessibleValueInterface {
 public:
  TickBarAccessible(FrameView* frame, const TickBarView* bar) : PartAccessible(frame), bar_(bar) {}

  bool isValid() const override { return bar_ != nullptr; }
  QString text(QAccessible::Text kind) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ProgressBar; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override { return SegmentsLeft(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return kTickSegments; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  int SegmentsLeft() const { return bar_ ? bar_->segmentsShown() : 0; }

  QPointer<const TickBarView> bar_;
};

}  // namespace tavrilo
