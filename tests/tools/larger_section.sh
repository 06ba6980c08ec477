#!/usr/bin/env bash
# A larger section of 5,000 vertices made through the driver, as a user
# makes it: 25 lines of 200 clicks. The 5,001st vertex is refused in the
# larger section's words; "Write && End" refuses the drawing with the reason,
# writes nothing and does not end; the setting cannot be turned off under it;
# every vertex stays where it was clicked; the section saved to a document,
# a new one begun and the document opened again holds every vertex and the
# setting. The script is made here: 5,000 taps are data, not reading.
set -euo pipefail

driver=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export USERPROFILE="$work/profile"
mkdir -p "$USERPROFILE/My Documents"

/usr/bin/python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
out = ["larger on"]
for i in range(25):
    out.append("click Button1_NewRenameLeft_8cbn")
    out += [f"tap {2 + 3 * k + i % 3} {8 + 17 * i} 1" for k in range(200)]
    out.append("click Button3_EditDone_8cbn")
out += ["click Button1_NewRenameLeft_8cbn", "tap 700 435 1", "dump", "click Button_Cancel8cbn",
        "click End8cbn", "dump", "larger off", "dump", "save big.vrex", "key Ctrl+N", "open big.vrex", "dump"]
open(f"{work}/big.vrs", "w").write("\n".join(out) + "\n")
PY

(cd "$work" && QT_QPA_PLATFORM=offscreen "$driver" big.vrs >"$work/stdout")

/usr/bin/python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
text = open(f"{work}/stdout", encoding="utf-8").read()
failures = []
dumps = text.split('UserMustSee8lbl "')[1:]
if len(dumps) != 4 or "ended" in text.splitlines():
    sys.exit(f"expected four dumps and no end:\n{text[:2000]}")
prompts = [d.split('"\n', 1)[0] for d in dumps]
export = f"{work}/profile/My Documents/Vrex-CAD-float.csv"
expected = [
    "Too many points in the drawing --- Max allowable is 5000",
    "Not written: the export file takes at most 43 lines, 20 vertices a line and 55 in all; line 1 has 200 "
    "vertices and this drawing has 5000 vertices in all. Ctrl+S keeps it all in the section document",
    "Larger section stays on: a section of the designed size holds at most 43 lines, 20 vertices a line and 55 in all; "
    "line 1 has 200 vertices and this drawing has 5000 vertices in all",
]
# A message longer than the line shows is cut in its middle (whole in the tooltip).
for got, want in zip(prompts, expected):
    head, cut, tail = got.partition("\u2026")
    if (got != want) if not cut else not (want.startswith(head) and want.endswith(tail) and len(got) < len(want)):
        failures.append(f"prompt {got!r}, expected {want!r}")
want_lines = [[(2 + 3 * k + i % 3, 8 + 17 * i) for k in range(200)] for i in range(25)]
for n, dump in enumerate(dumps):
    lines = [l for l in dump.splitlines() if l.startswith("line ")]
    got = [[tuple(int(v) for v in p.split(",")) for p in l.split(": ", 1)[1].split()] if ": " in l else [] for l in lines]
    want = want_lines + ([[]] if n == 0 else []) # the first dump has the refused line open, empty
    if n == 3 and not prompts[3].startswith("waiting"):
        failures.append(f"the document opened with the prompt {prompts[3]!r}")
    if got != want:
        failures.append(f"dump {n + 1}: {len(got)} lines of {sum(map(len, got))} vertices, not the ones clicked")
import json
document = json.load(open(f"{work}/big.vrex", encoding="utf-8"))
if document.get("larger") is not True or sum(len(l["vertices"]) for l in document["lines"]) != 5000:
    failures.append("the document does not hold the larger section")
if os.path.exists(export):
    failures.append("the export file was written")
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
PY
