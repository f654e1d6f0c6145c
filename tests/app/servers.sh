# The servers the headless games of a test script play beside, and the games
# themselves. Sourced by the scripts, which first set `work` (their temporary
# folder), `root` (the source folder), `game_server` (the tests' game server
# executable), `orvex` (the game), an empty `pids` array (their cleanup kills
# what it holds) and a `fail` function that says why and exits.
#
# The waits only keep a broken start from hanging the suite: nothing here
# measures time.

# Waits until the file holds a line matching the pattern, while the process
# lives.
await_line() {  # file, pattern, pid, what
  for _ in $(seq 1 3000); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    kill -0 "$3" 2>/dev/null || { grep -q "$2" "$1" 2>/dev/null && return 0; fail "$4: the process ended first"; }
    sleep 0.1
  done
  fail "$4"
}

# A room server (port 0 in its options lets it pick one, which it says): sets
# <name>_pid and <name>_port; its output is $work/<name>.out.
start_room_server() {  # name, then the server's options
  local name="$1"
  shift
  node "$root/server/index.js" --host 127.0.0.1 "$@" >"$work/$name.out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  await_line "$work/$name.out" "^listening on " "$pid" "the room server $name did not start"
  local port
  port="$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/$name.out" | head -n1)"
  [ -n "$port" ] || fail "the room server $name did not say where it listens"
  eval "${name}_pid=$pid"
  eval "${name}_port=$port"
}

# The tests' game server, which the games log in to (the lobby lets a player
# in only once the login has said it is not barred), with a fresh shared
# secret in ORVEX_EXCHANGE_SECRET: sets game_pid and game_port; its
# certificate is $work/game/ca.pem.
start_game_server() {
  ORVEX_EXCHANGE_SECRET="$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  export ORVEX_EXCHANGE_SECRET
  mkdir -p "$work/game"
  "$game_server" --dir "$work/game" --port-file "$work/game/port" >"$work/game.out" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  for _ in $(seq 1 600); do
    [ -s "$work/game/port" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game server did not start"
    sleep 0.1
  done
  [ -s "$work/game/port" ] || fail "the game server did not say where it listens"
  game_port="$(cat "$work/game/port")"
}

# A headless game in its own folders, logged in to the game server and bound
# for the room of the deep link, in the background: sets <name>_pid; its
# output is $work/<name>.out and $work/<name>.err.
start_game() {  # name, room server port, room, then the game's own options
  local name="$1" port="$2" room="$3"
  shift 3
  mkdir -p "$work/$name/data" "$work/$name/storage"
  "$orvex" --headless --data-dir "$work/$name/data" --storage-root "$work/$name/storage" \
    --game-server "https://127.0.0.1:$game_port" --ca-file "$work/game/ca.pem" \
    --room-server "127.0.0.1:$port" --deeplink-room "$room" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  local pid=$!
  pids+=("$pid")
  eval "${name}_pid=$pid"
}

# Waits for the games named to end and sets <name>_code to each one's exit
# code; a code already set (a game killed on purpose) is kept. A room play
# takes about a minute of the clock.
await_games() {  # names
  local deadline=$((SECONDS + 600)) name pid code pending
  while :; do
    pending=0
    for name in "$@"; do
      eval "code=\${${name}_code:-}"
      [ -n "$code" ] && continue
      eval "pid=\$${name}_pid"
      if kill -0 "$pid" 2>/dev/null; then
        pending=1
      else
        wait "$pid"
        eval "${name}_code=$?"
      fi
    done
    [ "$pending" = 0 ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "the games did not end"
    sleep 0.2
  done
}
