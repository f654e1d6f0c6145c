#!/usr/bin/env bash
# The menus' tour from a first start-up on a fresh data folder: every panel
# and page the menus' keys lead to, each key pressed once, a picture and the
# label check of each panel. A room server and the tests' game server run
# beside it, so Home's Multiplayer key leads into the lobby. Fails when the
# tour finds a fault (a key without effect, a label that spills, overlaps or
# is too small, a key it could not reach) or sees fewer than the panels the
# menus have.
#
#   menu_tour.sh <orvex executable> <source folder> <test game server executable> [least panels]
#
# The timeouts only keep a broken start from hanging the suite: nothing here
# measures time.
set -uo pipefail
orvex="$1"
root="$2"
game_server="$3"
least="${4:-40}"
work="$(mktemp -d -t orvex-tour-XXXXXX)"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "menu_tour: $*" >&2
  for f in server game; do
    [ -f "$work/$f.out" ] && { echo "--- $f" >&2; tail -n 40 "$work/$f.out" >&2; }
  done
  exit 1
}

# shellcheck source=servers.sh
source "$(dirname "${BASH_SOURCE[0]}")/servers.sh"
start_room_server server --port 0
start_game_server

mkdir -p "$work/data" "$work/storage"
"$orvex" --tour "$work/pictures" --data-dir "$work/data" --storage-root "$work/storage" --content-dir "$root/content" \
  --game-server "https://127.0.0.1:$game_port" --ca-file "$work/game/ca.pem" \
  --room-server "127.0.0.1:$server_port" --player-name Ayla >"$work/out" 2>&1
code=$?
grep -v '^tour: panel ' "$work/out"
summary="$(grep -E '^tour: [0-9]+ panels' "$work/out")"
panels="$(echo "$summary" | sed -E 's/^tour: ([0-9]+) panels.*/\1/')"
pictures="$(ls "$work/pictures" 2>/dev/null | grep -c '\.png$')"
if [ -z "$summary" ]; then
  echo "menu_tour: the run printed no summary (exit $code)"
  exit 1
fi
if ! grep -q '^tour: panel MultiplayerLobbyPanel' "$work/out"; then
  echo "menu_tour: the tour did not reach the multiplayer lobby"
  exit 1
fi
if [ "$code" -ne 0 ]; then
  echo "menu_tour: the tour found faults (exit $code)"
  exit 1
fi
if [ "$panels" -lt "$least" ] || [ "$pictures" -lt "$least" ]; then
  echo "menu_tour: $panels panels and $pictures pictures, fewer than $least"
  exit 1
fi
echo "menu_tour: $panels panels, $pictures pictures, no fault"
