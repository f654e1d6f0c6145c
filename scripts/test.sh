#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check, each in
# its own build folder:
#   suite  the tests (build/)
#   lint   clang-tidy over every source; fails on a finding the baseline does
#          not hold (scripts/lint.sh, build-lint/, only configured)
#   asan   the tests under AddressSanitizer + UBSan (build-asan/); any report fails
#   tsan   the threaded tests (scan, extraction, render device, web, log, background work, rooms)
#          under ThreadSanitizer (build-tsan/), suppressions in scripts/tsan.supp
#   fuzz   each fuzz target for ${ORVEX_FUZZ_SECONDS:-20} s (build-fuzz/, Clang)
# ORVEX_CHECKS picks some of them (default: all, in this order);
# ORVEX_BUILD_JOBS and ORVEX_TEST_JOBS cap the parallel jobs (default: every core);
# ORVEX_DROP_BUILDS=1 removes each check's build folder once the check passes,
# so the disk holds one build at a time (CI sets it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
checks="${ORVEX_CHECKS:-suite lint asan tsan fuzz}"
jobs="${ORVEX_TEST_JOBS:-$(nproc)}"

# The executables holding the threaded tests.
tsan_tests="engine_core_tests engine_render_tests engine_web_tests engine_services_tests orvex_state_tests orvex_charts_tests orvex_editor_charts_tests orvex_ui_charts_tests orvex_shell_tests"

step() { echo "== $1 ($(date -u +%H:%M:%S))"; }
drop() { if [ "${ORVEX_DROP_BUILDS:-0}" = 1 ]; then rm -rf "$1"; fi; }

for check in $checks; do
  case "$check" in
  suite)
    step "tests"
    build="${ORVEX_BUILD_DIR:-$root/build}"
    ORVEX_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DORVEX_BUILD_TESTS=ON
    (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 300)
    drop "$build"
    ;;
  lint)
    step "lint"
    ORVEX_LINT_JOBS="${ORVEX_BUILD_JOBS:-$(nproc)}" bash "$root/scripts/lint.sh"
    drop "${ORVEX_LINT_BUILD_DIR:-$root/build-lint}"
    ;;
  asan)
    step "tests under AddressSanitizer and UBSan"
    build="$root/build-asan"
    ORVEX_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DORVEX_BUILD_TESTS=ON -DORVEX_SANITIZE=address,undefined
    (cd "$build" &&
      ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1" \
      UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      ctest --output-on-failure -j "$jobs" --timeout 600)
    drop "$build"
    ;;
  tsan)
    step "threaded tests under ThreadSanitizer"
    build="$root/build-tsan"
    ORVEX_BUILD_DIR="$build" ORVEX_BUILD_TARGETS="$tsan_tests" \
      bash "$root/scripts/build.sh" -DORVEX_BUILD_TESTS=ON -DORVEX_SANITIZE=thread
    # Each test carries its library's name as a label.
    labels="$(echo "$tsan_tests" | sed 's/_tests//g; s/ /|/g')"
    (cd "$build" &&
      TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp" \
      ctest --output-on-failure -j "$jobs" --timeout 600 -L "^($labels)\$")
    drop "$build"
    ;;
  fuzz)
    step "fuzz targets"
    bash "$root/scripts/fuzz.sh" "${ORVEX_FUZZ_SECONDS:-20}"
    drop "${ORVEX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
    ;;
  *)
    echo "test: unknown check '$check' (suite, lint, asan, tsan, fuzz)" >&2
    exit 2
    ;;
  esac
done
step "done"
