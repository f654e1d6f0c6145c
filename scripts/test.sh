#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" -DORVEX_BUILD_TESTS=ON
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
