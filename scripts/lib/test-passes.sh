# The two passes of the test suite, for scripts/test and scripts/stress-tests
# (sourced, from the project root): the plain build, and the build with
# AddressSanitizer and UndefinedBehaviorSanitizer (tests/sanitizers/README.md).
# Each runs every test once; extra arguments go to ctest.

root="$(pwd)"
build_dir="${TAVRILO_BUILD_DIR:-build}"
sanitize_dir="${TAVRILO_SANITIZE_BUILD_DIR:-build-asan}"
sanitizers="$root/tests/sanitizers"
reports="$root/$sanitize_dir/sanitizer-reports"

# The sanitized programs run several times slower; every deadline of the
# tests is stretched by this much there (tests/support/deadline.h).
sanitized_time_factor="${TAVRILO_SANITIZED_TIME_FACTOR:-4}"

# With the tests and benchmarks, also where scripts/play built without them.
build_both() {
  scripts/build -DTAVRILO_BUILD_TESTS=ON -DTAVRILO_BUILD_BENCHMARKS=ON
  TAVRILO_BUILD_DIR="$sanitize_dir" scripts/build -DTAVRILO_SANITIZE=ON -DTAVRILO_BUILD_TESTS=ON \
    -DTAVRILO_BUILD_BENCHMARKS=ON
  # Preloaded before the sanitizer runtime, which it does not interfere with.
  cc -shared -fPIC -O2 -o "$sanitize_dir/keep-libraries-loaded.so" "$sanitizers/keep_libraries_loaded.c"
}

# Every test leaves the temporary folder as it found it: a pass runs with a
# temporary folder of its own, and fails if anything is left in it at the
# end. The programs under test get a runtime folder as in a desktop session
# (without one, Qt makes one in the temporary folder), unless there is one.
# run_leaving_nothing BUILD_DIR COMMAND...
run_leaving_nothing() {
  pass_folders="$root/$1/test-folders"
  shift
  rm -rf "$pass_folders"
  mkdir -p "$pass_folders/tmp" "$pass_folders/runtime"
  chmod 700 "$pass_folders/runtime"
  pass_status=0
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

# intercept_tls_get_addr=0: with it, the leak checker's tracer scans the
# dynamic TLS blocks of threads on their way out and crashes on freed ones
# (7 of 200 runs of the game; none of 240 without).
sanitized_ctest() {
  ASAN_OPTIONS="include_if_exists=$sanitizers/asan-%b.options:verify_asan_link_order=0:intercept_tls_get_addr=0:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=$reports/asan:log_exe_name=1" \
  LSAN_OPTIONS="suppressions=$sanitizers/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="suppressions=$sanitizers/ubsan.supp:print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan:log_exe_name=1" \
  LD_PRELOAD="$root/$sanitize_dir/keep-libraries-loaded.so" \
  TAVRILO_TEST_TIME_FACTOR="$sanitized_time_factor" \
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
