#!/usr/bin/env bash
# Without any display the program says so and how to give one, exit 1,
# instead of the toolkit's abort.
set -uo pipefail

program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$err" >/dev/null
status=$?
if [ "$status" -ne 1 ] || ! grep -q '^vrex-graphics: no display found' "$err" || ! grep -q 'DISPLAY=:0' "$err"; then
  echo "exit $status, expected 1; stderr:"; cat "$err"
  exit 1
fi
