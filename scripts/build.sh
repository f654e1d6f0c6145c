#!/usr/bin/env bash
# Configures and builds into ${ORVEX_BUILD_DIR:-build}; extra args go to CMake.
# ORVEX_BUILD_JOBS sets the parallel jobs (default: every core),
# ORVEX_BUILD_TARGETS builds only those targets.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
# shellcheck disable=SC2086  # the target list splits at spaces
cmake --build "$build" -j "${ORVEX_BUILD_JOBS:-$(nproc)}" ${ORVEX_BUILD_TARGETS:+--target $ORVEX_BUILD_TARGETS}
