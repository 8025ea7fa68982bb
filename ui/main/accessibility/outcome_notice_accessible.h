#pragma once

#include <QString>

#include "part_accessible.h"

namespace tavrilo {

// What the last scroll or click left behind, told as a notification of the
// score's status bar: a screen reader speaks a notification as it shows,
// wherever the focus is, and queues it behind what it is saying; of a status
// bar's notification it says no role. It is never seen.
class OutcomeNoticeAccessible final : public PartAccessible {
 public:
  explicit OutcomeNoticeAccessible(QWidget* score) : PartAccessible(score) {}

  void SetLine(const QString& line) { line_ = line; }

  bool isValid() const override { return owner() != nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? line_ : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  QString line_;
};

}  // namespace tavrilo
