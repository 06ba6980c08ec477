#!/usr/bin/env bash
# Placing vertices exactly on a real desktop (Xvfb at 1366 x 768, openbox),
# with real keys: a vertex picked up, moved by the arrow keys (Right three
# times, Shift+Up, Down), dropped by a click where the pointer stands, and
# exported in feet moves by exactly the pixels pressed: 3 across, 9 up. With
# S, a new line's first click 3 pixels off a vertex takes that vertex; with P,
# a position typed in feet lands on the pixel nearest it. The pixels are read
# from the export file, the feet from the feet CSV and the section file.
#
#   precise_test.sh EDITOR
set -uo pipefail

editor=$(realpath "$1")
. "$(dirname "$0")/desktop_session.sh"

unset QT_QPA_PLATFORMTHEME
start_desktop 1366x768
start_editor

click_main 890 600 # the bare surface: the main window has the keys

# Line 1, then its second vertex picked up, moved by keys and dropped in place.
keys 1
click_canvas 100 100
click_canvas 300 200
keys 3
keys 2             # Modify a Line
click_canvas 200 150 # inside the line's box
keys 2             # Select this Line
keys 3             # Edit a line point
click_canvas 299 199 # picks up (300,200)
keys Right Right Right shift+Up Down
xdotool click 1 # the drop, the pointer where it picked the vertex up
sleep 0.4
# Esc ends point editing: "Done" rests, as designed, after a drop outside
# the line's box, and the vertex now stands above the click.
keys Escape

# Snapping: the first click 3 pixels off line 1's first vertex takes it.
keys s
keys 1
click_canvas 103 102
click_canvas 150 300
keys 3
keys s

# A position typed in feet: lateral 5000 ft, elevation 40 ft.
keys 1
keys p
within 10 eval '! main_active' || fail "no dialog for the typed position"
sleep 0.3
keys ctrl+a
type_text 5000
keys Tab
type_text 40
keys Return
within 10 main_active || fail "the position dialog stayed"
keys 3

export_feet "$work/lines.csv"
keys ctrl+shift+w
within 5 test -s "$docs/Vrex-CAD-float.csv" || fail "Ctrl+Shift+W wrote no export file"
# The feet are in the journal, which holds the whole section.
journal=$(ls -t "$HOME"/.local/state/vrex-graphics/journal-*.csv 2>/dev/null | head -n 1)
[ -n "$journal" ] || fail "no journal holds the section"

/usr/bin/python3 - "$docs/Vrex-CAD-float.csv" "$work/lines.csv" "$journal" <<'PY' ||
import csv, json, sys
pixels = {}
line = 0
for record in open(sys.argv[1], newline=""):
    words = record.split()
    if record.startswith("LoopingStart"):
        line += 1
        pixels[line] = []
    elif record.startswith("InLine"):
        pixels[line].append((int(words[3]), int(words[4])))
want = {1: [(100, 100), (303, 191)], 2: [(100, 100), (150, 300)]}
frame = json.load(open(sys.argv[3]))["frame"]
across = (frame["right"] - frame["left"]) / 785
down = (frame["bottom"] - frame["top"]) / 442
want[3] = [(round((5000 - frame["left"]) / across), round((40 - frame["top"]) / down))]
ok = pixels == want
if not ok:
    print(f"pixels {pixels}, expected {want}")
rows = [r for r in csv.DictReader(open(sys.argv[2], newline="")) if r["line"] == "1"]
moved = (float(rows[1]["lateral_ft"]), float(rows[1]["elevation_ft"]))
picked = (frame["left"] + 300 * across, frame["top"] + 200 * down)
# Exactly 3 pixels across and 9 up, to the feet file's six decimals.
expected = (picked[0] + 3 * across, picked[1] - 9 * down)
if abs(moved[0] - expected[0]) > 1e-6 or abs(moved[1] - expected[1]) > 1e-6:
    print(f"moved vertex at {moved} ft, expected {expected} ft")
    ok = False
sys.exit(0 if ok else 1)
PY
  fail "the vertices are not where the keys, the snapping and the typed feet put them"

click_main 890 150 # END
within 10 eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "END did not end the program"

[ "$failed" -eq 0 ] && echo "precise editing test passed"
exit "$failed"
