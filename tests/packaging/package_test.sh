#!/bin/sh
# Builds the Debian package, checks what it holds and what it depends on,
# installs it with apt, starts the installed game under Xvfb until its window
# shows, and removes the package again.
set -eu
build_dir="$1"
version="$2"
with_x_server="$3"  # runs a command on an X server of its own

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then sudo=""; elif sudo -n true 2>/dev/null; then sudo="sudo -n"; else
  echo "needs root or password-less sudo to install the package; skipped"
  exit 77
fi
if dpkg-query -W -f='${Status}' tavrilo 2>/dev/null | grep -q "install ok installed"; then
  echo "a tavrilo package is already installed on this machine; skipped"
  exit 77
fi

# Another apt on the machine (an update, another install) holds dpkg's lock
# for a while: wait for it rather than fail.
apt_get() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 "$@"
}

work="$(mktemp -d)"
cleanup() {
  if dpkg-query -W -f='${Status}' tavrilo 2>/dev/null | grep -q "install ok installed"; then
    apt_get remove -y -q tavrilo >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >cpack.log 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
package="$(ls "$work"/tavrilo_"$version"_*.deb)"

contents="$(dpkg-deb -c "$package")"
for path in ./usr/bin/tavrilo ./usr/libexec/tavrilo/tavrilo-web \
            ./usr/share/applications/org.tavrilo.Tavrilo.desktop \
            ./usr/share/metainfo/org.tavrilo.Tavrilo.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/tavrilo.png \
            ./usr/share/icons/hicolor/256x256/apps/tavrilo.png \
            ./usr/share/icons/hicolor/scalable/apps/tavrilo.svg; do
  echo "$contents" | grep -q " $path\$" || fail "package lacks $path"
done

depends="$(dpkg-deb -f "$package" Depends)"
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6webenginewidgets6 libstdc++6 libc6 fonts-liberation; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library"
done
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version"

apt_get install -y -q "$package" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install"; }
[ -x /usr/bin/tavrilo ] || fail "installed game missing"

window_timeout=$(awk -v factor="${TAVRILO_TEST_TIME_FACTOR:-1}" 'BEGIN { print int(20 * (factor < 1 ? 1 : factor)) }')
HOME="$work" "$with_x_server" sh -c '
  /usr/bin/tavrilo & game=$!
  timeout "$1" xdotool search --sync --onlyvisible --name "^Tavrilo\$" >/dev/null
  shown=$?
  kill "$game" 2>/dev/null
  exit "$shown"' sh "$window_timeout" >"$work/game.log" 2>&1 ||
  { cat "$work/game.log"; fail "the installed game showed no window within $window_timeout s"; }
echo "installed game's window is up"
