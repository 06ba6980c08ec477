#!/usr/bin/env bash
# A Wayland session without X: the program starts on Qt's Wayland platform,
# shows its windows and leaves cleanly, under a headless compositor.
# Skipped (77) only where no compositor is to be had.
set -uo pipefail

program=$1
command -v weston >/dev/null || { echo "skipped: weston, a Wayland compositor, is not installed"; exit 77; }
[ -n "$(find /usr/lib -path '*weston*' -name 'headless-backend.so' 2>/dev/null | head -1)" ] ||
  { echo "skipped: weston has no headless backend here"; exit 77; }

work=$(mktemp -d)
chmod 700 "$work"
compositor=
cleanup() {
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work
weston --backend=headless-backend.so --socket=vrex-test --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
# The socket comes before the shell that maps windows: wait for both.
for _ in $(seq 150); do
  [ -S "$work/vrex-test" ] && grep -q 'weston-desktop-shell' "$work/weston.log" && break
  sleep 0.1
done
[ -S "$work/vrex-test" ] || { echo "weston did not start:"; cat "$work/weston.log"; exit 1; }
sleep 1

# No X display at all, and no platform chosen: Qt must find Wayland itself.
# A client that comes before the compositor's shell is up waits for ever on
# a busy machine: such a try times out and is made again.
for try in 1 2 3; do
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=vrex-test XDG_SESSION_TYPE=wayland \
    XDG_STATE_HOME="$work/state" HOME="$work" VREX_QUIT_WHEN_IDLE=1 \
    QT_LOGGING_RULES="qt.qpa.plugin=true" timeout 20 "$program" >"$work/out.log" 2>&1
  status=$?
  [ "$status" -eq 124 ] || break
  echo "try $try timed out; the compositor may not have been ready"
  sleep 2
done
if [ "$status" -ne 0 ]; then
  echo "exit $status under Wayland:"; cat "$work/out.log"
  exit 1
fi
if ! grep -q 'wayland' "$work/out.log"; then
  echo "the program ran, but not on the Wayland platform:"; cat "$work/out.log"
  exit 1
fi
echo "started and left cleanly on Wayland"
