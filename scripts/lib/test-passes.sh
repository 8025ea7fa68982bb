# The two passes of the test suite, for scripts/test and scripts/stress-tests
# (sourced, from the project root): the plain build, and the build with
# AddressSanitizer and UndefinedBehaviorSanitizer (tests/sanitizers/README.md).
# Each runs every test once; extra arguments go to ctest.

root="$(pwd)"
build_dir="${TAVRILO_BUILD_DIR:-build}"
sanitize_dir="${TAVRILO_SANITIZE_BUILD_DIR:-build-asan}"
reports="$root/$sanitize_dir/sanitizer-reports"

# The sanitized programs run several times slower; every deadline of the
# tests is stretched by this much there (tests/support/deadline.h). The
# sanitized build gives it to its tests, with the sanitizers' settings
# (tests/sanitizers/CMakeLists.txt), so ctest there runs what this runs.
sanitized_time_factor="${TAVRILO_SANITIZED_TIME_FACTOR:-4}"

build_both() {
  scripts/build
  TAVRILO_BUILD_DIR="$sanitize_dir" scripts/build -DTAVRILO_SANITIZE=ON \
    -DTAVRILO_SANITIZED_TIME_FACTOR="$sanitized_time_factor"
}

plain_pass() {
  ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
}

# LeakSanitizer's own tracer now and then crashes while it stops a dying
# process's threads (github.com/google/sanitizers/issues/1353): a failure of
# the leak checker, not a finding. Such reports are shown and set aside.
set_aside_tracer_crashes() {
  for report in "$reports"/*; do
    [ -e "$report" ] || continue
    if grep -q "Tracer caught signal" "$report" &&
       ! grep -q -E "ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error" "$report"; then
      echo "=== $report (the leak checker itself failed; not counted)"
      cat "$report"
      mkdir -p "$reports.tracer-crashes"
      mv "$report" "$reports.tracer-crashes/"
    fi
  done
}

# Shows every sanitizer report; fails if there is one.
no_sanitizer_reports() {
  set_aside_tracer_crashes
  [ -z "$(ls -A "$reports")" ] && return 0
  for report in "$reports"/*; do
    echo "=== $report"
    cat "$report"
  done
  return 1
}

sanitized_ctest() {
  ctest --test-dir "$sanitize_dir" --output-on-failure -j "$(nproc)" "$@"
}

# Returns 0, or the sum of 1 when a test failed and 2 when there were
# sanitizer reports.
sanitized_pass() {
  rm -rf "$reports" "$reports.tracer-crashes"
  mkdir -p "$reports"
  result=0
  sanitized_ctest "$@" || result=1
  no_sanitizer_reports || result=$((result + 2))
  return "$result"
}

# The names of the tests that failed in the last run in the build folder.
failed_tests_of() {
  log="$1/Testing/Temporary/LastTestsFailed.log"
  [ -f "$log" ] && cut -d: -f2- "$log"
  return 0
}
