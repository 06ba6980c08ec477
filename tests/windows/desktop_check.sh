#!/usr/bin/env bash
# The real vrex-graphics.exe under Wine on an X server of 1366 x 768 with a
# window manager and the windows platform plugin: the four windows appear,
# real clicks digitise a line, and "Write && End" writes exactly that line
# into My Documents of a profile folder named in Greek, then the program ends.
# Usage: desktop_check.sh PROGRAM_FOLDER WORK_FOLDER
set -euo pipefail
program=$(realpath "$1")
work=$(realpath -m "$2")
for tool in wine wineboot wineserver Xvfb openbox xdotool; do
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
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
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

wineboot -i >/dev/null 2>&1 || fail "wineboot could not make $WINEPREFIX"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
greek=$(printf '\xce\x93\xce\xb5\xcf\x89\xce\xbb\xce\xbf\xce\xb3\xce\xaf\xce\xb1')
documents="$WINEPREFIX/drive_c/users/$greek/My Documents"
mkdir -p "$documents"

# Wine sets USERPROFILE to its own profile: the Greek one is set inside.
(cd "$program" && exec wine cmd /c "set USERPROFILE=C:\\users\\$greek&& vrex-graphics.exe") >"$work/run.log" 2>&1 &
runner=$!
pids+=($runner)

for title in "Vrex graphics" "Vrex --- Cross section" "Vrex --- Map " "List of"; do
  within 60 xdotool search --onlyvisible --name "^$title\$" >/dev/null || fail "no window \"$title\" appeared"
done
main=$(xdotool search --onlyvisible --name '^Vrex graphics$' | head -1)
panel=$(xdotool search --onlyvisible --name '^Vrex --- Cross section$' | head -1)

# Positions in the main window's own coordinates, as the form lays it out.
click() { # WINDOW X Y
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.7
}
canvas_x=56 canvas_y=128 # the canvas's top left corner
click "$main" 68 110                                      # "Add a new line"
click "$main" $((canvas_x + 182)) $((canvas_y + 157))
click "$main" $((canvas_x + 482)) $((canvas_y + 257))
click "$main" 350 110                                     # "Done adding Line"
click "$panel" 748 224                                    # "Write && End"

within 20 bash -c "! kill -0 $runner 2>/dev/null" || fail "the program did not end after Write && End"
file="$documents/Vrex-CAD-float.csv"
[ -f "$file" ] || fail "no export file in $documents: $(ls -A "$documents")"
records=$(grep -a -E '^(LoopingStart|InLine )' "$file" | tr -s ' ' | tr -d '\r')
expected="LoopingStart CADline Loop > CADline=1 #=2
InLine Point > 182 157 UN
InLine Point > 482 257 UN"
[ "$records" = "$expected" ] || fail "the export file holds
$records
not
$expected"
echo "the four windows appeared; clicks digitised a line; Write && End wrote it under a Greek profile"
