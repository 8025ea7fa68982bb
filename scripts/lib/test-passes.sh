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

# With the tests and benchmarks, also where scripts/play built without them.
build_both() {
  scripts/build -DTAVRILO_BUILD_TESTS=ON -DTAVRILO_BUILD_BENCHMARKS=ON
  TAVRILO_BUILD_DIR="$sanitize_dir" scripts/build -DTAVRILO_SANITIZE=ON -DTAVRILO_BUILD_TESTS=ON \
    -DTAVRILO_BUILD_BENCHMARKS=ON -DTAVRILO_SANITIZED_TIME_FACTOR="$sanitized_time_factor"
}

# Every test leaves the temporary folder as it found it: a pass runs with a
# temporary folder of its own, and fails if anything is left in it at the
# end. The programs under test get a runtime folder as in a desktop session
# (without one, Qt makes one in the temporary folder), unless there is one.
# They run on an English desktop, as the game's words are written, whatever
# the developer's own language: the language tests choose theirs themselves.
# run_leaving_nothing BUILD_DIR COMMAND...
run_leaving_nothing() {
  pass_folders="$root/$1/test-folders"
  shift
  rm -rf "$pass_folders"
  mkdir -p "$pass_folders/tmp" "$pass_folders/runtime"
  chmod 700 "$pass_folders/runtime"
  pass_status=0
  LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= \
    TMPDIR="$pass_folders/tmp" XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$pass_folders/runtime}" "$@" || pass_status=$?
  pass_left="$(cd "$pass_folders/tmp" && find . -mindepth 1 -maxdepth 2 | sort | head -n 20)"
  rm -rf "$pass_folders"
  if [ -n "$pass_left" ]; then
    echo "The tests left this in their temporary folder:"
    echo "$pass_left"
    [ "$pass_status" -ne 0 ] || pass_status=1
  fi
  return "$pass_status"
}

plain_pass() {
  run_leaving_nothing "$build_dir" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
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
  run_leaving_nothing "$sanitize_dir" sanitized_ctest "$@" || result=1
  no_sanitizer_reports || result=$((result + 2))
  return "$result"
}

# The names of the tests that failed in the last run in the build folder.
failed_tests_of() {
  log="$1/Testing/Temporary/LastTestsFailed.log"
  [ -f "$log" ] && cut -d: -f2- "$log"
  return 0
}
