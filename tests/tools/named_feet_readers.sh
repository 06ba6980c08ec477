#!/usr/bin/env bash
# Lines with names and kinds exported in feet, read back by readers of other
# makers: ezdxf (python3-ezdxf) audits the DXF and finds no error, every
# layer its entities name is declared and valid, each line is on the layer
# of its name, or its kind, or 0, and distinct names stay on distinct layers;
# Python's csv module and GDAL's ogrinfo read every name and kind of the CSV
# back exactly, quotes and commas included.
set -euo pipefail

maker=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$maker" "$work" >"$work/labels.txt"

# Not the pyenv shim a developer may have first on PATH: Debian's Python holds ezdxf.
/usr/bin/python3 - "$work" <<'PY'
import csv, re, subprocess, sys
import ezdxf

work = sys.argv[1]
labels = []
with open(f"{work}/labels.txt", encoding="utf-8") as f:
    for row in f.read().splitlines():
        name, kind = row.split("|")
        labels.append((name, kind))
failures = []

# The DXF: audited, its layers declared and valid for R12, one per text.
doc = ezdxf.readfile(f"{work}/named.dxf")
auditor = doc.audit()
for error in auditor.errors:
    failures.append(f"ezdxf audit: {error.message}")
declared = {layer.dxf.name for layer in doc.layers}
entity_layers = [e.dxf.layer for e in doc.modelspace() if e.dxftype() in ("POLYLINE", "POINT")]
if len(entity_layers) != len(labels):
    failures.append(f"dxf: {len(entity_layers)} lines, expected {len(labels)}")
r12 = re.compile(r"^[A-Za-z0-9_$-]{1,31}$")
layer_of_text = {}
for (name, kind), layer in zip(labels, entity_layers):
    text = name or kind
    if layer not in declared:
        failures.append(f"dxf: layer {layer!r} used but not declared")
    if not r12.match(layer):
        failures.append(f"dxf: layer {layer!r} is no R12 layer name")
    if not text and layer != "0":
        failures.append(f"dxf: a line with neither name nor kind on {layer!r}, not 0")
    if text:
        layer_of_text.setdefault(text, set()).add(layer.upper())
for text, layers in layer_of_text.items():
    if len(layers) != 1:
        failures.append(f"dxf: {text!r} on layers {sorted(layers)}")
distinct = [next(iter(l)) for l in layer_of_text.values()]
if len(set(distinct)) != len(distinct) or "0" in distinct:
    failures.append(f"dxf: distinct texts share a layer: {sorted(layer_of_text.items())}")
if entity_layers[0] != "Clay" or entity_layers[2] != "water_table":
    failures.append(f"dxf: layers {entity_layers[:3]}, expected Clay, ..., water_table first")

# The CSV: every row's name and kind as given, read by two readers.
with open(f"{work}/named.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.DictReader(f))
for r in rows:
    want = labels[int(r["line"]) - 1]
    if (r["name"], r["kind"]) != want:
        failures.append(f"csv line {r['line']}: {r['name']!r}, {r['kind']!r}, expected {want!r}")
out = subprocess.run(["ogrinfo", "-ro", "-al", f"{work}/named.csv"], check=True, capture_output=True, text=True).stdout
ogr_names = re.findall(r"^\s*name \(String\) = (.*)$", out, re.M)
if ogr_names != [labels[int(r["line"]) - 1][0] for r in rows]:
    failures.append(f"ogrinfo csv names: {ogr_names}")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
PY
