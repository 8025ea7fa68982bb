#!/bin/sh
# Runs a test program as a user without privileges, where Chromium's
# sandbox is on: as the caller when that is not root, and when it is root
# as nobody (or TAVRILO_UNPRIVILEGED_USER), in folders of that user's own
# in the pass's temporary folder, which must be left empty. Skips (77) only
# where root has no such user to become.
# run_unprivileged.sh PROGRAM [ARGUMENT...]
set -eu
program="$1"
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
user="${TAVRILO_UNPRIVILEGED_USER:-nobody}"
if ! group="$(id -gn "$user" 2>/dev/null)" || ! command -v setpriv > /dev/null; then
  echo "no user $user to run as without privileges: skipped"
  exit 77
fi
base="$(mktemp -d "${TMPDIR:-/tmp}/tavrilo-unprivileged-XXXXXX")"
mkdir -p "$base/tmp" "$base/runtime" "$base/home"
chmod 700 "$base/runtime"
chown -R "$user:$group" "$base"
chmod 755 "$base"
status=0
env TMPDIR="$base/tmp" XDG_RUNTIME_DIR="$base/runtime" HOME="$base/home" \
  setpriv --reuid="$user" --regid="$group" --clear-groups -- "$program" "$@" || status=$?
left="$(cd "$base/tmp" && find . -mindepth 1 -maxdepth 2 | sort | head -n 20)"
rm -rf "$base"
if [ -n "$left" ]; then
  echo "The tests left this in their temporary folder:"
  echo "$left"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
