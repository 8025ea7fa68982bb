#pragma once

#include <QMouseEvent>
#include <QRect>

namespace tavrilo {

// A click is a left press and its release on the same control; the control
// takes both, so neither passes on to the control beneath it. A double click
// is one click.
class ClickTracker {
 public:
  void Press(QMouseEvent* event) {
    event->accept();
    pressed_ = event->button() == Qt::LeftButton;
  }

  // The second press of a double click: the first press and release were
  // the click, so this press and its release are none.
  void DoublePress(QMouseEvent* event) {
    event->accept();
    pressed_ = false;
  }

  // Whether the release completes a click on a control covering area.
  bool Release(QMouseEvent* event, const QRect& area) {
    event->accept();
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed_ = false;
    return click;
  }

 private:
  bool pressed_ = false;
};

}  // namespace tavrilo
