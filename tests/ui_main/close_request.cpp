#include "close_request.h"

#include <X11/Xlib.h>

namespace tavrilo::testing {

bool RequestClose(const QString& display, unsigned long window) {
  Display* connection = XOpenDisplay(display.toLocal8Bit().constData());
  if (connection == nullptr) return false;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(connection, window, False, NoEventMask, &message);
  XSync(connection, False);
  XCloseDisplay(connection);
  return sent != 0;
}

}  // namespace tavrilo::testing
