#!/usr/bin/env python3
"""Checks the feet a tilted scan's case exported against the truth.

The scan (tests/data/pictures/tilted_section.png) is a section turned by 0.4
degrees: along its own axes 1.5 ft a pixel across and 0.5 ft down, lateral 0
and elevation 320 at its top left corner. Each vertex the case tapped must
have been exported within half a pixel's feet of the feet of its pixel.

Usage: tilted_scan_check.py CASE.vrs EXPORTED.csv
"""
import csv
import math
import sys

TURN = math.radians(0.4)
LATERAL_PER_PIXEL, ELEVATION_PER_PIXEL = 1.5, 0.5
TOP_ELEVATION = 320.0


def true_feet(x, y):
    along = math.cos(TURN) * x + math.sin(TURN) * y
    down = -math.sin(TURN) * x + math.cos(TURN) * y
    return LATERAL_PER_PIXEL * along, TOP_ELEVATION - ELEVATION_PER_PIXEL * down


def main():
    taps = []
    with open(sys.argv[1], encoding="utf-8") as script:
        for line in script:
            words = line.split()
            if words[:1] == ["tap"]:
                taps.append((float(words[1]), float(words[2])))
    with open(sys.argv[2], newline="", encoding="utf-8") as exported:
        rows = list(csv.DictReader(exported))
    if len(rows) != len(taps) or not rows:
        sys.exit(f"{len(rows)} vertices exported for {len(taps)} taps")
    worst = [0.0, 0.0]
    for (x, y), row in zip(taps, rows):
        lateral, elevation = true_feet(x, y)
        errors = (abs(float(row["lateral_ft"]) - lateral), abs(float(row["elevation_ft"]) - elevation))
        worst = [max(worst[0], errors[0]), max(worst[1], errors[1])]
        if errors[0] > LATERAL_PER_PIXEL / 2 or errors[1] > ELEVATION_PER_PIXEL / 2:
            sys.exit(f"pixel {x:g},{y:g}: {errors[0]:.3f} ft across, {errors[1]:.3f} ft in elevation from the truth")
    print(f"largest error {worst[0]:.3f} ft across ({worst[0] / LATERAL_PER_PIXEL:.3f} pixel), "
          f"{worst[1]:.3f} ft in elevation ({worst[1] / ELEVATION_PER_PIXEL:.3f} pixel)")


main()
