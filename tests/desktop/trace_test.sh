#!/usr/bin/env bash
# Tracing a cross section on a real desktop (Xvfb at 1366 x 768, openbox),
# with real keys and clicks: a picture made here, with two lateral ticks, two
# elevation ticks and a known boundary, is opened with Ctrl+I; the feet are
# set from four clicks on the ticks with their feet typed; the boundary is
# traced and exported in feet to CSV and DXF, every vertex within one pixel's
# feet of the known boundary. Both lines named with Ctrl+L in its dialog
# (a name typed, a kind chosen); Ctrl+S saves the section under a name typed
# in the real save dialog; Ctrl+N, a line, Ctrl+S under another name; Ctrl+O
# opens the first again: Ctrl+Shift+S writes it byte for byte as first saved
# (lines, names, picture and feet exact), and the second file is untouched.
#
#   trace_test.sh EDITOR
set -uo pipefail

editor=$(realpath "$1")
. "$(dirname "$0")/desktop_session.sh"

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

unset QT_QPA_PLATFORMTHEME
start_desktop 1366x768
mkdir -p "$work/out"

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

# The boundary traced, and a water table over it.
keys 1
for p in "50 300" "400 200" "750 260"; do
  read -r px py <<<"$p"
  click_canvas "$px" "$py"
done
name_line "Top of clay" b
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

keys 1
for p in "60 150" "700 160"; do
  read -r px py <<<"$p"
  click_canvas "$px" "$py"
done
name_line "Water table" w
keys 3

# Saved under a name typed in the save dialog, which starts in the documents folder.
keys ctrl+s
answer "$work/out/first.vrex"
within 5 test -s "$work/out/first.vrex" || fail "Ctrl+S saved no document"
/usr/bin/python3 - "$work/out/first.vrex" "$work/section.png" <<'PY' || fail "the document does not hold the section: $(cat "$work/out/first.vrex")"
import json, sys
doc = json.load(open(sys.argv[1]))
lines = [(l["name"], l["kind"], [tuple(v) for v in l["vertices"]]) for l in doc["lines"]]
want = [("Top of clay", "boundary", [(50, 300), (400, 200), (750, 260)]),
        ("Water table", "water table", [(60, 150), (700, 160)])]
ok = lines == want and doc["picture"]["path"] == sys.argv[2]
f = doc["frame"]
# Two clicks 600 px apart for 600 ft, two 350 px apart for 70 ft.
ok = ok and abs(f["left"] - 100) < 1e-9 and abs(f["right"] - 885) < 1e-9
ok = ok and abs(f["top"] - 130) < 1e-9 and abs(f["bottom"] - 41.6) < 1e-9
if not ok:
    print(lines, doc["picture"], f)
sys.exit(0 if ok else 1)
PY

# A new section, saved under another name.
keys ctrl+n
keys 1
click_canvas 200 100
click_canvas 300 120
keys 3
keys ctrl+s
answer "$work/out/second.vrex"
within 5 test -s "$work/out/second.vrex" || fail "Ctrl+S saved no second document"
cp "$work/out/second.vrex" "$work/second.kept"

# The first opened again is exactly as it was saved.
keys ctrl+o
answer "$work/out/first.vrex"
keys ctrl+shift+s
answer "$work/out/again.vrex"
within 5 test -s "$work/out/again.vrex" || fail "Ctrl+Shift+S saved no document"
cmp -s "$work/out/first.vrex" "$work/out/again.vrex" ||
  fail "the first section did not come back exactly: $(diff "$work/out/first.vrex" "$work/out/again.vrex")"
cmp -s "$work/second.kept" "$work/out/second.vrex" || fail "the second document changed"
click_main 890 150 # END
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"

[ "$failed" -eq 0 ] && echo "trace test passed"
exit "$failed"
