#!/bin/sh
# The two addresses the web window loads are the build's: a build that names
# none gets the game's own guide and About page; one that names both gets
# exactly those, which the game hands the helper as they stand (the game's
# and the link's tests show the rest of the way). Either way the metainfo's
# help stays a web address. Each case configures the project afresh.
#
# build_addresses_test.sh ROOT   (ROOT: the project's source folder)
set -eu
root="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect NAME FILE TEXT: the configured FILE holds TEXT.
expect() {
  if grep -q -F -- "$3" "$scratch/build/$2"; then
    echo "ok: $1"
  else
    echo "FAIL: $1: $2 does not hold \"$3\":"
    sed 's/^/  /' "$scratch/build/$2"
    failures=$((failures + 1))
  fi
}

configure() {
  rm -rf "$scratch/build"
  cmake -S "$root" -B "$scratch/build" -G Ninja -DTAVRILO_BUILD_TESTS=OFF -DTAVRILO_BUILD_BENCHMARKS=OFF "$@" \
    >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
}

settings=ui/web/link/build_settings.h
metainfo=packaging/untranslated/org.tavrilo.Tavrilo.metainfo.xml

configure
expect "the default guide is the game's own" $settings 'kGuidePageAddress[] = "tavrilo://help/guide/"'
expect "the default site root is the game's own" $settings 'kSiteRootAddress[] = "tavrilo://about"'
expect "the default help is a web address" $metainfo '<url type="help">https://'

configure -DTAVRILO_GUIDE_PAGE_ADDRESS=https://guide.example.net/guide/ -DTAVRILO_SITE_ROOT_ADDRESS=https://www.example.net
expect "a guide the build names" $settings 'kGuidePageAddress[] = "https://guide.example.net/guide/"'
expect "a site root the build names" $settings 'kSiteRootAddress[] = "https://www.example.net"'
expect "the help follows a web guide" $metainfo '<url type="help">https://guide.example.net/guide/</url>'

[ "$failures" -eq 0 ]
