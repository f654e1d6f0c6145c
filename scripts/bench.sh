#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of CI).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$root/build-bench}"
ORVEX_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DORVEX_BUILD_BENCH=ON -DORVEX_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
exec "$build/bench/orvex_bench" "$@"
