#include "part_accessible.h"

#include <QAccessible>

namespace tavrilo {

QWindow* PartAccessible::window() const { return owner_ ? owner_->window()->windowHandle() : nullptr; }

QAccessibleInterface* PartAccessible::parent() const { return QAccessible::queryAccessibleInterface(owner_); }

}  // namespace tavrilo
