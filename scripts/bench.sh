#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of CI), then prints each goal
# beside what this run measured, with the machine's load. Extra args go to
# the benchmark binary (e.g. --benchmark_filter=SongFrame).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$root/build-bench}"
ORVEX_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DORVEX_BUILD_BENCH=ON -DORVEX_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
out="$(mktemp -t orvex-bench-XXXXXX.json)"
pinned="$(mktemp -t orvex-bench-pinned-XXXXXX.json)"
memory="$(mktemp -t orvex-bench-memory-XXXXXX.json)"
server_log="$(mktemp -t orvex-room-server-XXXXXX.log)"
server_pid=""
stop_server() { if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi; }
trap 'stop_server; rm -f "$out" "$pinned" "$memory" "$server_log"' EXIT

# The room relay benchmark's server, on a free port of 127.0.0.1.
node "$root/server/index.js" --host 127.0.0.1 --port 0 >"$server_log" 2>&1 &
server_pid=$!
for _ in $(seq 1 300); do
  grep -q "listening on" "$server_log" && break
  sleep 0.1
done
if port="$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$server_log" | head -n1)" && [ -n "$port" ]; then
  export ORVEX_BENCH_ROOM_SERVER="127.0.0.1:$port" ORVEX_BENCH_ROOM_SERVER_PID="$server_pid"
else
  echo "bench: the room server did not start; the room relay benchmark is skipped" >&2
fi
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/orvex_bench" --benchmark_out="$out" --benchmark_out_format=json "$@"
# The one-core scans again with the whole process held to one core from its
# start (every thread it makes included), in one run, so the scan and its
# floor meet the same machine.
# Only the sizes the first run measured (a filter may have left some out).
one_core="$(jq -r '[.benchmarks[] | select(.name | contains("OneCore")) | .name | capture("^(?<b>[^/]+/[0-9]+/)").b]
  | unique | join("|")' "$out")"
if [ -n "$one_core" ]; then
  core="$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')"
  taskset -c "$core" "$build/bench/orvex_bench" --benchmark_filter="^($one_core)" \
    --benchmark_out="$pinned" --benchmark_out_format=json >/dev/null
else
  echo '{"benchmarks": []}' >"$pinned"
fi
# The built song's memory alone in its process, for an honest peak.
if jq -e '[.benchmarks[] | select(.name | startswith("BM_TrackBuildMemory"))] | length > 0' "$out" >/dev/null; then
  "$build/bench/orvex_bench" --benchmark_filter='BM_TrackBuildMemory' \
    --benchmark_out="$memory" --benchmark_out_format=json >/dev/null
else
  echo '{"benchmarks": []}' >"$memory"
fi
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "Goals (load average before: $load_before, after: $load_after; $(nproc) cores)."
echo "Ratio: measured over target (over 1 it misses an upper bound); repeated runs read their median."
jq -r --slurpfile pinned "$pinned" --slurpfile memory "$memory" '
  # The run whose name starts with the prefix: the median of its repetitions
  # where it repeats, else its first run; null if it did not run.
  def pick(runs; prefix): [runs[] | select(.name | startswith(prefix))] as $all
    | ([$all[] | select(.aggregate_name == "median")][0] // [$all[] | select(.run_type != "aggregate")][0]);
  def unit_ms(b): {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[b.time_unit];
  def ms(prefix): pick(.benchmarks; prefix) as $b | if $b == null then null else $b.real_time * unit_ms($b) end;
  def cpu(prefix): pick(.benchmarks; prefix) as $b | if $b == null then null else $b.cpu_time * unit_ms($b) end;
  def counter(prefix; key): pick(.benchmarks; prefix)[key];
  def pinned(prefix; key): pick($pinned[0].benchmarks; prefix)[key];
  def alone(prefix; key): pick($memory[0].benchmarks; prefix)[key];
  def ratio(a; b): if a == null or b == null or b == 0 then null else a / b end;
  def r3: if type == "number" then (. * 1000 | round) / 1000 elif . == null then "?" else . end;
  # A goal: what, the target as text, its bound, the measured value, its unit,
  # and "max" (at most the bound), "min" (at least) or "report".
  def row(what; shown; bound; value; unit; kind):
    [what, shown, (if value == null then "not run" else (value | r3 | tostring) + unit end),
     (if value == null or kind == "report" then "" else (ratio(value; bound) | r3 | tostring) end),
     (if value == null or kind == "report" then ""
      elif (kind == "max" and value <= bound) or (kind == "min" and value >= bound) then "met"
      else "MISSED" end)];
  def pad(n): . + ([range(0; n - length)] | map(" ") | join(""));
  def frame(n; hz): "BM_SongFrameDensity/notes:\(n)/hz:\(hz)/";
  def trackbuild: "BM_TrackBuildGenerated3000Notes300Rails/";
  [
    (72, 120) as $hz
    | (counter(frame(3000; $hz); "mean_cpu_ms") as $v
       | row("frame, 3,000 notes, \($hz) Hz, mean (thread CPU; wall \(ms(frame(3000; $hz)) | r3) ms)"; "<= 0.25 ms"; 0.25; $v; " ms"; "max")),
      (counter(frame(3000; $hz); "worst_ms") as $v
       | row("frame, 3,000 notes, \($hz) Hz, worst (thread CPU, at \(counter(frame(3000; $hz); "worst_at_s") | if . == null then "?" else (. * 100 | round) / 100 end) s; wall \(counter(frame(3000; $hz); "worst_wall_ms") | r3) ms)"; "<= 0.83 ms"; 0.83; $v; " ms"; "max")),
      (counter(frame(3000; $hz); "worst_window_mean_ms") as $v
       | row("frame, 3,000 notes, \($hz) Hz, worst 10 s window mean (thread CPU)"; "<= 0.25 ms"; 0.25; $v; " ms"; "max")),
      (ratio(counter(frame(10000; $hz); "mean_cpu_ms"); counter(frame(3000; $hz); "mean_cpu_ms")) as $v
       | row("frame, 10,000 over 3,000 notes, \($hz) Hz, mean"; "<= 3.5 x"; 3.5; $v; " x"; "max"))
  ] + [
    (ms(trackbuild) as $v | row("track build, 3,000 notes + 300 rails"; "<= 17 ms"; 17; $v; " ms"; "max")),
    (ms(trackbuild) as $v | (if $v == null then null else $v * 1000 / 3300 end) as $per
     | row("track build, per object (3,300)"; "<= 5 us"; 5; $per; " us"; "max")),
    (ms("BM_TrackBuildGenerated3000Notes300RailsSpinPlus") as $v | row("track build, 3,000 notes + 300 rails, spin 360+"; "< 50 ms"; 50; $v; " ms"; "max")),
    (alone("BM_TrackBuildMemory10000Notes"; "kB_per_note") as $v | row("memory per note, 10,000 notes built"; "<= 4 kB"; 4; $v; " kB"; "max")),
    (alone("BM_TrackBuildMemory10000Notes"; "peak_rss_mb") as $v | row("peak memory, 10,000-note song built"; "< 100 MB"; 100; $v; " MB"; "max")),
    (counter("BM_SpinSongFrame"; "mean_cpu_ms") as $v | row("frame, 3,000 notes, 72 Hz, spin 360, mean (thread CPU)"; "<= 0.25 ms"; 0.25; $v; " ms"; "max")),
    ((200, 1000, 5000) as $n
     | (ratio(pinned("BM_LibraryScanColdOneCore/\($n)/"; "cpu_ms"); pinned("BM_HeaderEntriesFloorAndParseOneCore/\($n)/"; "cpu_ms")) as $v
        | row("cold scan, \($n) songs, taskset one core, CPU over floor + parse"; "<= 1.3 x"; 1.3; $v; " x"; "max")),
       (ratio(pinned("BM_LibraryScanColdOneCore/\($n)/"; "cpu_ms"); pinned("BM_HeaderEntriesFloorOneCore/\($n)/"; "cpu_ms")) as $v
        | row("cold scan, \($n) songs, taskset one core, CPU over the floor"; "report"; 0; $v; " x"; "report"))),
    (ms("BM_VolumetricFogRender/grid:0/threads:6/") as $v | row("fog frame, 96 x 56 x 64 grid, 960 x 540, 6 threads"; "<= 6 ms"; 6; $v; " ms"; "max")),
    (ms("BM_VolumetricFogRender/grid:7/threads:6/") as $v | row("fog frame, default 160 x 96 x 92 grid, 6 threads"; "<= 25 ms"; 25; $v; " ms"; "max")),
    (ms("BM_PanelPicture800x480") as $v | row("panel picture (home), 800 x 480, drawn and encoded (CPU \(cpu("BM_PanelPicture800x480") | r3) ms)"; "<= 20 ms"; 20; $v; " ms"; "max")),
    (ms("BM_SongPanelPicture") as $v | row("song panel picture, \(counter("BM_SongPanelPicture"; "width") // "?") x \(counter("BM_SongPanelPicture"; "height") // "?"), drawn and encoded"; "report"; 0; $v; " ms"; "report")),
    (ms("BM_StagePicture1920x1080") as $v | row("stage picture, 1920 x 1080, drawn and encoded"; "<= 100 ms"; 100; $v; " ms"; "max")),
    ((5000, 10000) as $n | ms("BM_LibraryScanWarm/\($n)/") as $v | row("warm list, \($n) songs"; "< 50 ms"; 50; $v; " ms"; "max")),
    ((5000, 10000) as $n | ms("BM_SongListSearchByName/\($n)/") as $v | row("typed search, \($n) songs"; "< 2 ms"; 2; $v; " ms"; "max")),
    (ms("BM_SongPanelFramePagingForward/5000") as $v | row("song panel frame paging, 5,000 songs"; "< 0.83 ms"; 0.83; $v; " ms"; "max")),
    (counter("BM_RoomEventFanOut"; "p99_ms") as $v | row("room of 8, event to all 8 players, p99 (p50 \(counter("BM_RoomEventFanOut"; "p50_ms") // "?" | r3) ms)"; "< 5 ms"; 5; $v; " ms"; "max")),
    (counter("BM_RoomEventFanOut"; "delivered_share") as $v | row("room of 8, events delivered to every player"; "= 1"; 1; $v; ""; "min")),
    (counter("BM_RoomEventFanOut"; "server_cpu_ms_per_event") as $v | row("room of 8, server CPU per relayed event"; "< 1 ms"; 1; $v; " ms"; "max")),
    (counter("BM_RoomStreams8Players4ComponentsAt10Hz"; "delivered_share") as $v | row("8 players x 4 components at 10 Hz, streams delivered"; "= 1"; 1; $v; ""; "min")),
    (ms("BM_OpusVoiceFramePair") as $v | row("voice, Opus encode + decode of one 20 ms frame"; "< 1 ms"; 1; $v; " ms"; "max")),
    (counter("BM_VoiceRelay8Talkers7ListenersEach"; "server_cpu_share_pct") as $v | row("voice, 8 talkers to 7 listeners each, server CPU"; "< 25 %"; 25; $v; " %"; "max")),
    (counter("BM_VoiceRelay8Talkers7ListenersEach"; "delivered_share") as $v | row("voice, 8 talkers to 7 listeners each, frames delivered"; "= 1"; 1; $v; ""; "min")),
    ((0, 1, 2) as $s
     | (ms("BM_SetUIAngle/\($s)") as $v | row("curved menu rebuild, shape \($s), 90 deg, quality 5"; "< 13.9 ms"; 13.9; $v; " ms"; "max"))),
    ((counter("BM_SongFrameWithPlayer/notes:3000/hz:72/"; "mean_cpu_ms") as $with | counter(frame(3000; 72); "mean_cpu_ms") as $without
      | if $with == null or $without == null then null else ($with - $without) / $with * 100 end) as $v
     | row("headless player, share of a 3,000-note frame"; "< 10 %"; 10; $v; " %"; "max")),
    (counter("BM_CabinetFullHouseFrame"; "mean_ms") as $v | row("arcade cabinet frame, 250 enemies, mean (thread CPU)"; "< 2 ms"; 2; $v; " ms"; "max")),
    (counter("BM_CabinetFullHouseFrame"; "p99_ms") as $v | row("arcade cabinet frame, 250 enemies, p99 (thread CPU)"; "report"; 0; $v; " ms"; "report")),
    (counter("BM_CabinetFullHouseFrame"; "worst_ms") as $v | row("arcade cabinet frame, 250 enemies, worst (thread CPU; wall \(counter("BM_CabinetFullHouseFrame"; "worst_wall_ms") | r3) ms)"; "< 2 ms"; 2; $v; " ms"; "max"))
  ]
  | (["goal", "target", "measured", "ratio", ""], .[]) as $r
  | ($r[0] | pad(78)) + ($r[1] | pad(12)) + ($r[2] | pad(14)) + ($r[3] | pad(8)) + $r[4]
' "$out"
