#include "click_filter.h"

#include <QMouseEvent>
#include <QWidget>

namespace tavrilo {

ClickFilter::ClickFilter(QWidget* control) : QObject(control), control_(control) {
  control->installEventFilter(this);
}

ClickFilter* ClickFilter::Install(QWidget* control) { return new ClickFilter(control); }

ClickFilter* ClickFilter::Of(const QWidget* control) {
  return control->findChild<ClickFilter*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      break;
    case QEvent::MouseButtonDblClick:
      // The first press and release of a double click were the click.
      pressed_ = false;
      break;
    case QEvent::MouseButtonRelease: {
      const auto* release = static_cast<QMouseEvent*>(event);
      const bool click = pressed_ && release->button() == Qt::LeftButton &&
                         control_->rect().contains(release->position().toPoint());
      pressed_ = false;
      if (click) emit clicked();
      break;
    }
    default:
      return false;
  }
  event->accept();
  return true;
}

}  // namespace tavrilo
