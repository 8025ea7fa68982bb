#include "ui/web/clickable_label.h"

namespace tavrilo {

void ClickableLabel::mousePressEvent(QMouseEvent* event) { clicks_.Press(event); }

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (clicks_.Release(event, rect())) emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) { clicks_.DoublePress(event); }

}  // namespace tavrilo
