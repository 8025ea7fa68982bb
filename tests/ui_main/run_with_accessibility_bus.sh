#!/bin/sh
# Runs a test program as a screen reader would see it: on an X display of its
# own (Xvfb on the first free display of :41..:49) with a session bus and an
# accessibility bus, so that Qt's accessibility is active.
set -u

xvfb_pid=""
display=""
announced=$(mktemp)
# Xvfb names its display on -displayfd only once it has taken the display and
# accepts clients; one that finds the display taken ends instead.
for number in 41 42 43 44 45 46 47 48 49; do
  [ -e "/tmp/.X$number-lock" ] && continue
  : >"$announced"
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$announced" >/dev/null 2>&1 &
  xvfb_pid=$!
  tries=0
  while [ ! -s "$announced" ] && kill -0 "$xvfb_pid" 2>/dev/null && [ $tries -lt 100 ]; do
    sleep 0.05
    tries=$((tries + 1))
  done
  if [ "$(cat "$announced")" = "$number" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    display=":$number"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
done
rm -f "$announced"
if [ -z "$display" ]; then
  echo "no free X display in :41..:49" >&2
  exit 1
fi
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null' EXIT

# Asking for the accessibility bus's address starts it.
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TAVRILO_EXPECT_ACCESSIBILITY_BUS=1 \
  dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || exit 1
    exec "$@"' sh "$@"
