#!/usr/bin/env bash
# The magnifier on a real desktop (Xvfb at 1366 x 768, openbox), with real
# pointer moves: a picture twice the canvas's size, its left part in stripes
# one pixel wide (which the copy fitted to the canvas cannot show) and one
# blue pixel, is opened; M turns the magnifier on. With the pointer on the
# blue pixel's canvas pixel, the magnifier stands in the corner across from
# the pointer and shows the blue pixel at its cross; the pointer moved to the
# other side, over the stripes, it follows to the other corner and shows
# them. A click where the cross stood puts the vertex on that canvas pixel.
#
#   magnifier_test.sh EDITOR
set -uo pipefail

editor=$(realpath "$1")
. "$(dirname "$0")/desktop_session.sh"

# 1570 x 884: two picture pixels to a canvas pixel. Stripes over x < 700,
# the blue pixel at (801, 401), inside canvas pixel (400, 200).
/usr/bin/python3 - "$work/stripes.png" <<'PY'
import struct, sys, zlib
w, h = 1570, 884
rows = []
for y in range(h):
    row = bytearray()
    for x in range(w):
        if (x, y) == (801, 401):
            row += bytes((0, 0, 255))
        elif x < 700 and x % 2:
            row += bytes((0, 0, 0))
        else:
            row += bytes((255, 255, 255))
    rows.append(b"\0" + bytes(row))
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                               + chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))
PY

unset QT_QPA_PLATFORMTHEME
start_desktop 1366x768
start_editor
click_main 890 600 # the bare surface: the main window has the keys
keys ctrl+i
answer "$work/stripes.png"
keys ctrl+h # the picture full on the canvas too: the stripes' grey is the fitted copy's

# The canvas's drawing area on the screen.
read -r mx my < <(xwininfo -id "$(main_id)" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
ax=$((mx + 56))
ay=$((my + 128))
point_at() { xdotool mousemove --sync $((ax + $1)) $((ay + $2)); sleep 0.5; }
shot() { import -window root -display "$DISPLAY" "$work/$1.png"; convert "$work/$1.png" "$work/$1.ppm"; }

point_at 380 190
keys m
point_at 400 200 # moved in steps, as a hand moves it
shot near
point_at 150 380
point_at 100 350
shot far

# Where each magnifier stands is read from the pictures: a square whose
# middle is the cross, in the corner across from the pointer.
/usr/bin/python3 - "$work/near.ppm" "$work/far.ppm" "$ax" "$ay" <<'PY' || fail "the magnifier did not show the picture's own pixels where it should"
import sys
def load(path):
    data = open(path, "rb").read()
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    return w, data[len(data) - w * h * 3:]
ax, ay = int(sys.argv[3]), int(sys.argv[4])
def at(img, x, y):
    w, px = img
    i = (y * w + x) * 3
    return tuple(px[i:i + 3])
near, far = load(sys.argv[1]), load(sys.argv[2])
ok = True
# Pointer in the top right quarter: the magnifier at the bottom left, 200
# square, 4 pixels in from the drawing area's corner (442 high).
left, top = ax + 4, ay + 442 - 4 - 200
mid_x, mid_y = left + 100, top + 100
blues = [(x, y) for y in range(top, top + 200) for x in range(left, left + 200) if at(near, x, y) == (0, 0, 255)]
# One picture pixel, 4 x 4 screen pixels, inside the pointer's canvas pixel (8 x 8) in the middle.
if len(blues) != 16 or not all(abs(x - mid_x) <= 4 and abs(y - mid_y) <= 4 for x, y in blues):
    print("the blue pixel is not at the cross:", blues[:5], len(blues), "middle", mid_x, mid_y)
    ok = False
# The pointer moved over the stripes: the magnifier went to the top right,
# its frame there and gone from the bottom left,
far_left, far_top = ax + 785 - 4 - 200, ay + 4
if sum(at(far, far_left, far_top + 100)) > 300 or sum(at(far, left, top + 100)) < 300:
    print("the magnifier did not follow the pointer to the top right corner")
    ok = False
# and shows them: one picture pixel is 4 screen pixels at 4x, dark and light in turn.
row = [sum(at(far, x, far_top + 30)) < 200 for x in range(far_left + 10, far_left + 90)]
changes = sum(1 for a, b in zip(row, row[1:]) if a != b)
if changes < 15:
    print("no stripes in the magnifier, changes:", changes)
    ok = False
# The canvas itself, the fitted copy, shows them as one grey.
canvas_row = [sum(at(far, ax + x, ay + 300)) for x in range(60, 100)]
if max(canvas_row) - min(canvas_row) > 120:
    print("the canvas shows the stripes: the test picture does not tell the two apart", canvas_row)
    ok = False
sys.exit(0 if ok else 1)
PY

# A click where the cross stood: the vertex is that canvas pixel.
point_at 390 195
point_at 400 200
keys 1
xdotool click 1
sleep 0.4
# Held with H, the magnifier stays at the bottom left while the pointer goes
# to it; a click 24 screen pixels right of its middle (3 canvas pixels at 8
# a pixel) lands on canvas pixel 403, 200.
keys h
xdotool mousemove --sync $((ax + 4 + 100 + 24)) $((ay + 442 - 4 - 100))
sleep 0.5
xdotool click 1
sleep 0.4
keys 3
keys ctrl+shift+w
within 5 test -s "$docs/Vrex-CAD-float.csv" || fail "Ctrl+Shift+W wrote no export file"
grep -Eq "^InLine.*[^0-9]400 +200 " "$docs/Vrex-CAD-float.csv" ||
  fail "the click at the cross did not land on canvas pixel 400, 200: $(grep InLine "$docs/Vrex-CAD-float.csv")"
grep -Eq "^InLine.*[^0-9]403 +200 " "$docs/Vrex-CAD-float.csv" ||
  fail "the click in the held magnifier did not land on canvas pixel 403, 200: $(grep InLine "$docs/Vrex-CAD-float.csv")"

click_main 890 150 # END
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"
[ "$failed" -eq 0 ] && echo "magnifier test passed"
exit "$failed"
