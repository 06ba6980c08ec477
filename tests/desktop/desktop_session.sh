# The pieces every desktop test stands on, sourced by each: a work folder
# removed at exit, failures counted, an X server with openbox, the editor
# started on it, and real clicks and keys on the main window.
# The sourcing script sets `editor` (the program) first.

for tool in Xvfb openbox xdotool wmctrl xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install-deps.sh"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Polls a command for up to $1 seconds.
within() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_desktop() { # WIDTHxHEIGHT
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=($!)
  exec 3>&-
  within 10 test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  : >"$work/display"
  # On a loaded machine openbox now and then fails to reach a server that has
  # just come up; a second try finds it.
  local try
  for try in 1 2 3; do
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    within 10 wm_running && return
    sleep 1
  done
  echo "openbox did not start on $DISPLAY"
  cat "$work/openbox.log"
  exit 1
}

stop_desktop() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  pids=()
}

docs="$work/home/Documents"
start_editor() { # [FILE to open]
  export HOME="$work/home"
  unset USERPROFILE XDG_CONFIG_HOME XDG_STATE_HOME # the journal goes to $HOME/.local/state
  export QT_QPA_PLATFORM=xcb # the real desktop, whatever the other tests run on
  mkdir -p "$docs"
  "$editor" "$@" >>"$work/editor.log" 2>&1 &
  editor_pid=$!
  pids+=($editor_pid)
  within 15 eval '[ "$(wmctrl -l | wc -l)" -ge 4 ]' || { echo "the four windows did not open"; wmctrl -l; exit 1; }
  sleep 0.5 # let the window manager frame and the program place them
}

main_id() { wmctrl -l | awk '{ t=$0; sub(/^[^ ]+ +[^ ]+ +[^ ]+ /, "", t); if (t == "Vrex graphics") print $1 }'; }
main_active() { [ "$(xdotool getactivewindow getwindowname)" = "Vrex graphics" ]; }

# Client-area pixel (x, y) of the main window.
click_main() {
  local id x y
  id=$(main_id)
  wmctrl -i -a "$id"
  sleep 0.2
  read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
  xdotool mousemove --sync $((x + $1)) $((y + $2)) click 1
  sleep 0.3
}
# The canvas's drawing area starts at (56, 128) of the main window.
click_canvas() { click_main $((56 + $1)) $((128 + $2)); }
keys() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
type_text() { xdotool type --delay 20 "$1"; sleep 0.2; }
# Waits for a dialog to hold the focus, types into it and presses Return.
answer() {
  within 10 eval '! main_active' || fail "no dialog for $1"
  sleep 0.3
  keys ctrl+a
  type_text "$1"
  keys Return
  within 10 main_active || fail "the dialog for $1 stayed"
}
# Names the line being added in the dialog of Ctrl+L: NAME typed, then the
# kind chosen by its first letter.
name_line() { # NAME LETTER
  keys ctrl+l
  within 10 eval '! main_active' || fail "no dialog to name the line"
  sleep 0.3
  keys ctrl+a
  type_text "$1"
  keys Tab
  keys "$2"
  keys Return
  within 10 main_active || fail "the dialog naming $1 stayed"
}
export_feet() { # path
  keys ctrl+e
  answer "$1"
  within 5 test -s "$1" || fail "no file $1"
}
