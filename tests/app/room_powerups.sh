#!/usr/bin/env bash
# Two headless games play "Lantern Run" with power-ups in the room of one
# deep link on the room server: the host switches power-up mode on with the
# power-up panel's key before it starts the song, power-ups come on host
# notes to both players, each fires what it collects, and the attacks reach
# the other player.
#
#   room_powerups.sh <orvex executable> <source folder> <test game server executable>
#
# The games log in to the tests' game server (the lobby lets a player in
# only once the login has said it is not barred).
# Each game runs in its own temporary folders. The timeouts only keep a
# broken run from hanging the suite: nothing here measures time.
set -uo pipefail
orvex="$1"
root="$2"
game_server="$3"
work="$(mktemp -d -t orvex-room-powerups-XXXXXX)"
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "room_powerups: $*" >&2
  for f in server game host guest; do
    [ -f "$work/$f.out" ] && { echo "--- $f" >&2; cat "$work/$f.out" >&2; }
    [ -f "$work/$f.err" ] && { echo "--- $f (errors)" >&2; tail -n 40 "$work/$f.err" >&2; }
  done
  exit 1
}

# shellcheck source=servers.sh
source "$(dirname "${BASH_SOURCE[0]}")/servers.sh"
start_room_server server --port 0
start_game_server

room=4343
start_game host "$server_port" "$room" --powerups --seed 3 --player-name Ayla --song "Lantern Run" --room-start-players 2
await_line "$work/host.out" "^orvex: joined room" "$host_pid" "the host did not join the room"
start_game guest "$server_port" "$room" --powerups --seed 3 --player-name Brook --miss-chance 0.1

host_code="" guest_code=""
await_games host guest
[ "$host_code" = 0 ] || fail "the host ended with $host_code"
[ "$guest_code" = 0 ] || fail "the guest ended with $guest_code"

grep -q "^orvex: power-ups on for the room$" "$work/host.out" || fail "the host did not switch power-ups on"
# The host switched them on before it started the song.
on_line="$(grep -n "^orvex: power-ups on for the room$" "$work/host.out" | head -n1 | cut -d: -f1)"
start_line="$(grep -n "^orvex: 2 players ready: starting" "$work/host.out" | head -n1 | cut -d: -f1)"
[ -n "$start_line" ] && [ "$on_line" -lt "$start_line" ] || fail "the host started the song before power-ups were on"
count() { grep -c "^orvex: power-up $2: " "$work/$1.out"; }
tally() { sed -n "s/^orvex: power-ups: \([0-9]*\) came, \([0-9]*\) fired, \([0-9]*\) hit, \([0-9]*\) taken by the shield$/\1 \2 \3 \4/p" "$work/$1.out"; }
attacks=0
for who in host guest; do
  came="$(count "$who" came)"
  fired="$(count "$who" fired)"
  hit="$(count "$who" hit)"
  [ "$came" -ge 1 ] || fail "no power-up came to the $who"
  [ "$fired" -ge 1 ] || fail "the $who fired no power-up"
  [ "$fired" -le "$came" ] || fail "the $who fired more power-ups than came"
  read -r t_came t_fired t_hit t_blocked <<<"$(tally "$who")"
  [ "$t_came" = "$came" ] && [ "$t_fired" = "$fired" ] && [ "$t_hit" = "$hit" ] || fail "the $who's tally does not match its lines"
  attacks=$((attacks + hit + t_blocked))
done
[ "$attacks" -ge 1 ] || fail "no attack reached either player"
grep -q "^orvex:   score " "$work/host.out" || fail "the host did not reach its results"
echo "room_powerups: host $(tally host), guest $(tally guest) (came fired hit shielded)"
