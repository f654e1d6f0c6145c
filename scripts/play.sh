#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it headless; extra args go to orvex.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
exec "$build/app/orvex" --headless "$@"
