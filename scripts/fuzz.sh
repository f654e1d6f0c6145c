#!/usr/bin/env bash
# Builds the fuzz targets with Clang (ASan + UBSan, libFuzzer) into
# ${ORVEX_FUZZ_BUILD_DIR:-build-fuzz} and runs each for [seconds] (default 60),
# starting from its committed seed corpus (fuzz/corpus/<target>/, only read).
# A crash, leak, timeout or sanitizer report fails the run; the input lands
# in <build>/artifacts/<target>/ and the output in <build>/logs/<target>.log.
#   ORVEX_FUZZ_TARGETS   only these targets (default: every one)
#   ORVEX_FUZZ_PARALLEL  targets run at once (default: cores / 2)
#   ORVEX_FUZZ_JOBS      processes per target (default 1)
#   ORVEX_FUZZ_SEED      the mutator's seed (default 1: from a fresh build folder
#                        every run tries the same inputs, as far as its time
#                        allows; 0 picks one at random)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
jobs="${ORVEX_FUZZ_JOBS:-1}"
seed="${ORVEX_FUZZ_SEED:-1}"
parallel="${ORVEX_FUZZ_PARALLEL:-$(( ($(nproc) + 1) / 2 ))}"

bash "$root/scripts/setup.sh" clang-14 libclang-rt-14-dev
CC=clang-14 CXX=clang++-14 ORVEX_BUILD_DIR="$build" \
  bash "$root/scripts/build.sh" -DORVEX_BUILD_FUZZ=ON -DORVEX_BUILD_TESTS=OFF

targets="${ORVEX_FUZZ_TARGETS:-$(cat "$build/fuzz-targets.txt")}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_target() {
  local target="$1" work="$build/corpus/$1" artifacts="$build/artifacts/$1" log="$build/logs/$1.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  local extra=()
  [ "$jobs" -gt 1 ] && extra+=(-fork="$jobs")
  # Tokens of the input's language help the mutator reach past the tokenizer.
  case "$target" in
  chart_text) extra+=(-dict="$root/fuzz/chart.dict") ;;
  song_container) ;;
  *) extra+=(-dict="$root/fuzz/json.dict") ;;
  esac
  # New inputs go to the work corpus; the seeds are read after it.
  if "$build/fuzz/fuzz_$target" "${extra[@]}" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
       -seed="$seed" -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    # The last status line: "#<runs> ... cov: <edges> ft: <features> corp: <inputs>/<size> ...".
    echo "fuzz: $target clean: $(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 |
      sed -E 's/^#([0-9]+).*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 runs, \2 edges, \3 features, \4 inputs/')"
  else
    echo "fuzz: $target FAILED, see $log and $artifacts/" >&2
    grep -E "^(SUMMARY|==[0-9]+==ERROR|fuzz check failed)" "$log" | head -3 >&2 || true
    return 1
  fi
}

status=0
running=0
for target in $targets; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"
