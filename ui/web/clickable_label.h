#pragma once

#include <QLabel>

#include "ui/common/click_tracker.h"

namespace tavrilo {

// A label with a Click, by the same rule as the main window's controls.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ClickTracker clicks_;
};

}  // namespace tavrilo
