#!/usr/bin/python3
"""The model export read back by programs that are not ours.

Plays each script case given through the driver in a fresh folder, then
reads every model file it wrote: the DXF with ezdxf (its audit must find no
error, the units must be feet) and with GDAL (each region a polygon), the
CSV with Python's csv module; shapely, from Debian's python3-shapely, then
checks that each region is valid, that no two overlap by more than 1e-6
square feet, and that their union is the box below the ground surface.

Usage: model_readers.py DRIVER CASE.vrs...
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

import ezdxf
from shapely.geometry import LineString, Polygon, box
from shapely.ops import unary_union

KIND_LAYERS = {"GROUND_SURFACE", "BOUNDARY", "WATER_TABLE", "FAULT_LINE", "RIVER_CUT", "BOTTOM_OF_CPTS",
               "TREND_LINE", "OTHER", "LINES", "0"}
failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def check_tiling(where, polygons, expected):
    for i, p in enumerate(polygons):
        if not p.is_valid:
            fail(where, f"region {i + 1} is not valid")
    for i in range(len(polygons)):
        for j in range(i + 1, len(polygons)):
            overlap = polygons[i].intersection(polygons[j]).area
            if overlap > 1e-6:
                fail(where, f"regions {i + 1} and {j + 1} overlap by {overlap} sq ft")
    union = unary_union(polygons)
    apart = union.symmetric_difference(expected).area
    if apart > 1e-6:
        fail(where, f"the union of the regions differs from the box below the ground by {apart} sq ft")


def box_below_ground(doc):
    """The box from the header's extents, cut by the ground surface line when there is one."""
    (x0, y0, _), (x1, y1, _) = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
    whole = box(x0, y0, x1, y1)
    ground = [e for e in doc.modelspace().query("LWPOLYLINE") if e.dxf.layer == "GROUND_SURFACE"]
    if not ground:
        return whole
    points = [(p[0], p[1]) for p in ground[0].get_points("xy")]
    if points[0][0] > points[-1][0]:
        points.reverse()
    below = Polygon(points + [(points[-1][0], y0 - 1), (points[0][0], y0 - 1)])
    return whole.intersection(below)


def read_dxf(path):
    where = os.path.basename(path)
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        fail(where, f"ezdxf's audit: {error}")
    if doc.dxfversion != "AC1015":
        fail(where, f"version {doc.dxfversion}, not R2000")
    if doc.header.get("$INSUNITS") != 2:
        fail(where, "$INSUNITS is not 2 (feet)")
    closed = [e for e in doc.modelspace().query("LWPOLYLINE") if e.closed]
    for e in closed:
        if e.dxf.layer in KIND_LAYERS:
            fail(where, f"a closed polyline on the kind layer {e.dxf.layer}")
        if not doc.layers.has_entry(e.dxf.layer):
            fail(where, f"the layer {e.dxf.layer} is not declared")
    open_lines = [e for e in doc.modelspace().query("LWPOLYLINE") if not e.closed]
    for e in open_lines:
        if e.dxf.layer not in KIND_LAYERS:
            fail(where, f"an open polyline on {e.dxf.layer}, not a kind's layer")

    # GDAL reads the DXF apart from ezdxf; each region must come out as a polygon.
    materials = sorted({e.dxf.layer for e in closed})
    where_clause = "Layer IN (" + ",".join("'" + m.replace("'", "''") + "'" for m in materials) + ")"
    out = subprocess.run(["ogr2ogr", "-f", "GeoJSON", "/vsistdout/", path, "-nlt", "POLYGON", "-where", where_clause],
                         check=True, capture_output=True, text=True).stdout
    features = json.loads(out)["features"]
    if len(features) != len(closed):
        fail(where, f"GDAL read {len(features)} regions, ezdxf {len(closed)}")
    polygons = []
    for f in features:
        if f["geometry"]["type"] != "Polygon":
            fail(where, f"GDAL read a {f['geometry']['type']}, not a polygon")
            continue
        rings = f["geometry"]["coordinates"]
        polygons.append(Polygon(rings[0], rings[1:]))
    check_tiling(where, polygons, box_below_ground(doc))
    return doc


def read_csv(path, doc):
    where = os.path.basename(path)
    raw = open(path, "rb").read()
    if raw.count(b"\n") != raw.count(b"\r\n"):
        fail(where, "a line that does not end in CR LF")
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    if rows[0] != ["region", "material", "vertex", "lateral_ft", "elevation_ft"]:
        fail(where, f"heading {rows[0]}")
    rings = {}
    for row in rows[1:]:
        rings.setdefault(int(row[0]), []).append((float(row[3]), float(row[4])))
    polygons = []
    for n, ring in rings.items():
        if ring[0] == ring[-1]:
            fail(where, f"region {n} repeats its first vertex")
        p = Polygon(ring)
        if not p.exterior.is_ccw:
            fail(where, f"region {n} is not counter-clockwise")
        polygons.append(p)
    expected = box_below_ground(doc) if doc else unary_union(polygons).envelope
    check_tiling(where, polygons, expected)


def main():
    driver = os.path.abspath(sys.argv[1])
    read = 0
    for case in sys.argv[2:]:
        with tempfile.TemporaryDirectory() as work:
            env = dict(os.environ, USERPROFILE=work, QT_QPA_PLATFORM="offscreen")
            os.makedirs(os.path.join(work, "My Documents"))
            subprocess.run([driver, os.path.abspath(case)], cwd=work, env=env, check=True, capture_output=True)
            names = sorted(os.listdir(work))
            doc = None
            for name in names:
                if name.endswith(".dxf"):
                    doc = read_dxf(os.path.join(work, name))
                    read += 1
            for name in names:
                if name.endswith(".csv"):
                    read_csv(os.path.join(work, name), doc)
                    read += 1
    if read == 0:
        fail("cases", "no model file written")
    for f in failures:
        print(f)
    print(f"{read} model files read, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
