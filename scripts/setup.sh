#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Quick no-op when all are present; run as root on a fresh machine. Extra
# package names (the sanitizer and fuzz builds' Clang) join the list.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev libzip-dev libssl-dev nlohmann-json3-dev libcurl4-openssl-dev
  libsndfile1-dev libkissfft-dev libicu-dev libstb-dev libfmt-dev libcli11-dev
  libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev libglm-dev
  libsimdjson-dev jq fonts-dejavu-core libopus-dev zlib1g-dev
)
PACKAGES+=("$@")
# The room client (Beast over Asio, msgpack-c) and the shared-rooms test's redis.
PACKAGES+=(libboost-dev libmsgpack-cxx-dev redis-server)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages (${missing[*]}); run as root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The room server's packages, exactly as the lock file pins them. Node 20
# comes with the machine; npm ci is skipped while the installed tree matches
# the lock file.
server="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/server"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "setup: the room server needs Node 20 and npm" >&2
  exit 1
fi
if ! cmp -s "$server/package-lock.json" "$server/node_modules/.package-lock.json.orvex" 2>/dev/null; then
  (cd "$server" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$server/package-lock.json" "$server/node_modules/.package-lock.json.orvex"
fi
