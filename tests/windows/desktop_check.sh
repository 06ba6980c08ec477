#!/usr/bin/env bash
# The real vrex-graphics.exe under Wine on an X server of 1366 x 768 with a
# window manager and the windows platform plugin: the four windows appear,
# each stands inside the work area (a task bar of 40 px along the bottom
# excluded); the cross-section panel refuses Alt+F4; real clicks digitise a
# line and Alt+F4 on the main window ends
# the program as END does, keeping the line never written; started again,
# Ctrl+R brings it back, and the program is killed in the middle of the next
# line; started again, Ctrl+R brings the drawing back from the journal, the
# second line with the vertex it had, and "Write && End" writes exactly both
# into My Documents of a profile folder named in Greek, then the program ends.
# Usage: desktop_check.sh PROGRAM_FOLDER WORK_FOLDER
set -euo pipefail
program=$(realpath "$1")
work=$(realpath -m "$2")
for tool in wine wineboot wineserver Xvfb openbox xdotool xmessage xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh windows" >&2; exit 1; }
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
within() { # SECONDS COMMAND...: true once COMMAND succeeds
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt "$until" ] || return 1
    sleep 0.5
  done
}

rm -rf "$work"
mkdir -p "$work"
# No menu builder, and a home of its own: nothing of the check outside its folder.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config \
  XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"
pids=()
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
within 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# A task bar: a window along the bottom that reserves its 40 px, as a
# desktop's panel does; the window manager takes it out of the work area.
# A client may fail to reach a display that has just come up: try again.
for try in 1 2 3; do
  xmessage -geometry 1366x40+0+728 "task bar" >>"$work/task-bar.log" 2>&1 &
  pids+=($!)
  within 5 xdotool search --onlyvisible --class '^Xmessage$' >/dev/null && break
  [ "$try" -lt 3 ] || fail "the task bar did not appear: $(cat "$work/task-bar.log")"
done
bar=$(xdotool search --onlyvisible --class '^Xmessage$' | head -1)
xprop -id "$bar" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,0,40,0,0,0,0,0,0,0,1365"
within 10 bash -c "xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1366, 728'" || fail "the work area did not exclude the task bar"

wineboot -i >/dev/null 2>&1 || fail "wineboot could not make $WINEPREFIX"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
greek=$(printf '\xce\x93\xce\xb5\xcf\x89\xce\xbb\xce\xbf\xce\xb3\xce\xaf\xce\xb1')
documents="$WINEPREFIX/drive_c/users/$greek/My Documents"
mkdir -p "$documents"

# Wine sets USERPROFILE to its own profile: the Greek one is set inside.
start_program() {
  (cd "$program" && exec wine cmd /c "set USERPROFILE=C:\\users\\$greek&& vrex-graphics.exe") >>"$work/run.log" 2>&1 &
  runner=$!
  pids+=($runner)
  for title in "Vrex graphics" "Vrex --- Cross section" "Vrex --- Map " "List of"; do
    within 60 xdotool search --onlyvisible --name "^$title\$" >/dev/null || fail "no window \"$title\" appeared"
  done
  main=$(xdotool search --onlyvisible --name '^Vrex graphics$' | head -1)
  panel=$(xdotool search --onlyvisible --name '^Vrex --- Cross section$' | head -1)
}
start_program
# Every window inside the work area: its client area and its title bar.
# Wine tells the program a frame without the window manager's 1 px side and
# 5 px bottom borders, so those may stand past an edge the window was fitted
# to. Windows may still be moving into place: wait for it.
inside_work_area() { # WINDOW
  local x y w h t
  eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/x=\1/p; s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/y=\1/p;
    s/^ *Width: *\([0-9]*\)/w=\1/p; s/^ *Height: *\([0-9]*\)/h=\1/p')"
  read -r _ _ t _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  [ "$x" -ge 0 ] && [ "$((y - t))" -ge 0 ] && [ "$((x + w))" -le 1366 ] && [ "$((y + h))" -le 728 ]
}
for window in $(xdotool search --onlyvisible --name '^(Vrex graphics|Vrex --- Cross section|Vrex --- Map |List of)$'); do
  within 10 inside_work_area "$window" ||
    fail "window \"$(xdotool getwindowname "$window")\" runs outside the work area: $(xwininfo -id "$window" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
done

# Positions in the main window's own coordinates, as the form lays it out.
click() { # WINDOW X Y
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.7
}
canvas_x=56 canvas_y=128 # the canvas's top left corner
draw_line() { # X1 Y1 X2 Y2, in canvas pixels
  click "$main" 68 110 # "Add a new line"
  click "$main" $((canvas_x + $1)) $((canvas_y + $2))
  click "$main" $((canvas_x + $3)) $((canvas_y + $4))
}
draw_line 182 157 482 257
click "$main" 350 110 # "Done adding Line"
# The panel refuses a close; the main window's close ends the program as END
# does, keeping the line never written.
xdotool windowactivate --sync "$panel" >/dev/null 2>&1 || true
xdotool key --window "$panel" alt+F4
sleep 1
xdotool search --onlyvisible --name '^Vrex --- Cross section$' >/dev/null || fail "the cross-section panel closed on Alt+F4"
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --window "$main" alt+F4
within 20 bash -c "! kill -0 $runner 2>/dev/null" || fail "Alt+F4 on the main window did not end the program"
kept=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/vrex-graphics/journal-*.kept.csv')
[ -n "$kept" ] || fail "Alt+F4 did not keep the line never written"
start_program
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --window "$main" ctrl+r # brings back the line Alt+F4 kept
sleep 1

# Killed in the middle of the next line: its vertices so far are in the journal.
click "$main" 68 110
click "$main" $((canvas_x + 300)) $((canvas_y + 60))
program_pid() { # the Windows process itself, not the cmd that started it
  local p
  for p in $(pgrep -f 'vrex-graphics\.exe'); do
    tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -q -i 'cmd\.exe' || echo "$p"
  done
}
pid=$(program_pid | head -1)
[ -n "$pid" ] || fail "no process of the program found"
kill -9 "$pid"
within 20 bash -c "! kill -0 $runner 2>/dev/null" || fail "the program did not end when killed"
journals=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/vrex-graphics/journal-*.csv')
[ -n "$journals" ] || fail "no journal left in %LOCALAPPDATA%\\vrex-graphics after the kill"

start_program
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --window "$main" ctrl+r # brings back the kept drawing
sleep 1
click "$panel" 748 224 # "Write && End"

within 20 bash -c "! kill -0 $runner 2>/dev/null" || fail "the program did not end after Write && End"
file="$documents/Vrex-CAD-float.csv"
[ -f "$file" ] || fail "no export file in $documents: $(ls -A "$documents")"
records=$(grep -a -E '^(LoopingStart|InLine )' "$file" | tr -s ' ' | tr -d '\r')
expected="LoopingStart CADline Loop > CADline=1 #=2
InLine Point > 182 157 UN
InLine Point > 482 257 UN
LoopingStart CADline Loop > CADline=2 #=1
InLine Point > 300 60 UN"
[ "$records" = "$expected" ] || fail "the export file holds
$records
not
$expected"
echo "the four windows appeared inside the work area; the panel refused Alt+F4 and on the main window it ended the program keeping the line; a line drawn before a kill came back with Ctrl+R; Write && End wrote both under a Greek profile"
