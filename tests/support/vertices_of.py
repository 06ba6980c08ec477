#!/usr/bin/env python3
"""Prints the vertices a file holds, one "X Y" a line, in drawing order: the
records of an export file, or the lines of a section document (the journal's
format). A file that holds neither prints nothing and exits 1."""
import json
import re
import sys

text = open(sys.argv[1], 'rb').read().decode('utf-8', 'replace')
vertices = []
if text.lstrip('\ufeff \r\n\t').startswith('{'):
    try:
        for line in json.loads(text)['lines']:
            vertices += [(x, y) for x, y in line['vertices']]
    except (ValueError, KeyError, TypeError):
        sys.exit(1)
else:
    vertices = [(int(m.group(1)), int(m.group(2)))
                for m in re.finditer(r'^InLine +Point > +(-?\d+) +(-?\d+)', text, re.M)]
for x, y in vertices:
    print(x, y)
sys.exit(0 if vertices else 1)
