#include "tick_bar_accessible.h"

#include "screen_reader_words.h"

namespace tavrilo {

QString TickBarAccessible::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Name:
      return screen_reader_words::TickBarName();
    case QAccessible::Value:
      return QString::number(SegmentsLeft());
    case QAccessible::Description:
      return screen_reader_words::TickBarHelp();
    default:
      return {};
  }
}

QRect TickBarAccessible::rect() const {
  if (!bar_) return {};
  return QRect(bar_->mapToGlobal(QPoint(0, 0)), bar_->size());
}

QAccessible::State TickBarAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  state.invisible = !owner() || !owner()->isVisible();
  return state;
}

void* TickBarAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
}

}  // namespace tavrilo
