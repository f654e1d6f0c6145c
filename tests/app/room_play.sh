#!/usr/bin/env bash
# Two headless games meet in the room of one deep link on the room server,
# play "Lantern Run" together (the guest misses notes), reach the results,
# and the room's tally gives the one win to the better score; the host
# clears the room's playing flag.
#
#   room_play.sh <orvex executable> <source folder> <test game server executable>
#
# The games log in to the tests' game server (the lobby lets a player in
# only once the login has said it is not barred).
# Each game runs in its own temporary folders. The timeouts only keep a
# broken run from hanging the suite: nothing here measures time.
set -uo pipefail
orvex="$1"
root="$2"
game_server="$3"
work="$(mktemp -d -t orvex-room-play-XXXXXX)"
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
  echo "room_play: $*" >&2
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

room=4242
run() {  # name, then the game's own options
  local name="$1"
  shift
  mkdir -p "$work/$name/data" "$work/$name/storage"
  "$orvex" --headless --data-dir "$work/$name/data" --storage-root "$work/$name/storage" \
    --game-server "https://127.0.0.1:$game_port" --ca-file "$work/game/ca.pem" \
    --room-server "127.0.0.1:$port" --deeplink-room "$room" "$@" >"$work/$name.out" 2>"$work/$name.err" &
}
run host --player-name Ayla --song "Lantern Run" --room-start-players 2
host_pid=$!
# The guest joins once the host has made the room, so the host is its host.
for _ in $(seq 1 1200); do
  grep -q "^orvex: joined room" "$work/host.out" && break
  kill -0 "$host_pid" 2>/dev/null || fail "the host ended before it joined the room"
  sleep 0.1
done
grep -q "^orvex: joined room" "$work/host.out" || fail "the host did not join the room"
run guest --player-name Brook --miss-chance 0.15 --seed 7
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

name_of() { sed -n "s/^orvex: joined room '$room' as '\(.*\)'.*$/\1/p" "$work/$1.out" | head -n1; }
host_name="$(name_of host)"
guest_name="$(name_of guest)"
[ -n "$host_name" ] && [ -n "$guest_name" ] || fail "a game did not say its name in the room"
[ "$host_name" != "$guest_name" ] || fail "both games play under one name"
grep -q "^orvex: joined room '$room' as '$host_name', the host$" "$work/host.out" || fail "the host is not the room's host"
grep -q "^orvex: '$guest_name' is in the room$" "$work/host.out" || fail "the host did not see the guest come in"
grep -q "^orvex: the host chose 'Lantern Run': ready$" "$work/guest.out" || fail "the guest did not take the host's song"
grep -q "^orvex: playing with '$guest_name'$" "$work/host.out" || fail "the host did not play with the guest"
grep -q "^orvex: playing with '$host_name'$" "$work/guest.out" || fail "the guest did not play with the host"

score_of() { sed -n 's/^orvex:   score \([0-9,]*\).*$/\1/p' "$work/$1.out" | tr -d , | head -n1; }
host_score="$(score_of host)"
guest_score="$(score_of guest)"
[ -n "$host_score" ] && [ -n "$guest_score" ] || fail "a game did not reach its results"
[ "$host_score" -gt "$guest_score" ] || fail "the guest's misses did not cost it the better score ($host_score, $guest_score)"

for who in host guest; do
  [ "$(grep -c "^orvex: the room's winner is " "$work/$who.out")" = 1 ] || fail "the $who did not count one winner"
  grep -q "^orvex: the room's winner is '$host_name' " "$work/$who.out" || fail "the $who did not find the better score the winner"
done
grep -q "^orvex: wins in this room: 1$" "$work/host.out" || fail "the host did not count its win"
grep -q "^orvex: wins in this room: 0$" "$work/guest.out" || fail "the guest counted a win that is not its own"
grep -q "^orvex: the room no longer shows a song playing$" "$work/host.out" || fail "the host did not clear the room's playing flag"
echo "room_play: '$host_name' $host_score beat '$guest_name' $guest_score"
