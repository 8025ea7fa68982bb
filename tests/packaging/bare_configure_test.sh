#!/bin/sh
# The build's conventions, on a machine that lacks a test framework (CMake
# is told not to find it, as if it were not installed):
# - a bare configure builds and installs the game and says, in one line
#   each, that the tests and the benchmarks are off;
# - where tests or benchmarks are asked for by name, the configure fails,
#   so that no run passes with no test in it;
# - BUILD_TESTING=OFF, as distributions pass it, leaves the tests out.
#
# bare_configure_test.sh SOURCE_DIR
set -eu
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
no_gtest="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"
no_qt_test="-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON"
no_benchmark="-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"
tests_off="-- Tests are off: GoogleTest or Qt Test is missing (-DTAVRILO_BUILD_TESTS=ON requires them)"
benchmarks_off="-- Benchmarks are off: Google Benchmark is missing (-DTAVRILO_BUILD_BENCHMARKS=ON requires it)"

fail() {
  echo "FAIL: $case_name: $1" >&2
  failures=$((failures + 1))
}

# configure NAME ARGS...: configures a build of its own, without the web
# helper, which would take longest to build; its output is in
# $scratch/NAME.log and its status in $status.
configure() {
  case_name="$1"
  shift
  status=0
  cmake -S "$source_dir" -B "$scratch/$case_name" -G Ninja -DTAVRILO_WITH_WEB=OFF "$@" \
    >"$scratch/$case_name.log" 2>&1 || status=$?
}

lines() { grep -c -x -F -- "$1" "$scratch/$case_name.log" || true; }

tests_in() { (cd "$scratch/$1" && ctest -N | sed -n 's/^Total Tests: //p'); }

expect_configured_without_tests() {
  if [ "$status" -ne 0 ]; then
    fail "the configure failed"
    cat "$scratch/$case_name.log" >&2
    return
  fi
  [ "$(tests_in "$case_name")" = 0 ] || fail "tests were configured"
}

expect_failed_configure() {
  [ "$status" -ne 0 ] || fail "the configure passed without the framework asked for"
  [ "$(lines "$tests_off")" = 0 ] || fail "it said the tests were off, and went on"
}

# No GoogleTest, no Google Benchmark: the game alone, built and installed.
configure bare "$no_gtest" "$no_benchmark" -DCMAKE_BUILD_TYPE=Debug
expect_configured_without_tests
[ "$(lines "$tests_off")" = 1 ] || fail "it did not say once that the tests are off"
[ "$(lines "$benchmarks_off")" = 1 ] || fail "it did not say once that the benchmarks are off"
if [ "$status" -eq 0 ]; then
  if cmake --build "$scratch/bare" -j 2 >"$scratch/bare-build.log" 2>&1 &&
    DESTDIR="$scratch/installed" cmake --install "$scratch/bare" --prefix /usr --component game \
      >"$scratch/bare-install.log" 2>&1; then
    [ -x "$scratch/installed/usr/games/tavrilo" ] || fail "the game was not installed in games/"
  else
    fail "the game did not build or install"
    tail -n 30 "$scratch/bare-build.log" "$scratch/bare-install.log" >&2 || true
  fi
fi

configure no_qt_test "$no_qt_test"
expect_configured_without_tests
[ "$(lines "$tests_off")" = 1 ] || fail "it did not say once that the tests are off"

configure distribution -DBUILD_TESTING=OFF "$no_benchmark"
expect_configured_without_tests
[ "$(lines "$tests_off")" = 0 ] || fail "it blamed a framework for tests it was told to leave out"

configure tests_asked_without_gtest -DTAVRILO_BUILD_TESTS=ON "$no_gtest"
expect_failed_configure
configure tests_asked_without_qt_test -DTAVRILO_BUILD_TESTS=ON "$no_qt_test"
expect_failed_configure
configure tests_asked_and_left_out -DTAVRILO_BUILD_TESTS=ON -DBUILD_TESTING=OFF
expect_failed_configure
configure benchmarks_asked_without_benchmark -DTAVRILO_BUILD_BENCHMARKS=ON "$no_benchmark"
[ "$status" -ne 0 ] || fail "the configure passed without Google Benchmark"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "PASS: the bare configure builds the game alone, and asked-for tests and benchmarks need their frameworks"
