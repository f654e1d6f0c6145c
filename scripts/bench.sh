#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of CI), then prints each goal
# beside what this run measured, with the machine's load. Extra args go to
# the benchmark binary (e.g. --benchmark_filter=SongFrame).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$root/build-bench}"
ORVEX_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DORVEX_BUILD_BENCH=ON -DORVEX_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
out="$(mktemp -t orvex-bench-XXXXXX.json)"
server_log="$(mktemp -t orvex-room-server-XXXXXX.log)"
server_pid=""
stop_server() { if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi; }
trap 'stop_server; rm -f "$out" "$server_log"' EXIT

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
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "Goals (load average before: $load_before, after: $load_after; $(nproc) cores)"
jq -r '
  # Milliseconds of the first run whose name starts with the prefix, or null.
  def ms(prefix): [.benchmarks[] | select(.name | startswith(prefix))][0] as $b
    | if $b == null then null
      else $b.real_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[$b.time_unit]) end;
  def counter(prefix; key): [.benchmarks[] | select(.name | startswith(prefix))][0][key];
  def ratio(a; b): if a == null or b == null or b == 0 then null else a / b end;
  def row(what; goal; value; unit; ok):
    [what, goal, (if value == null then "not run" else ((value * 1000 | round) / 1000 | tostring) + unit end),
     (if value == null then "" elif ok then "met" else "MISSED" end)];
  def pad(n): . + ([range(0; n - length)] | map(" ") | join(""));
  def frame(n; hz): "BM_SongFrameDensity/notes:\(n)/hz:\(hz)/";
  [
    (72, 120) as $hz
    | (ms(frame(3000; $hz)) as $v | row("frame, 3,000 notes, \($hz) Hz, mean"; "<= 0.25 ms"; $v; " ms"; $v != null and $v <= 0.25)),
      (counter(frame(3000; $hz); "worst_ms") as $v
       | row("frame, 3,000 notes, \($hz) Hz, worst (at \(counter(frame(3000; $hz); "worst_at_s") | if . == null then "?" else (. * 100 | round) / 100 end) s)"; "<= 0.83 ms"; $v; " ms";
             $v != null and $v <= 0.83)),
      (ratio(ms(frame(10000; $hz)); ms(frame(3000; $hz))) as $v
       | row("frame, 10,000 over 3,000 notes, \($hz) Hz, mean"; "<= 3.5 x"; $v; " x"; $v != null and $v <= 3.5))
  ] + [
    (ms("BM_TrackBuildGenerated3000Notes300Rails") as $v | row("track build, 3,000 notes + 300 rails"; "< 50 ms"; $v; " ms"; $v != null and $v < 50)),
    (ms("BM_TrackBuildGenerated3000Notes300RailsSpinPlus") as $v | row("track build, 3,000 notes + 300 rails, spin 360+"; "< 50 ms"; $v; " ms"; $v != null and $v < 50)),
    (ms("BM_SpinSongFrame") as $v | row("frame, 3,000 notes, 72 Hz, spin 360, mean"; "<= 0.25 ms"; $v; " ms"; $v != null and $v <= 0.25)),
    ((200, 1000, 5000) as $n
     | (ratio(ms("BM_LibraryScanColdOneCore/\($n)/"); ms("BM_HeaderEntriesFloorOneCore/\($n)/")) as $v
        | row("cold scan, \($n) songs, one core, over the floor"; "<= 2 x"; $v; " x"; $v != null and $v <= 2)),
       (ratio(ms("BM_LibraryScanColdOneCore/\($n)/"); ms("BM_HeaderEntriesFloorAndParseOneCore/\($n)/")) as $v
        | row("cold scan, \($n) songs, one core, over floor + bare parse"; "<= 1.5 x"; $v; " x"; $v != null and $v <= 1.5))),
    (ms("BM_VolumetricFogRender/grid:0/threads:6/") as $v | row("fog frame, 96 x 56 x 64 grid, 960 x 540, 6 threads"; "< 50 ms"; $v; " ms"; $v != null and $v < 50)),
    (ms("BM_VolumetricFogRender/grid:7/threads:6/") as $v | row("fog frame, default 160 x 96 x 92 grid, 6 threads"; "report"; $v; " ms"; $v != null)),
    (ms("BM_LibraryScanWarm/5000/") as $v | row("warm list, 5,000 songs"; "< 50 ms"; $v; " ms"; $v != null and $v < 50)),
    (ms("BM_SongListSearchByName/5000") as $v | row("typed search, 5,000 songs"; "< 2 ms"; $v; " ms"; $v != null and $v < 2)),
    (ms("BM_SongPanelFramePagingForward/5000") as $v | row("song panel frame paging, 5,000 songs"; "< 0.83 ms"; $v; " ms"; $v != null and $v < 0.83)),
    (counter("BM_RoomEventEchoRoundTrip"; "p99_ms") as $v | row("room of 8, event to its echo, p99 (p50 \(counter("BM_RoomEventEchoRoundTrip"; "p50_ms") // "?" | if type == "number" then (. * 1000 | round) / 1000 else . end) ms)"; "< 5 ms"; $v; " ms"; $v != null and $v < 5)),
    (counter("BM_RoomEventEchoRoundTrip"; "server_cpu_ms_per_event") as $v | row("room of 8, server CPU per relayed event"; "< 1 ms"; $v; " ms"; $v != null and $v < 1)),
    (counter("BM_RoomStreams8Players4ComponentsAt10Hz"; "delivered_share") as $v | row("8 players x 4 components at 10 Hz, streams delivered"; "= 1"; $v; ""; $v != null and $v >= 1)),
    (ms("BM_OpusVoiceFramePair") as $v | row("voice, Opus encode + decode of one 20 ms frame"; "< 1 ms"; $v; " ms"; $v != null and $v < 1)),
    (counter("BM_VoiceRelay8Talkers7ListenersEach"; "server_cpu_share_pct") as $v | row("voice, 8 talkers to 7 listeners each, server CPU"; "< 25 %"; $v; " %"; $v != null and $v < 25)),
    (counter("BM_VoiceRelay8Talkers7ListenersEach"; "delivered_share") as $v | row("voice, 8 talkers to 7 listeners each, frames delivered"; "= 1"; $v; ""; $v != null and $v >= 1)),
    ((0, 1, 2) as $s
     | (ms("BM_SetUIAngle/\($s)") as $v | row("curved menu rebuild, shape \($s), 90 deg, quality 5"; "< 13.9 ms"; $v; " ms"; $v != null and $v < 13.9))),
    ((ms("BM_SongFrameWithPlayer/notes:3000/hz:72/") as $with | ms(frame(3000; 72)) as $without
      | if $with == null or $without == null then null else ($with - $without) / $with * 100 end) as $v
     | row("headless player, share of a 3,000-note frame"; "< 10 %"; $v; " %"; $v != null and $v < 10)),
    (counter("BM_CabinetFullHouseFrame"; "mean_ms") as $v | row("arcade cabinet frame, 250 enemies, mean"; "< 2 ms"; $v; " ms"; $v != null and $v < 2)),
    (counter("BM_CabinetFullHouseFrame"; "p99_ms") as $v | row("arcade cabinet frame, 250 enemies, p99"; "report"; $v; " ms"; $v != null)),
    (counter("BM_CabinetFullHouseFrame"; "worst_ms") as $v | row("arcade cabinet frame, 250 enemies, worst"; "< 2 ms"; $v; " ms"; $v != null and $v < 2))
  ]
  | (["goal", "target", "measured", ""], .[]) as $r
  | ($r[0] | pad(62)) + ($r[1] | pad(12)) + ($r[2] | pad(14)) + $r[3]
' "$out"
