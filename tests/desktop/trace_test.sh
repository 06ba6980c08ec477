#!/usr/bin/env bash
# Tracing a cross section on a real desktop (Xvfb at 1366 x 768, openbox),
# with real keys and clicks: a picture made here, with two lateral ticks, two
# elevation ticks and a known boundary, is opened with Ctrl+I; the feet are
# set from four clicks on the ticks with their feet typed; the boundary is
# traced and exported in feet to CSV and DXF, every vertex within one pixel's
# feet of the known boundary. Ctrl+S, END, a start with the export file, and
# Ctrl+S again: the section file holds the same picture and feet, and the
# lines export to the same feet.
#
#   trace_test.sh EDITOR
set -uo pipefail

editor=$(realpath "$1")
for tool in Xvfb openbox xdotool wmctrl xwininfo; do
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
within() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# The picture, 785 x 442 so that it fills the canvas pixel for pixel: ticks
# at x 100 (200 ft) and x 700 (800 ft), at y 50 (120 ft) and y 400 (50 ft);
# the boundary through (50,300), (400,200), (750,260).
/usr/bin/python3 - "$work/section.png" <<'PY'
import struct, sys, zlib
w, h = 785, 442
px = [[(255, 255, 255)] * w for _ in range(h)]
for x in (100, 700):
    for y in range(0, 20): px[y][x] = (0, 0, 0)
for y in (50, 400):
    for x in range(0, 20): px[y][x] = (0, 0, 0)
pts = [(50, 300), (400, 200), (750, 260)]
for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
    for x in range(x0, x1 + 1):
        px[round(y0 + (y1 - y0) * (x - x0) / (x1 - x0))][x] = (90, 40, 20)
raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in px)
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                               + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
within 10 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
for try in 1 2 3; do
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  within 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' && break
done

export HOME="$work/home"
unset USERPROFILE XDG_CONFIG_HOME XDG_STATE_HOME QT_QPA_PLATFORMTHEME
export QT_QPA_PLATFORM=xcb
mkdir -p "$HOME/Documents" "$work/out"
docs="$HOME/Documents"

start_editor() {
  "$editor" "$@" >>"$work/editor.log" 2>&1 &
  editor_pid=$!
  pids+=($editor_pid)
  within 15 eval '[ "$(wmctrl -l | wc -l)" -ge 4 ]' || { echo "the windows did not open"; exit 1; }
  sleep 0.5
}

main_id() { wmctrl -l | awk '{ t=$0; sub(/^[^ ]+ +[^ ]+ +[^ ]+ /, "", t); if (t == "Vrex graphics") print $1 }'; }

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
  within 10 eval '[ "$(xdotool getactivewindow getwindowname)" != "Vrex graphics" ]' || fail "no dialog for $1"
  sleep 0.3
  keys ctrl+a
  type_text "$1"
  keys Return
  within 10 eval '[ "$(xdotool getactivewindow getwindowname)" = "Vrex graphics" ]' || fail "the dialog for $1 stayed"
}
export_feet() { # path
  keys ctrl+e
  answer "$1"
  within 5 test -s "$1" || fail "no file $1"
}

start_editor
click_main 890 600 # the bare surface: the main window has the keys
keys ctrl+i
answer "$work/section.png"

# The feet from four clicks on the ticks.
keys ctrl+k
within 10 eval '[ "$(xdotool getactivewindow getwindowname)" = "Set the section'"'"'s feet" ]' || fail "no frame dialog"
keys alt+p
for click in "100 10 200" "700 10 800" "10 50 120" "10 400 50"; do
  read -r cx cy feet <<<"$click"
  click_canvas "$cx" "$cy"
  answer "$feet"
done

# The boundary traced.
keys 1
for p in "50 300" "400 200" "750 260"; do
  read -r px py <<<"$p"
  click_canvas "$px" "$py"
done
keys 3
export_feet "$work/out/traced.csv"
export_feet "$work/out/traced.dxf"

/usr/bin/python3 - "$work/out/traced.csv" "$work/out/traced.dxf" <<'PY' || fail "the traced vertices are not where the boundary is"
import csv, sys, ezdxf
# lateral = 200 + (x - 100) ft, elevation = 120 - 0.2 (y - 50) ft: one pixel is 1 ft across, 0.2 ft high.
want = [(200 + x - 100, 120 - 0.2 * (y - 50)) for x, y in [(50, 300), (400, 200), (750, 260)]]
rows = list(csv.DictReader(open(sys.argv[1], newline="")))
got_csv = [(float(r["lateral_ft"]), float(r["elevation_ft"])) for r in rows if r["line"] == "1"]
doc = ezdxf.readfile(sys.argv[2])
polys = [e for e in doc.modelspace() if e.dxftype() == "POLYLINE"]
got_dxf = [(v.dxf.location.x, v.dxf.location.y) for v in polys[0].vertices] if polys else []
ok = True
for name, got in (("csv", got_csv), ("dxf", got_dxf)):
    if len(got) != len(want) or any(abs(g[0] - w[0]) > 1 or abs(g[1] - w[1]) > 0.2 for g, w in zip(got, want)):
        print(f"{name}: {got}, expected within a pixel of {want}")
        ok = False
sys.exit(0 if ok else 1)
PY

keys ctrl+s
within 5 test -s "$docs/Vrex-CAD-float.section.json" || fail "Ctrl+S wrote no section file"
cp "$docs/Vrex-CAD-float.section.json" "$work/first.section.json"
grep -q '"path": "'"$work"'/section.png"' "$work/first.section.json" || fail "the section file names no picture: $(cat "$work/first.section.json")"
click_main 890 150 # END
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"

start_editor "$docs/Vrex-CAD-float.csv"
click_main 890 600
rm "$docs/Vrex-CAD-float.section.json"
keys ctrl+s
within 5 test -s "$docs/Vrex-CAD-float.section.json" || fail "Ctrl+S after the start wrote no section file"
cmp -s "$work/first.section.json" "$docs/Vrex-CAD-float.section.json" ||
  fail "picture and feet did not come back: $(diff "$work/first.section.json" "$docs/Vrex-CAD-float.section.json")"
export_feet "$work/out/again.csv"
cmp -s "$work/out/traced.csv" "$work/out/again.csv" || fail "the lines export to other feet after the start"
click_main 890 150

[ "$failed" -eq 0 ] && echo "trace test passed"
exit "$failed"
