#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it headless; arguments go to orvex.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
# Without arguments: a built-in song from the first scene to the results scene.
if [ "$#" -eq 0 ]; then set -- --song "Lantern Run" --difficulty Normal; fi
exec "$build/app/orvex" --headless "$@"
