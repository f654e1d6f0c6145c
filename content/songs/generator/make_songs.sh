#!/usr/bin/env bash
# Rebuilds the built-in songs in content/songs from make_songs.cpp.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$(mktemp -d)/make_songs"
g++ -std=c++20 -O2 -Wall -Wextra "$here/make_songs.cpp" -lsndfile -o "$bin"
"$bin" "$here/.."
