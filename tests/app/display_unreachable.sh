#!/usr/bin/env bash
# A display named but not running: the program says so plainly and ends
# with 1, instead of the toolkit's abort (134).
set -uo pipefail

program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
# A display number no server of this machine holds.
for n in $(seq 90 140); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" "$program" 2>"$err" >/dev/null
status=$?
if [ "$status" -ne 1 ] || ! grep -q "^vrex-graphics: the display could not be opened (DISPLAY=:$n)" "$err" ||
  ! grep -q 'DISPLAY=:0' "$err"; then
  echo "exit $status, expected 1; stderr:"; cat "$err"
  exit 1
fi
