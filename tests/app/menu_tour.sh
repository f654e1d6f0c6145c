#!/usr/bin/env bash
# The menus' tour from a first start-up on a fresh data folder: every panel
# and page the menus' keys lead to, each key pressed once, a picture and the
# label check of each panel. Fails when the tour finds a fault (a key without
# effect, a label that spills, overlaps or is too small) or sees fewer than
# the panels the menus have.
#
#   menu_tour.sh <orvex executable> <source folder> [least panels]
set -uo pipefail
orvex="$1"
root="$2"
least="${3:-40}"
work="$(mktemp -d -t orvex-tour-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
"$orvex" --tour "$work/pictures" --data-dir "$work/data" --content-dir "$root/content" >"$work/out" 2>&1
code=$?
grep -v '^tour: panel ' "$work/out"
summary="$(grep -E '^tour: [0-9]+ panels' "$work/out")"
panels="$(echo "$summary" | sed -E 's/^tour: ([0-9]+) panels.*/\1/')"
pictures="$(ls "$work/pictures" 2>/dev/null | grep -c '\.png$')"
if [ -z "$summary" ]; then
  echo "menu_tour: the run printed no summary (exit $code)"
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
