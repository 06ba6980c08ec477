#!/usr/bin/env python3
"""Holds docs/architecture.md to the code: every file it names exists, and
every name its walks give ("Follow an event") is spelt somewhere in the
program's sources. A walk that names a function since renamed or removed
fails here instead of sending a reader on a search.

Usage: architecture_names.py PROJECT_ROOT
"""

import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
page = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
sources = [p for folder in ("src", "app", "tools", "tests/support") for p in (root / folder).rglob("*")
           if p.suffix in (".cpp", ".h")]
words = set()
for path in sources:
    words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", path.read_text(encoding="utf-8", errors="replace")))

problems = []

# Files and folders: as written, or under src/. Placeholders in capitals
# (LAYER/name.h, tests/FOLDER/) and the build tree are no files to find.
for token in re.findall(r"`([^`\s]+)`", page):
    if "/" not in token or token.startswith(("build", "../")) or re.search(r"[A-Z]{4,}", token):
        continue
    if not re.fullmatch(r"[\w./*-]+", token):
        continue
    path = token.rstrip("/")
    if "*" in path:
        if not list(root.glob(path)) and not list((root / "src").glob(path)):
            problems.append(f"no file matches {token}")
        continue
    # A pair of files may be named without its ending: qt/key_wiring.
    candidates = [base / (path + ending) for base in (root, root / "src") for ending in ("", ".h", ".cpp")]
    if not any(c.exists() for c in candidates):
        problems.append(f"no such file or folder: {token}")

# Names in the walks: each identifier of a backticked name or call.
walks = page.split("## Follow an event", 1)[1].split("\n## ", 1)[0]
for token in re.findall(r"`([^`]+)`", walks):
    if "/" in token or "+" in token or " " in token.split("(", 1)[0] or re.search(r"\.(cpp|h|md|sh)$", token):
        continue
    name = token.split("(", 1)[0]
    for part in re.split(r"::|->|\.", name):
        if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", part) and part not in words:
            problems.append(f"`{token}`: {part} is not in the sources")

for problem in problems:
    print(problem)
print(f"{len(problems)} failed" if problems else "every file and name of the map is in the tree")
sys.exit(1 if problems else 0)
