#!/usr/bin/env bash
# Headless games meet in the room of one deep link on the room server, play
# "Lantern Run" together, reach the results and count the room's winner.
#
#   room_play.sh <orvex executable> <source folder> <test game server executable> [case]
#
# The cases:
#   better         the guest misses notes: the one win goes to the better
#                  score; the host clears the room's playing flag; a third
#                  game's lobby lists the room (default)
#   tie            two perfect players: both name the same winner (the
#                  player who came in first) and only that one counts a win
#   guest-killed   the guest is killed in the middle of the song: the host
#                  plays on, sees it leave and wins alone
#   host-killed    the host is killed in the middle of the song: the guest
#                  becomes the host, plays on and wins alone
#   server-killed  the room server is killed in the middle of the song: each
#                  game's results try to rejoin and say they cannot; each run
#                  says the room was lost and ends with exit code 3
#   redis-pair     two room servers share their rooms through a redis: the
#                  host plays through one, the guest through the other,
#                  which is killed in the middle of the song: the guest's
#                  room is lost (exit 3), the host plays on and wins alone
#
# The games log in to the tests' game server (the lobby lets a player in
# only once the login has said it is not barred). Each game runs in its own
# temporary folders. The timeouts only keep a broken run from hanging the
# suite: nothing here measures time.
set -uo pipefail
orvex="$1"
root="$2"
game_server="$3"
case="${4:-better}"
work="$(mktemp -d -t orvex-room-play-XXXXXX)"
pids=()
cleanup() {
  # Outright, and the redis last: a room server stopped gently after its
  # redis keeps retrying it.
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -KILL "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "room_play ($case): $*" >&2
  for f in redis server server2 game host guest looker; do
    [ -f "$work/$f.out" ] && { echo "--- $f" >&2; tail -n 60 "$work/$f.out" >&2; }
    [ -f "$work/$f.err" ] && { echo "--- $f (errors)" >&2; tail -n 40 "$work/$f.err" >&2; }
  done
  exit 1
}
# shellcheck source=servers.sh
source "$(dirname "${BASH_SOURCE[0]}")/servers.sh"

# A port that was free a moment ago, for a server that must be told its own.
free_port() {
  node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })'
}

if [ "$case" = redis-pair ]; then
  redis_port="$(free_port)"
  redis-server --port "$redis_port" --bind 127.0.0.1 --save "" --appendonly no >"$work/redis.out" 2>&1 &
  redis_pid=$!
  pids+=("$redis_pid")
  await_line "$work/redis.out" "Ready to accept connections" "$redis_pid" "redis did not start"
  start_room_server server --port "$(free_port)" --redis "redis://127.0.0.1:$redis_port"
  start_room_server server2 --port "$(free_port)" --redis "redis://127.0.0.1:$redis_port"
else
  start_room_server server --port 0
fi
host_server="$server_port"
guest_server="$server_port"
[ "$case" = redis-pair ] && guest_server="$server2_port"

start_game_server

room=4242
start_game host "$host_server" "$room" --player-name Ayla --song "Lantern Run" --room-start-players 2
# The guest joins once the host has made the room, so the host is its host.
await_line "$work/host.out" "^orvex: joined room" "$host_pid" "the host did not join the room"
guest_options=(--player-name Brook)
[ "$case" = better ] && guest_options+=(--miss-chance 0.15 --seed 7)
start_game guest "$guest_server" "$room" "${guest_options[@]}"

# A third game looks at the lobby while the room is up: its list shows the
# host's room (the better case only; the others keep to their two games).
if [ "$case" = better ]; then
  mkdir -p "$work/looker/data" "$work/looker/storage"
  "$orvex" --headless --data-dir "$work/looker/data" --storage-root "$work/looker/storage" \
    --game-server "https://127.0.0.1:$game_port" --ca-file "$work/game/ca.pem" \
    --room-server "127.0.0.1:$server_port" --player-name Cora --lobby >"$work/looker.out" 2>"$work/looker.err" &
  looker_pid=$!
  pids+=("$looker_pid")
  wait "$looker_pid"
  looker_code=$?
  [ "$looker_code" = 0 ] || fail "the lobby's look ended with $looker_code"
  grep -q "^orvex: the lobby lists '$room' ([12]/10)$" "$work/looker.out" || fail "the lobby did not list the host's room"
fi

# The middle of the song: both play, and a progress line says 10 s are played.
killed=""
if [ "$case" != better ] && [ "$case" != tie ]; then
  await_line "$work/host.out" "^orvex: playing [0-9]" "$host_pid" "the host's song did not get under way"
  await_line "$work/guest.out" "^orvex: playing [0-9]" "$guest_pid" "the guest's song did not get under way"
  case "$case" in
    guest-killed) killed=guest; kill -KILL "$guest_pid" ;;
    host-killed) killed=host; kill -KILL "$host_pid" ;;
    server-killed) kill -KILL "$server_pid" ;;
    redis-pair) kill -KILL "$server2_pid" ;;
    *) fail "no such case" ;;
  esac
fi

host_code="" guest_code=""
[ "$killed" = host ] && host_code=killed
[ "$killed" = guest ] && guest_code=killed
await_games host guest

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
winner_of() { sed -n "s/^orvex: the room's winner is '\([^']*\)' .*$/\1/p" "$work/$1.out"; }
# A game that played on to its results and counted one winner, and its wins.
counted() {  # who, winner, wins
  [ "$(grep -c "^orvex: the room's winner is " "$work/$1.out")" = 1 ] || fail "the $1 did not count one winner"
  [ "$(winner_of "$1")" = "$2" ] || fail "the $1 named '$(winner_of "$1")' the winner, not '$2'"
  grep -q "^orvex: wins in this room: $3$" "$work/$1.out" || fail "the $1 did not count $3 wins"
}
# A game whose room was lost: its results tried to rejoin and said they could not.
lost() {  # who, code
  [ "$2" = 3 ] || fail "the $1 ended with $2, not 3 (the room lost)"
  grep -q "^orvex: the room was lost: [A-Za-z]*$" "$work/$1.err" || fail "the $1 did not say its room was lost"
  grep -q "^orvex: the results say 'Unable to reconnect: [A-Za-z]*'$" "$work/$1.err" ||
    fail "the $1's results did not say they cannot reconnect"
  grep -q "^orvex:   score [0-9]" "$work/$1.out" || fail "the $1 did not play on to its results"
  ! grep -q "^orvex: the room's winner is " "$work/$1.out" || fail "the $1 counted a winner without its room"
}
# What a room song leaves in a game's error log.
log_size() {
  local log
  log="$(find "$work/$1" -name ErrorLog.txt | head -n1)"
  if [ -n "$log" ]; then wc -c <"$log"; else echo 0; fi
}
small_log() {
  local size
  size="$(log_size "$1")"
  [ "$size" -lt 20000 ] || fail "the $1's error log grew to $size bytes in one room song"
}

case "$case" in
  better)
    [ "$host_code" = 0 ] || fail "the host ended with $host_code"
    [ "$guest_code" = 0 ] || fail "the guest ended with $guest_code"
    host_score="$(score_of host)"
    guest_score="$(score_of guest)"
    [ -n "$host_score" ] && [ -n "$guest_score" ] || fail "a game did not reach its results"
    [ "$host_score" -gt "$guest_score" ] || fail "the guest's misses did not cost it the better score ($host_score, $guest_score)"
    counted host "$host_name" 1
    counted guest "$host_name" 0
    grep -q "^orvex: the room no longer shows a song playing$" "$work/host.out" || fail "the host did not clear the room's playing flag"
    small_log host
    small_log guest
    echo "room_play: '$host_name' $host_score beat '$guest_name' $guest_score"
    ;;
  tie)
    [ "$host_code" = 0 ] || fail "the host ended with $host_code"
    [ "$guest_code" = 0 ] || fail "the guest ended with $guest_code"
    [ "$(score_of host)" = "$(score_of guest)" ] || fail "two perfect players scored apart ($(score_of host), $(score_of guest))"
    # The host came in first: the lowest actor number takes the tie, in both games.
    counted host "$host_name" 1
    counted guest "$host_name" 0
    echo "room_play: a tie at $(score_of host), won by '$host_name' in both games"
    ;;
  guest-killed)
    [ "$host_code" = 0 ] || fail "the host ended with $host_code"
    grep -q "^orvex: '$guest_name' left the room$" "$work/host.out" || fail "the host did not see the killed guest leave"
    counted host "$host_name" 1
    echo "room_play: the host played on after the guest was killed and won"
    ;;
  host-killed)
    [ "$guest_code" = 0 ] || fail "the guest ended with $guest_code"
    grep -q "^orvex: '$host_name' left the room$" "$work/guest.out" || fail "the guest did not see the killed host leave"
    counted guest "$guest_name" 1
    echo "room_play: the guest played on after the host was killed and won"
    ;;
  server-killed)
    lost host "$host_code"
    lost guest "$guest_code"
    echo "room_play: both games said the room was lost: $(sed -n 's/^orvex: the room was lost: //p' "$work/host.err")"
    ;;
  redis-pair)
    lost guest "$guest_code"
    [ "$host_code" = 0 ] || fail "the host, whose server lives, ended with $host_code"
    counted host "$host_name" 1
    echo "room_play: the guest's server died, the host's went on and the host won"
    ;;
esac
