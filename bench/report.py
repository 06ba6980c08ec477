#!/usr/bin/env python3
"""Reads Google Benchmark's JSON output and prints the medians and the
ratios the performance targets are set on (the ratios last)."""

import json
import sys

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (label, numerator, denominator, target)
RATIOS = [
    ("scene pass / clear", "BM_ScenePass", "BM_CanvasClear", 2.0),
    ("startup / bare Qt window", "BM_StartUp", "BM_BareWindowStartUp", 1.5),
    ("click with journal / without", "BM_ClickAppendJournal", "BM_ClickAppend", 1.5),
    ("paced click with journal / without", "BM_PacedClickAppendJournal", "BM_PacedClickAppend", 1.1),
    ("start with 1000 leftovers / with none", "BM_StartUpLeftovers", "BM_StartUp", 1.3),
    ("scene pass with picture / without", "BM_ScenePassWithPicture", "BM_ScenePassWithoutPicture", 1.3),
    ("open picture / decode alone", "BM_OpenPicture", "BM_DecodeAlone", 1.0),
    ("open 35 MP TIFF / decode alone", "BM_OpenTiff", "BM_DecodeTiffAlone", 1.0),
    ("canvas move, nothing changes / canvas move, a vertex dragged", "BM_CanvasMove", "BM_CanvasMoveDragged", 0.2),
    ("magnifier move / canvas move", "BM_MagnifierMove", "BM_CanvasMoveBigPicture", 1.5),
    ("click in a 5000-vertex section / in a 55-vertex one", "BM_ClickLargeSection", "BM_ClickSmallSection", 2.0),
    # Reported, with no target yet.
    ("save 5000-vertex document / write 55-vertex export file", "BM_SaveLargeDocument", "BM_WriteSmallExportFile", None),
]


def medians(report):
    """Median real time in nanoseconds by benchmark name."""
    found = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            continue
        name = b["run_name"].split("/")[0]
        found[name] = (b["real_time"] * TO_NS[b["time_unit"]], b.get("repetitions", 0))
    return found


def show(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.1f} ms"
    return f"{ns / 1e3:.1f} us"


def main():
    with open(sys.argv[1]) as f:
        report = json.load(f)
    found = medians(report)
    errors = [b["name"] for b in report["benchmarks"] if b.get("error_occurred")]
    if errors:
        print("failed: " + ", ".join(sorted(set(errors))), file=sys.stderr)
    for name, (ns, reps) in sorted(found.items()):
        print(f"median of {reps}: {name} {show(ns)}")
    lines = []
    missing = False
    for label, num, den, target in RATIOS:
        if num in found and den in found:
            lines.append(f"{label}: {found[num][0] / found[den][0]:.2f}")
        else:
            lines.append(f"{label}: n/a")
            missing = True
    memory = [b for b in report["benchmarks"]
              if b["run_name"].startswith("BM_TiffPeakMemory") and b.get("aggregate_name") == "median"]
    if memory:
        print(f"open 35 MP TIFF, peak memory above the program without it: {memory[0]['extra_MB']:.0f} MB (target <= 400)")
    print("targets: " + ", ".join(f"{label} <= {target}" for label, _, _, target in RATIOS if target is not None))
    for line in lines:
        print(line)
    return 1 if missing or errors else 0


if __name__ == "__main__":
    sys.exit(main())
