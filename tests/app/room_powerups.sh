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
server_pid="" game_pid="" host_pid="" guest_pid=""
cleanup() {
  for pid in $host_pid $guest_pid $server_pid $game_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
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

node "$root/server/index.js" --host 127.0.0.1 --port 0 >"$work/server.out" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 1 600); do
  port="$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/server.out" | head -n1)"
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || fail "the room server did not start"
  sleep 0.1
done
[ -n "$port" ] || fail "the room server did not say where it listens"

ORVEX_EXCHANGE_SECRET="$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')"
export ORVEX_EXCHANGE_SECRET
mkdir -p "$work/game"
"$game_server" --dir "$work/game" --port-file "$work/game/port" >"$work/game.out" 2>&1 &
game_pid=$!
for _ in $(seq 1 600); do
  [ -s "$work/game/port" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game server did not start"
  sleep 0.1
done
[ -s "$work/game/port" ] || fail "the game server did not say where it listens"
game_port="$(cat "$work/game/port")"

room=4343
run() {  # name, then the game's own options
  local name="$1"
  shift
  mkdir -p "$work/$name/data" "$work/$name/storage"
  "$orvex" --headless --data-dir "$work/$name/data" --storage-root "$work/$name/storage" \
    --game-server "https://127.0.0.1:$game_port" --ca-file "$work/game/ca.pem" \
    --room-server "127.0.0.1:$port" --deeplink-room "$room" --powerups --seed 3 "$@" \
    >"$work/$name.out" 2>"$work/$name.err" &
}
run host --player-name Ayla --song "Lantern Run" --room-start-players 2
host_pid=$!
for _ in $(seq 1 1200); do
  grep -q "^orvex: joined room" "$work/host.out" && break
  kill -0 "$host_pid" 2>/dev/null || fail "the host ended before it joined the room"
  sleep 0.1
done
grep -q "^orvex: joined room" "$work/host.out" || fail "the host did not join the room"
run guest --player-name Brook --miss-chance 0.1
guest_pid=$!

# A failure guard only: a room play takes about a minute of the clock.
deadline=$((SECONDS + 600))
host_code="" guest_code=""
while [ -z "$host_code" ] || [ -z "$guest_code" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the games did not end"
  if [ -z "$host_code" ] && ! kill -0 "$host_pid" 2>/dev/null; then wait "$host_pid"; host_code=$?; fi
  if [ -z "$guest_code" ] && ! kill -0 "$guest_pid" 2>/dev/null; then wait "$guest_pid"; guest_code=$?; fi
  sleep 0.2
done
host_pid="" guest_pid=""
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
