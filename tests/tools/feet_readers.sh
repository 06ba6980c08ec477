#!/usr/bin/env bash
# The lines exported in feet are read back by two readers of other makers,
# ezdxf (python3-ezdxf) and GDAL's ogrinfo (gdal-bin): every vertex of the CSV
# and of the DXF within 0.001 ft of where the frame puts it. The frame is set
# from reference points with uneven feet per pixel, and the lines reach all
# four edges of the canvas.
set -euo pipefail

driver=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export USERPROFILE="$work/profile"
mkdir -p "$USERPROFILE/My Documents"

cat >lines.vrs <<'SCRIPT'
key 1
tap 0 0 1
tap 785 442 1
tap 392 17 1
key 3
key 1
tap 13 431 1
tap 777 3 1
key 3
key 1
tap 500 300 1
key 3
calibrate 100 50 1203.25 700 60 1890.5 40 30 612.75 60 400 -35.125
export-feet lines.csv
export-feet lines.dxf
SCRIPT
QT_QPA_PLATFORM=offscreen "$driver" lines.vrs >/dev/null

# Not the pyenv shim a developer may have first on PATH: Debian's Python holds ezdxf.
/usr/bin/python3 - <<'PY'
import csv, re, subprocess, sys
import ezdxf

pixels = [[(0, 0), (785, 442), (392, 17)], [(13, 431), (777, 3)], [(500, 300)]]
# The frame from the reference points, worked out here on its own.
per_x = (1890.5 - 1203.25) / (700 - 100)
per_y = (-35.125 - 612.75) / (400 - 30)
left = 1203.25 - 100 * per_x
top = 612.75 - 30 * per_y
expected = [[(left + x * per_x, top + y * per_y) for x, y in line] for line in pixels]
failures = []

def compare(reader, lines):
    if [len(l) for l in lines] != [len(l) for l in expected]:
        failures.append(f"{reader}: lines of {[len(l) for l in lines]} vertices, expected {[len(l) for l in expected]}")
        return
    for i, (got, want) in enumerate(zip(lines, expected)):
        for j, ((gx, gy), (wx, wy)) in enumerate(zip(got, want)):
            if abs(gx - wx) > 0.001 or abs(gy - wy) > 0.001:
                failures.append(f"{reader}: line {i + 1} vertex {j + 1} at {gx}, {gy}, expected {wx}, {wy}")

# CSV, by Python's reader and by ogrinfo.
with open("lines.csv", newline="", encoding="utf-8") as f:
    raw = f.read()
if raw.count("\r\n") != raw.count("\n") or not raw.startswith("line,vertex,lateral_ft,elevation_ft,name,kind\r\n"):
    failures.append("csv: header or line ends wrong")
rows = list(csv.DictReader(raw.splitlines()))
lines = {}
for r in rows:
    lines.setdefault(int(r["line"]), []).append((float(r["lateral_ft"]), float(r["elevation_ft"])))
compare("csv", [lines[k] for k in sorted(lines)])

def ogr_lines(path, *options):
    out = subprocess.run(["ogrinfo", "-ro", "-al", *options, path], check=True, capture_output=True, text=True).stdout
    found = []
    for kind, body in re.findall(r"^\s*(LINESTRING Z|LINESTRING|POINT Z|POINT) \(([^)]*)\)", out, re.M):
        found.append([tuple(float(v) for v in p.split()[:2]) for p in body.split(",")])
    return found

ogr_csv = ogr_lines("lines.csv", "-oo", "X_POSSIBLE_NAMES=lateral_ft", "-oo", "Y_POSSIBLE_NAMES=elevation_ft")
compare("ogrinfo csv", [[p for i, p in enumerate(sum(ogr_csv, [])) if int(rows[i]["line"]) == k] for k in sorted(lines)])

# DXF, by ezdxf and by ogrinfo.
doc = ezdxf.readfile("lines.dxf")
dxf_lines = []
for e in doc.modelspace():
    if e.dxftype() == "POLYLINE":
        dxf_lines.append([(v.dxf.location.x, v.dxf.location.y) for v in e.vertices])
    elif e.dxftype() == "POINT":
        dxf_lines.append([(e.dxf.location.x, e.dxf.location.y)])
compare("ezdxf", dxf_lines)
compare("ogrinfo dxf", ogr_lines("lines.dxf"))

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
PY
