#!/bin/sh
# Runs a test program as a screen reader would see it: on the X display it is
# given (with_x_server starts one of its own) with a session bus and an
# accessibility bus, so that Qt's accessibility is active.
set -u
if [ -z "${DISPLAY:-}" ]; then
  echo "needs DISPLAY: run it under with_x_server" >&2
  exit 1
fi

# Asking for the accessibility bus's address starts it.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TAVRILO_EXPECT_ACCESSIBILITY_BUS=1 \
  dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || exit 1
    exec "$@"' sh "$@"
