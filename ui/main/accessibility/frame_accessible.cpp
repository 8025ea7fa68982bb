#include "frame_accessible.h"

#include "screen_reader_words.h"
#include "tick_bar_accessible.h"

namespace tavrilo {

FrameAccessible::FrameAccessible(FrameView* frame, const TickBarView* tickBar)
    : QAccessibleWidget(frame, QAccessible::Section),
      tickBarView_(tickBar),
      tickBar_(new TickBarAccessible(frame, tickBar)) {
  tickBarId_ = QAccessible::registerAccessibleInterface(tickBar_);
}

FrameAccessible::~FrameAccessible() { QAccessible::deleteAccessibleInterface(tickBarId_); }

QString FrameAccessible::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Name:
      return frame()->caption();
    case QAccessible::Description:
      return screen_reader_words::BoardHelp();
    default:
      return QAccessibleWidget::text(kind);
  }
}

int FrameAccessible::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* FrameAccessible::child(int index) const {
  const std::vector<QAccessibleInterface*> children = Children();
  return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
}

int FrameAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<QAccessibleInterface*> children = Children();
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    if (children[i] == child) return i;
  }
  return -1;
}

QAccessibleInterface* FrameAccessible::childAt(int x, int y) const {
  for (QAccessibleInterface* child : Children()) {
    if (!child->state().invisible && child->rect().contains(x, y)) return child;
  }
  return nullptr;
}

void FrameAccessible::doAction(const QString& action) {
  if (action == pressAction()) emit frame()->clicked();
}

std::vector<QAccessibleInterface*> FrameAccessible::Children() const {
  std::vector<QAccessibleInterface*> children;
  for (QObject* object : frame()->children()) {
    if (!object->isWidgetType()) continue;
    auto* control = static_cast<QWidget*>(object);
    if (control->isWindow()) continue;
    if (control == tickBarView_) {
      children.push_back(tickBar_);
      continue;
    }
    if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(control))
      children.push_back(child);
  }
  return children;
}

}  // namespace tavrilo
