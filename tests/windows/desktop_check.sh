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
set -Eeuo pipefail
program=$(realpath "$1")
work=$(realpath -m "$2")
for tool in wine wineboot wineserver Xvfb openbox xdotool xmessage xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh windows" >&2; exit 1; }
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A command failing under set -e would end the check without a word: say
# which, where, and what the program wrote.
on_error() { # STATUS LINE COMMAND
  local where="line $2" i
  for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do where+=" in ${FUNCNAME[i]}, called at line ${BASH_LINENO[i]}"; done
  echo "FAIL: $where: $3 (exit $1)" >&2
  if [ -s "${work:-}/run.log" ]; then
    echo "last of run.log:" >&2
    tail -n 20 "$work/run.log" >&2
  fi
  exit "$1"
}
trap 'on_error $? $LINENO "$BASH_COMMAND"' ERR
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
bar=$(xdotool search --onlyvisible --class '^Xmessage$')
bar=${bar%%$'\n'*}
xprop -id "$bar" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,0,40,0,0,0,0,0,0,0,1365"
within 10 bash -c "xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1366, 728'" || fail "the work area did not exclude the task bar"

wineboot -i >/dev/null 2>&1 || fail "wineboot could not make $WINEPREFIX"
# The program is started again right after it ends, while Wine would be
# shutting the prefix down three seconds after the last program: that
# shutdown takes the new run's windows with it. A server that stays avoids it.
wineserver -w
wineserver -p
cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
greek=$(printf '\xce\x93\xce\xb5\xcf\x89\xce\xbb\xce\xbf\xce\xb3\xce\xaf\xce\xb1')
documents="$WINEPREFIX/drive_c/users/$greek/My Documents"
mkdir -p "$documents"

# A window's id, once it is shown. Wine maps and moves its windows while they
# come up, so a search may briefly find none, or a window gone a moment later.
find_window() { # VARIABLE TITLE
  local ids
  ids=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null) || return 1
  printf -v "$1" '%s' "${ids%%$'\n'*}"
}
window_names() {
  xwininfo -root -tree 2>/dev/null | grep -E '^ *0x[0-9a-f]+ "' | sed 's/^ *//; s/:.*//' | tr '\n' ' '
}
titles=("Vrex graphics" "Vrex --- Cross section" "Vrex --- Map " "List of")
# Wine sets USERPROFILE to its own profile: the Greek one is set inside.
start_program() {
  # No window of the last run left, so that the windows found are this run's.
  within 20 eval '! xdotool search --onlyvisible --name "^($(IFS="|"; echo "${titles[*]}"))\$" >/dev/null 2>&1' ||
    fail "the windows of the last run stayed: $(window_names)"
  (cd "$program" && exec wine cmd /c "set USERPROFILE=C:\\users\\$greek&& vrex-graphics.exe") >>"$work/run.log" 2>&1 &
  runner=$!
  pids+=($runner)
  local title
  for title in "${titles[@]}"; do
    within 60 find_window window "$title" || {
      kill -0 $runner 2>/dev/null || wait $runner || fail "the program ended with status $? before a window \"$title\" appeared"
      fail "no window \"$title\" appeared; there are $(window_names)"
    }
  done
  # The windows may still be coming up: their ids are taken once they hold still.
  settled_ids=
  within 30 settled || fail "the windows did not settle: $(window_names)"
  find_window main "Vrex graphics" && find_window panel "Vrex --- Cross section" || fail "the windows went away"
}
settled() {
  local ids="" title window
  for title in "${titles[@]}"; do
    find_window window "$title" || return 1
    ids+="$window "
  done
  [ "$ids" = "$settled_ids" ] && return 0
  settled_ids=$ids
  return 1
}
# Keys go to the window that has the focus, whatever window xdotool names:
# the window is given the focus before a key or click is sent. The X focus
# is asked, not the window manager's active window: a new run's window may
# reuse the id of the last run's, which the window manager still names.
activate() { # WINDOW
  xdotool windowactivate "$1" >/dev/null 2>&1 || return 1
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
key() { # WINDOW KEYS
  within 10 activate "$1" || fail "window \"$(xdotool getwindowname "$1" 2>&1)\" could not be given the focus to take $2"
  # Real key presses, not events sent to the window: a release sent to a
  # window already gone is lost, and Wine would hold the key down into the
  # next run.
  xdotool key "$2"
}
# The journals a run writes as its drawing changes, in %LOCALAPPDATA%.
journals="$WINEPREFIX/drive_c/users"
mark() { touch "$work/mark"; }
journal_holds() { # VERTEX...: a journal written since the mark holds every one
  local file vertex vertices
  while IFS= read -r file; do
    vertices=$(python3 "$(dirname "$0")/../support/vertices_of.py" "$file") || continue
    for vertex in "$@"; do
      grep -q -x -F "$vertex" <<<"$vertices" || continue 2
    done
    return 0
  done < <(find "$journals" -path '*/AppData/Local/vrex-graphics/journal-*.csv' ! -name '*.kept.csv' -newer "$work/mark")
  return 1
}
point() { echo "$1 $2"; }
mark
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
for title in "${titles[@]}"; do
  find_window window "$title" || fail "window \"$title\" went away"
  within 10 inside_work_area "$window" ||
    fail "window \"$title\" runs outside the work area: $(xwininfo -id "$window" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
done

# Positions in the main window's own coordinates, as the form lays it out.
click() { # WINDOW X Y
  within 10 activate "$1" || fail "window \"$(xdotool getwindowname "$1" 2>&1)\" could not be made active for a click"
  # A window being mapped again answers BadWindow for a moment.
  within 10 xdotool mousemove --window "$1" "$2" "$3" 2>/dev/null || fail "the pointer could not be moved into window $1"
  xdotool click 1
  sleep 0.7
}
canvas_x=56 canvas_y=128 # the canvas's top left corner
draw_line() { # X1 Y1 X2 Y2, in canvas pixels
  click "$main" 68 110 # "Add a new line"
  click "$main" $((canvas_x + $1)) $((canvas_y + $2))
  click "$main" $((canvas_x + $3)) $((canvas_y + $4))
}
draw_line 182 157 482 257
within 20 journal_holds "$(point 182 157)" "$(point 482 257)" || fail "the line drawn did not reach the journal"
click "$main" 350 110 # "Done adding Line"
# The panel refuses a close; the main window's close ends the program as END
# does, keeping the line never written.
key "$panel" alt+F4
sleep 1
within 5 find_window panel "Vrex --- Cross section" || fail "the cross-section panel closed on Alt+F4"
key "$main" alt+F4
within 20 bash -c "! kill -0 $runner 2>/dev/null" || fail "Alt+F4 on the main window did not end the program"
kept=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/vrex-graphics/journal-*.kept.csv')
[ -n "$kept" ] || fail "Alt+F4 did not keep the line never written"
mark
start_program
key "$main" ctrl+r # brings back the line Alt+F4 kept
# A second Ctrl+R would bring back an older leftover: wait for this one.
within 20 journal_holds "$(point 182 157)" "$(point 482 257)" || fail "Ctrl+R did not bring back the line Alt+F4 kept"

# Killed in the middle of the next line: its vertices so far are in the journal.
click "$main" 68 110
click "$main" $((canvas_x + 300)) $((canvas_y + 60))
within 20 journal_holds "$(point 182 157)" "$(point 300 60)" || fail "the second line's vertex did not reach the journal"
# The Windows process itself, not the cmd that started it, and in this
# check's prefix: other tests may run the program at the same time.
program_pid() {
  local p
  for p in $(pgrep -f 'vrex-graphics\.exe'); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -q -x -F "WINEPREFIX=$WINEPREFIX" || continue
    tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -q -i 'cmd\.exe' && continue
    echo "$p"
    return
  done
}
pid=$(program_pid)
[ -n "$pid" ] || fail "no process of the program found"
kill -9 "$pid"
within 20 bash -c "! kill -0 $runner 2>/dev/null" || fail "the program did not end when killed"
left=$(find "$journals" -path '*/AppData/Local/vrex-graphics/journal-*.csv')
[ -n "$left" ] || fail "no journal left in %LOCALAPPDATA%\\vrex-graphics after the kill"

mark
start_program
key "$main" ctrl+r # brings back the kept drawing
within 20 journal_holds "$(point 182 157)" "$(point 482 257)" "$(point 300 60)" ||
  fail "Ctrl+R did not bring back the drawing from the journal"
click "$panel" 748 224 # "Write && End"

within 20 bash -c "! kill -0 $runner 2>/dev/null" || fail "the program did not end after Write && End"
file="$documents/Vrex-CAD-float.csv"
[ -f "$file" ] || fail "no export file in $documents: $(ls -A "$documents")"
records=$({ grep -a -E '^(LoopingStart|InLine )' "$file" || true; } | tr -s ' ' | tr -d '\r')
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
