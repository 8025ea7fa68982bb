#pragma once

#include <QString>

namespace tavrilo::testing {

// Asks a window to close, as a window manager's close button does: the
// WM_DELETE_WINDOW message of the window's protocols.
bool RequestClose(const QString& display, unsigned long window);

}  // namespace tavrilo::testing
