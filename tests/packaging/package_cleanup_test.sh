#!/bin/sh
# The package test leaves the machine as it found it whatever fails: early,
# before anything is installed (cpack cannot run), and after the game package
# is installed but before the game shows (a display nobody answers on). Each
# run must fail with its reason, leave its temporary folder empty and no
# package installed.
#
# package_cleanup_test.sh PACKAGE_TEST BUILD_DIR VERSION SOURCE_DIR WITH_WEB(ON|OFF)
set -eu
package_test="$1"
build_dir="$2"
version="$3"
source_dir="$4"
with_web="$5"

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  echo "needs root or password-less sudo to install the packages; skipped"
  exit 77
fi
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# The package test's own lock: what is installed is looked at between runs.
lock="${TAVRILO_PACKAGE_TEST_LOCK:-/run/lock/tavrilo-package-test.lock}"
lock_wait=480

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Runs the package test with a temporary folder of its own and the given
# environment; checks it failed for the reason given and left nothing.
expect_clean_failure() {
  reason="$1"
  shift
  mkdir "$scratch/tmp"
  status=0
  env TMPDIR="$scratch/tmp" "$@" "$package_test" "$run_build_dir" "$version" "$source_dir" "$with_web" \
    >"$scratch/out" 2>"$scratch/err" || status=$?
  cat "$scratch/out" "$scratch/err"
  [ "$status" -ne 77 ] || { echo "the package test was skipped; so is this"; exit 77; }
  [ "$status" -eq 1 ] || fail "exit status $status, not 1"
  grep -q -x -F "FAIL: $reason" "$scratch/err" || fail "it did not fail for: $reason"
  grep -q "parameter not set" "$scratch/err" && fail "the clean-up broke off"
  left="$(find "$scratch/tmp" -mindepth 1)"
  [ -z "$left" ] || fail "left in its temporary folder: $left"
  exec 9>>"$lock"
  flock -w "$lock_wait" 9 || fail "no turn at $lock"
  for package in tavrilo tavrilo-web; do
    installed "$package" && fail "left $package installed"
  done
  exec 9>&-
  rmdir "$scratch/tmp"
  echo "ok: $reason, and nothing left"
}

# No packages to build in an empty build folder.
mkdir "$scratch/empty-build"
run_build_dir="$scratch/empty-build"
expect_clean_failure "cpack" DISPLAY=:0

# The game package installs, and the game finds no X server to show on.
run_build_dir="$build_dir"
expect_clean_failure "the installed game showed no window" DISPLAY=:0.no-such-screen
