#pragma once

#include <QObject>

class QWidget;

namespace tavrilo {

// The rule of a click, for every control that takes one: a click is a left
// press and its release on the same control. The control takes both, so
// neither passes on to the control beneath it. A double click is one click:
// its second press and release run nothing.
class ClickFilter final : public QObject {
  Q_OBJECT

 public:
  // Makes control take its clicks by this rule; the filter belongs to it.
  static ClickFilter* Install(QWidget* control);
  // The filter installed on control, or null.
  static ClickFilter* Of(const QWidget* control);

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ClickFilter(QWidget* control);

  QWidget* control_;
  bool pressed_ = false;
};

}  // namespace tavrilo
