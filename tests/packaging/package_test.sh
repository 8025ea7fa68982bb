#!/bin/sh
# Builds the Debian packages and checks them as a packager would: lintian
# finds no error or warning that an override does not explain, each package
# holds what it should and depends on what it links. Then installs the game
# alone, without recommended packages, starts it and checks that
# "WEB" leaves it playing; then adds the web package, where "WEB" opens the
# web window. Removes the packages again.
#
# with_x_server package_test.sh BUILD_DIR VERSION SOURCE_DIR WITH_WEB(ON|OFF)
set -eu
build_dir="$1"
version="$2"
source_dir="$3"
with_web="$4"

# The game's own share of the disk, in KiB: the browser is the web package's.
game_size_limit=1024
# Where "WEB" sits in the main window's client area, in pixels.
web_label_x=68
web_label_y=192

fail() { echo "FAIL: $*" >&2; exit 1; }

# How long a run waits for another one on this machine to finish, in seconds.
lock_wait=480
lock="${TAVRILO_PACKAGE_TEST_LOCK:-/run/lock/tavrilo-package-test.lock}"

if [ "$(id -u)" -eq 0 ]; then sudo=""; elif sudo -n true 2>/dev/null; then sudo="sudo -n"; else
  echo "needs root or password-less sudo to install the packages; skipped"
  exit 77
fi

# The packages are installed machine-wide: runs from other build folders or
# worktrees on this machine take turns.
exec 9>>"$lock" || fail "cannot open the lock $lock"
if ! flock -n 9; then
  echo "another package test runs on this machine; waiting for it"
  flock -w "$lock_wait" 9 || fail "another package test held $lock for $lock_wait s"
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for package in tavrilo tavrilo-web; do
  if installed "$package"; then
    echo "a $package package is already installed on this machine; skipped"
    exit 77
  fi
done

# Another apt on the machine (an update, another install) holds dpkg's lock
# for a while: wait for it rather than fail.
apt_get() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 "$@"
}

# Whatever fails, and wherever: the game stops, the packages go (none was
# installed before, or the run was skipped above) and the work folder goes.
# Everything it reads is set before the trap.
game_pid=""
work=""
cleanup() {
  status=$?
  set +e
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  for package in tavrilo-web tavrilo; do
    if installed "$package"; then
      apt_get remove -y -q "$package" >/dev/null 2>&1 || { echo "FAIL: cannot remove $package" >&2; status=1; }
    fi
  done
  [ -z "$work" ] || rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
work="$(mktemp -d)"
# What the tools leave in the temporary folder (lintian its caches) goes
# with the work folder.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"

apt_install() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q -o DPkg::Lock::Timeout=300 "$@" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install $*"; }
}

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >cpack.log 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
game_package="$work/tavrilo_${version}_$(dpkg --print-architecture).deb"
web_package="$work/tavrilo-web_${version}_$(dpkg --print-architecture).deb"
[ -f "$game_package" ] || fail "no game package: $(ls "$work")"
if [ "$with_web" = ON ]; then
  [ -f "$web_package" ] || fail "no web package: $(ls "$work")"
  packages="$game_package $web_package"
else
  [ ! -e "$web_package" ] || fail "a build without the web window made a web package"
  packages="$game_package"
fi

# Every override must say why, on the comment lines above it.
for overrides in "$source_dir"/packaging/lintian/*; do
  [ -e "$overrides" ] || continue
  awk '/^#/ { reason = 1; next } /^[[:space:]]*$/ { reason = 0; next }
       { if (!reason) { print FILENAME ": override without a reason: " $0; bad = 1 } }
       END { exit bad }' "$overrides" || fail "lintian overrides need reasons"
done

for package in $packages; do
  echo "lintian $(basename "$package"):"
  # Running as root only draws lintian's own remark, which is no finding.
  status=0
  lintian --pedantic --display-info --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 || status=$?
  grep -v "^running with root privileges is not recommended!$" "$work/lintian.log" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors or warnings on $(basename "$package")"
  echo "  Installed-Size: $(dpkg-deb -f "$package" Installed-Size) KiB"
  [ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "$(basename "$package"): version"
  [ "$(dpkg-deb -f "$package" Section)" = games ] || fail "$(basename "$package"): section"
done

expect_contents() {
  package="$1"
  shift
  contents="$(dpkg-deb -c "$package")"
  for path in "$@"; do
    echo "$contents" | grep -q " $path\$" || fail "$(basename "$package") lacks $path"
  done
}
expect_depends() {
  package="$1"
  shift
  depends="$(dpkg-deb -f "$package" Depends)"
  echo "$(basename "$package"): Depends: $depends"
  for library in "$@"; do
    echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -q -x -F "$library" || fail "$(basename "$package"): Depends lacks $library"
  done
}

expect_contents "$game_package" ./usr/games/tavrilo \
  ./usr/share/applications/org.tavrilo.Tavrilo.desktop \
  ./usr/share/metainfo/org.tavrilo.Tavrilo.metainfo.xml \
  ./usr/share/icons/hicolor/16x16/apps/tavrilo.png \
  ./usr/share/icons/hicolor/256x256/apps/tavrilo.png \
  ./usr/share/icons/hicolor/scalable/apps/tavrilo.svg \
  ./usr/share/man/man6/tavrilo.6.gz \
  ./usr/share/doc/tavrilo/copyright \
  ./usr/share/doc/tavrilo/changelog.gz
# The version the package carries is the one its changelog and metainfo name.
dpkg-deb -x "$game_package" "$work/game-files"
zcat "$work/game-files/usr/share/doc/tavrilo/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "changelog version"
grep -q "<release version=\"$version\" date=\"" "$work/game-files/usr/share/metainfo/org.tavrilo.Tavrilo.metainfo.xml" ||
  fail "the metainfo's release is not $version"
expect_depends "$game_package" libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation
dpkg-deb -f "$game_package" Depends | grep -q -i webengine && fail "the game package depends on WebEngine"
dpkg-deb -c "$game_package" | grep -q "tavrilo-web" && fail "the game package holds the web helper"
recommends="$(dpkg-deb -f "$game_package" Recommends)"
echo "tavrilo: Recommends: $recommends"
echo "$recommends" | grep -q "qt6-wayland" || fail "the game package does not recommend qt6-wayland"
game_size="$(dpkg-deb -f "$game_package" Installed-Size)"
[ "$game_size" -lt "$game_size_limit" ] || fail "the game package takes $game_size KiB"

if [ "$with_web" = ON ]; then
  echo "$recommends" | grep -q "tavrilo-web (= $version)" || fail "the game package does not recommend tavrilo-web"
  expect_contents "$web_package" ./usr/libexec/tavrilo/tavrilo-web \
    ./usr/share/doc/tavrilo-web/copyright ./usr/share/doc/tavrilo-web/changelog.gz
  expect_depends "$web_package" "tavrilo" libqt6webenginewidgets6 libqt6webenginecore6 libqt6widgets6 libc6
  # The fonts the web window needs for Chinese, Japanese, Korean and Arabic.
  web_recommends="$(dpkg-deb -f "$web_package" Recommends)"
  echo "tavrilo-web: Recommends: $web_recommends"
  echo "$web_recommends" | grep -q "fonts-noto-cjk" || fail "the web package does not recommend a CJK font"
  echo "$web_recommends" | grep -q "fonts-noto-core | fonts-arabeyes" || fail "the web package does not recommend an Arabic font"
fi

# The installed game runs on the X server this script was started on
# (with_x_server).
display="${DISPLAY:-}"
[ -n "$display" ] || fail "no DISPLAY: run it with with_x_server"

# The id of the first visible window with this title, within the seconds
# given. xdotool gives up on a window that vanishes while it looks, as the
# browser's helper windows do, so it asks again until the deadline.
wait_for_window() {
  deadline=$(( $(date +%s) + $2 ))
  while [ "$(date +%s)" -le "$deadline" ]; do
    found="$(DISPLAY="$display" xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}

start_game() {
  DISPLAY="$display" HOME="$work" /usr/games/tavrilo >"$work/game.log" 2>&1 &
  game_pid=$!
  window="$(wait_for_window '^Tavrilo$' 20)" ||
    { cat "$work/game.log"; fail "the installed game showed no window"; }
}
stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
click_web() {
  DISPLAY="$display" xdotool mousemove --window "$window" "$web_label_x" "$web_label_y" click 1
}
wait_for_line() {
  for _ in $(seq 100); do grep -q "$1" "$work/game.log" && return 0; sleep 0.1; done
  return 1
}

apt_install --no-install-recommends "$game_package"
[ -x /usr/games/tavrilo ] || fail "installed game missing"
installed tavrilo-web && fail "the game alone brought tavrilo-web"
start_game
echo "the game alone: its window is up"
click_web
wait_for_line "the web window cannot open" || { cat "$work/game.log"; fail "\"WEB\" without the helper said nothing"; }
grep -q -F "no tavrilo-web at /usr/games/tavrilo-web or /usr/libexec/tavrilo/tavrilo-web" "$work/game.log" ||
  { cat "$work/game.log"; fail "\"WEB\" without the helper did not name both places it looked"; }
kill -0 "$game_pid" || fail "the game ended on \"WEB\" without its helper"
DISPLAY="$display" xdotool search --onlyvisible --name '^Morvantel Game$' >/dev/null &&
  fail "a web window opened without the web package"
echo "the game alone: \"WEB\" leaves it playing"
stop_game

if [ "$with_web" = ON ]; then
  apt_install "$web_package"
  [ -x /usr/libexec/tavrilo/tavrilo-web ] || fail "installed web helper missing"
  start_game
  click_web
  web_window="$(wait_for_window '^Morvantel Game$' 60)" ||
    { cat "$work/game.log"; fail "the installed web helper showed no web window"; }
  echo "with the web package: \"WEB\" opens the web window"
  # Both windows belong to the game's menu entry.
  game_class="$(DISPLAY="$display" xprop -id "$window" WM_CLASS)"
  web_class="$(DISPLAY="$display" xprop -id "$web_window" WM_CLASS)"
  echo "$game_class" | grep -q -i '"tavrilo"' || fail "the game's window class: $game_class"
  [ "${web_class#*=}" = "${game_class#*=}" ] || fail "the web window's class, $web_class, is not the game's, $game_class"
  stop_game
fi
