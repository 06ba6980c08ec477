#!/usr/bin/env bash
# The real program on a real desktop: an X server at a laptop's 1366 x 768 and
# at 1920 x 1080, a real window manager (openbox), real close requests and
# real clicks.
#
#   desktop_test.sh EDITOR DRIVER QT_TESTS
#
# At 1366 x 768: every window lies wholly on the screen; close requests (the
# window manager's close, Alt+F4) to the cross-section panel are refused; the
# map and list windows close and the program keeps running; clicks digitise a
# line and "Write && End" writes exactly that line to the documents folder.
# END, the window manager's close of the main window and Ctrl+Q each end the
# program keeping a line never written; started again, Ctrl+R brings it back;
# a line written with Ctrl+Shift+W, then END, leaves nothing to offer.
# The journal: a line drawn, the program killed with
# SIGKILL (then its X server), started again, Ctrl+R, "Write && End": the
# file holds the line and the state folder nothing; a second copy says that
# another runs. At 1920 x 1080: the windows open at their designed
# places; Ctrl+Shift+W on the main window and on the cross-section panel writes the
# drawn line and the program goes on; started with that file, the program
# writes it back unchanged. Under a dark GTK theme at 1366 x 768: the same line is drawn and
# written through real clicks, and the Qt tests' contrast checks pass on the
# desktop's own dark palette.
set -uo pipefail

editor=$(realpath "$1")
driver=$(realpath "$2")
qt_tests=$(realpath "$3")
dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q "install ok installed" ||
  { echo "missing qt6-gtk-platformtheme: run tools/install-deps.sh"; exit 1; }

. "$(dirname "$0")/desktop_session.sh"

# The client areas of the shown windows as the layout tables design them,
# in pixels: title, left, top, width, height.
designed=(
  "Vrex graphics|464|115|962|606"
  "Vrex --- Cross section|94|478|1152|387"
  "Vrex --- Map |996|785|742|202"
  "List of|1240|501|322|256"
)

# A window can be listed before its title is set: wait a while for the title.
window_id() { # exact title, trailing spaces included
  local id tries=50
  while [ $tries -gt 0 ]; do
    id=$(wmctrl -l | sed -nE 's/^(0x[0-9a-f]+) +[^ ]+ +[^ ]+ (.*)$/\1\t\2/p' | awk -F'\t' -v t="$1" '$2 == t { print $1 }')
    [ -n "$id" ] && { echo "$id"; return 0; }
    tries=$((tries - 1))
    sleep 0.2
  done
  return 1
}

# Client position and size, then the frame's left, right, top, bottom.
client_geometry() {
  # Without an id xwininfo waits for a click on some window: never let it.
  [ -n "$1" ] || { echo "0 0 0 0"; return 1; }
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
frame_extents() {
  [ -n "$1" ] || { echo "0 0 0 0"; return 1; }
  xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

check_on_screen() { # WIDTH HEIGHT
  local entry title id x y w h l r t b
  for entry in "${designed[@]}"; do
    IFS='|' read -r title _ _ _ _ <<<"$entry"
    id=$(window_id "$title")
    [ -n "$id" ] || { fail "no window \"$title\""; continue; }
    read -r x y w h < <(client_geometry "$id")
    read -r l r t b < <(frame_extents "$id")
    if [ $((x - l)) -lt 0 ] || [ $((y - t)) -lt 0 ] || [ $((x + w + r)) -gt "$1" ] || [ $((y + h + b)) -gt "$2" ]; then
      fail "\"$title\" is not wholly on the $1 x $2 screen: frame from $((x - l)),$((y - t)) to $((x + w + r)),$((y + h + b))"
    fi
  done
}

check_designed_places() {
  local entry title left top width height id x y w h
  for entry in "${designed[@]}"; do
    IFS='|' read -r title left top width height <<<"$entry"
    id=$(window_id "$title")
    [ -n "$id" ] || { fail "no window \"$title\""; continue; }
    read -r x y w h < <(client_geometry "$id")
    [ "$x $y $w $h" = "$left $top $width $height" ] ||
      fail "\"$title\" at $x,$y ${w}x$h, designed at $left,$top ${width}x$height"
  done
}

# A real click at a point of a window's client area.
click_in() { # title x y
  local id x y w h
  id=$(window_id "$1")
  wmctrl -i -a "$id"
  sleep 0.3
  read -r x y w h < <(client_geometry "$id")
  xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
  sleep 0.2
}

# The export of the line draw_line draws, as the driver writes it.
expected="$work/expected/My Documents/Vrex-CAD-float.csv"
make_expected() {
  mkdir -p "$work/expected/My Documents"
  cat >"$work/one_line.vrs" <<'EOF'
click Button1_NewRenameLeft_8cbn
tap 120 45 1
tap 300 60 1
tap 260 190 1
click Button3_EditDone_8cbn
click End8cbn
EOF
  (USERPROFILE="$work/expected" QT_QPA_PLATFORM=offscreen "$driver" "$work/one_line.vrs" >/dev/null)
  [ -s "$expected" ] || { echo "the driver wrote no export file"; exit 1; }
}

# Digitises a line through real clicks.
draw_line() {
  # The canvas's drawing area starts at (56, 128) of the main window; the
  # command row is at y 98 to 120.
  click_in "Vrex graphics" 68 109 # "Add a new line"
  for p in "120 45" "300 60" "260 190"; do
    read -r px py <<<"$p"
    click_in "Vrex graphics" $((56 + px)) $((128 + py))
  done
  click_in "Vrex graphics" 351 109 # "Done adding Line"
}

# "Write && End", then the file must be the drawn line.
write_and_compare() {
  click_in "Vrex --- Cross section" 749 225 # "Write && End"
  within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "\"Write && End\" did not end the program"
  wait "$editor_pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  local written="$HOME/Documents/Vrex-CAD-float.csv"
  if [ ! -f "$written" ]; then
    fail "no export file in $HOME/Documents"
  elif ! cmp -s "$expected" "$written"; then
    fail "the export file is not the drawn line"
    diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$written") | head -20
  fi
  rm -f "$written"
}

draw_and_write() {
  draw_line
  write_and_compare
}

journals() { find "$HOME/.local/state/vrex-graphics" -name 'journal-*' 2>/dev/null; }
vertices_of() { python3 "$(dirname "$0")/../support/vertices_of.py" "$1"; }
journal_holds_line() {
  local f
  for f in "$HOME"/.local/state/vrex-graphics/journal-*.csv; do
    [ -f "$f" ] && [ "$(vertices_of "$f")" = "$(vertices_of "$expected")" ] && return 0
  done
  return 1
}

# The drawing outlives an end that is no clean one: the program killed, or
# its X server. Started again, Ctrl+R brings the line back and "Write && End"
# writes it; that clean end leaves nothing in the state folder.
survive() { # program | display
  start_editor
  draw_line
  within 10 journal_holds_line || fail "no journal holds the drawn line"
  if [ "$1" = program ]; then
    kill -KILL "$editor_pid"
    wait "$editor_pid" 2>/dev/null
  else
    kill -KILL "$xvfb_pid"
    within 15 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "the program outlived its X server"
    stop_desktop
    start_desktop 1366x768
  fi
  journal_holds_line || fail "the journal did not outlive the $1"
  start_editor
  wmctrl -i -a "$(window_id "Vrex graphics")"
  sleep 0.3
  xdotool key --clearmodifiers ctrl+r
  sleep 0.3
  write_and_compare
  [ -z "$(journals)" ] || fail "after the clean end the state folder holds: $(journals)"
}

make_expected

# Ctrl+Shift+W on each of the two windows writes the drawn line and the program
# goes on; started again with that file, "Write && End" writes it unchanged.
write_and_go_on() {
  local written="$HOME/Documents/Vrex-CAD-float.csv" title
  draw_line
  for title in "Vrex graphics" "Vrex --- Cross section"; do
    rm -f "$written"
    wmctrl -i -a "$(window_id "$title")"
    sleep 0.3
    xdotool key --clearmodifiers ctrl+shift+w
    within 10 test -f "$written" || { fail "Ctrl+Shift+W on \"$title\" wrote no file"; continue; }
    cmp -s "$expected" "$written" || fail "Ctrl+Shift+W on \"$title\" did not write the drawn line"
    sleep 0.5
    kill -0 "$editor_pid" 2>/dev/null || fail "the program ended after Ctrl+Shift+W on \"$title\""
  done
  click_in "Vrex graphics" 890 150 # "END"
  within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"
  wait "$editor_pid" 2>/dev/null

  mv "$written" "$work/kept.csv"
  start_editor "$work/kept.csv"
  write_and_compare
  [ -z "$(journals)" ] || fail "after the clean ends the state folder holds: $(journals)"
}

# --- A laptop's screen -------------------------------------------------------
start_desktop 1366x768
start_editor
check_on_screen 1366 768
[ "$(xdotool getactivewindow getwindowname)" = "Vrex graphics" ] || fail "the main window is not the active one"

panel=$(window_id "Vrex --- Cross section")
wmctrl -i -c "$panel"
wmctrl -i -a "$panel"
sleep 0.3
xdotool key --clearmodifiers alt+F4
sleep 1
[ -n "$(window_id "Vrex --- Cross section")" ] || fail "a close request closed the cross-section panel"

wmctrl -i -c "$(window_id "Vrex --- Map ")"
wmctrl -i -c "$(window_id "List of")"
within 5 eval '[ -z "$(window_id "Vrex --- Map ")" ] && [ -z "$(window_id "List of")" ]' ||
  fail "the map and list windows did not close"
sleep 0.5
kill -0 "$editor_pid" 2>/dev/null || fail "the program ended when windows were closed"

# The main window's close ends the program as END does: nothing was drawn, so
# nothing is kept.
wmctrl -i -c "$(window_id "Vrex graphics")"
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "a close request on the main window did not end the program"
[ -z "$(journals)" ] || fail "after closing with nothing drawn the state folder holds: $(journals)"

start_editor
draw_and_write
[ -z "$(journals)" ] || fail "after \"Write && End\" the state folder holds: $(journals)"

# END, the window manager's close of the main window and Ctrl+Q end alike,
# and none of them loses a line never written.
for way in END close Ctrl+Q; do
  start_editor
  draw_line
  within 10 journal_holds_line || fail "no journal holds the drawn line"
  case $way in
    END) click_in "Vrex graphics" 890 150 ;;
    close) wmctrl -i -c "$(window_id "Vrex graphics")" ;;
    Ctrl+Q)
      wmctrl -i -a "$(window_id "Vrex graphics")"
      sleep 0.3
      xdotool key --clearmodifiers ctrl+q
      ;;
  esac
  within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "$way did not end the program"
  wait "$editor_pid" 2>/dev/null
  journal_holds_line || fail "$way did not keep the line never written"
  start_editor
  wmctrl -i -a "$(window_id "Vrex graphics")"
  sleep 0.3
  xdotool key --clearmodifiers ctrl+r
  sleep 0.3
  write_and_compare
  [ -z "$(journals)" ] || fail "after $way and a clean end the state folder holds: $(journals)"
done
# Written, then END: nothing is left to offer.
start_editor
draw_line
wmctrl -i -a "$(window_id "Vrex graphics")"
sleep 0.3
xdotool key --clearmodifiers ctrl+shift+w
within 10 test -f "$HOME/Documents/Vrex-CAD-float.csv" || fail "Ctrl+Shift+W wrote no file"
click_in "Vrex graphics" 890 150 # END
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"
[ -z "$(journals)" ] || fail "after a write and END the state folder holds: $(journals)"
rm -f "$HOME/Documents/Vrex-CAD-float.csv"

# A second copy, started while the first runs, opens its main window a step
# (32 px) right of and below the first's, not exactly over it; ended, it
# leaves nothing.
second_copy_steps_aside() {
  "$editor" >"$work/second-editor.log" 2>&1 &
  local second=$! ids x1 y1 x2 y2
  pids+=($second)
  within 15 eval '[ "$(wmctrl -l | grep -c " Vrex graphics$")" -ge 2 ]' || fail "the second copy's main window did not open"
  sleep 1 # let the window manager frame and the program place it
  mapfile -t ids < <(wmctrl -l | sed -nE 's/^(0x[0-9a-f]+) +[^ ]+ +[^ ]+ Vrex graphics$/\1/p')
  read -r x1 y1 _ _ < <(client_geometry "${ids[0]}")
  read -r x2 y2 _ _ < <(client_geometry "${ids[1]:-}")
  [ "${x2#-}" != "" ] && [ $(((x2 - x1) * (x2 - x1))) -eq 1024 ] && [ $((y2 - y1)) -eq $((x2 - x1)) ] ||
    fail "the second copy's main window is at $x2,$y2, the first's at $x1,$y1: not a step of 32 px aside"
  kill "$second"
  wait "$second" 2>/dev/null || true
  rm -f "$HOME"/.local/state/vrex-graphics/journal-"$second"-*.lock
}

# --- The journal: a drawing that outlives a kill, and a second copy ---------
survive program
survive display

start_editor
VREX_DESKTOP_SECOND_COPY=1 QT_QPA_PLATFORM=xcb "$qt_tests" --gtest_filter='JournalFront.ASecondCopy*' \
  >"$work/second.log" 2>&1 || { fail "a second copy did not say that another runs"; grep -E 'Failure|Which is|Expected' "$work/second.log" | head; }
click_in "Vrex graphics" 890 150 # END
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"
[ -z "$(journals)" ] || fail "after END the state folder holds: $(journals)"
stop_desktop

# --- A screen where the designed places fit --------------------------------
start_desktop 1920x1080
start_editor
check_on_screen 1920 1080
check_designed_places
second_copy_steps_aside
write_and_go_on
stop_desktop

# --- A dark desktop theme ---------------------------------------------------
start_desktop 1366x768
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
start_editor
check_on_screen 1366 768
draw_and_write
VREX_DESKTOP_PALETTE=1 "$qt_tests" --gtest_filter='DarkDesktop.*' >"$work/dark.log" 2>&1 || {
  fail "the windows are not readable under the dark theme"
  grep -E 'Failure|Expected|Which is|FAILED|palette| on #' "$work/dark.log" | head -30
}
unset QT_QPA_PLATFORMTHEME GTK_THEME
stop_desktop

[ "$failed" -eq 0 ] && echo "desktop test passed"
exit "$failed"
