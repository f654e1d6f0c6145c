#!/usr/bin/env bash
# Plays one seeded headless run several times and checks that every run prints
# the same lines. Run it beside a loaded machine (the test suite, a build) to
# see that timing does not reach the output.
#   scripts/same-run.sh [runs] [-- orvex options]
# Default: 5 runs of Lantern Run with three modifiers at 90 Hz and a player who lets a few notes pass.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
orvex="${ORVEX:-$here/build/app/orvex}"
runs="${1:-5}"
shift || true
[[ "${1:-}" == "--" ]] && shift
if [[ $# -eq 0 ]]; then
    set -- --song "Lantern Run" --modifier fast-notes --modifier small-notes --modifier hard-accuracy --hz 90 \
        --aim-noise 0.01 --miss-chance 0.05 --seed 7
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for ((i = 1; i <= runs; ++i)); do
    mkdir -p "$work/$i"
    code=0
    "$orvex" --headless --data-dir "$work/$i/data" --storage-root "$work/$i/storage" "$@" >"$work/$i/out" 2>&1 || code=$?
    echo "exit $code" >>"$work/$i/out"
    sum="$(md5sum <"$work/$i/out" | cut -d' ' -f1)"
    echo "run $i: $(wc -l <"$work/$i/out") lines, $sum"
done
different=0
for ((i = 2; i <= runs; ++i)); do
    if ! diff -q "$work/1/out" "$work/$i/out" >/dev/null; then
        echo "run $i differs from run 1:"
        diff "$work/1/out" "$work/$i/out" | head -20 || true
        different=1
    fi
done
[[ $different -eq 0 ]] && echo "all $runs runs printed the same output"
exit $different
