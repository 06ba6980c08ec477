#!/usr/bin/env bash
# Runs one script case through vrex-script in a fresh profile folder and
# compares what it printed (NAME.out), the export file it wrote (NAME.csv)
# and the snapshots it took (NAME.SNAP.png) with the kept copies.
#
# Directives in the script's comments:
#   #! no-documents-folder   the profile has no "My Documents" folder
#   #! exit N                the driver must exit with N (default 0)
# NAME.before.csv, when present, is put in place as an earlier export file.
# The test pictures (tests/data/pictures) are in the folder pictures/ beside
# the script's working folder, with worked_example.csv, an export file, and
# an empty folder named in Greek, Γεωλογία; the
# feet files and documents a case writes there (*.csv, *.dxf, *.vrex) are
# compared with NAME.FILE.
# UPDATE=1 rewrites the kept copies from this run.
#
# Usage: run_case.sh DRIVER CASE [LAUNCHER...]
# With a launcher (the Windows build's Wine runner), the driver runs through it
# and is given its paths as Windows names them; its output's CR LF line ends,
# as text is written on Windows, are read as LF.
set -uo pipefail

driver=$(realpath "$1")
case_file=$(realpath "$2")
launcher=("${@:3}")
dir=$(cd "$(dirname "$case_file")" && pwd)
name=$(basename "$case_file" .vrs)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export USERPROFILE="$work/profile"
mkdir -p "$USERPROFILE"
docs="$USERPROFILE/My Documents"
grep -q '^#! no-documents-folder' "$case_file" || mkdir -p "$docs"
cp -r "$dir/../data/pictures" "$work/pictures"
cp "$dir/../data/worked_example.csv" "$work/worked_example.csv"
mkdir "$work/Γεωλογία" # a folder named in Greek, for documents kept there
[ -f "$dir/$name.before.csv" ] && cp "$dir/$name.before.csv" "$docs/Vrex-CAD-float.csv"
expected_exit=$(sed -n 's/^#! exit \([0-9]*\)/\1/p' "$case_file")
expected_exit=${expected_exit:-0}

if [ ${#launcher[@]} -eq 0 ]; then
  (cd "$work" && "$driver" "$case_file" >"$work/stdout" 2>"$work/stderr")
  status=$?
else
  win() { local p=${1//\//\\}; printf 'Z:%s' "$p"; } # Wine's drive Z: is the Unix root
  win_work=$(win "$work")
  # Wine sets USERPROFILE to its own profile: the case's is set inside.
  run_under_launcher() {
    (cd "$work" && "${launcher[@]}" cmd /c "set USERPROFILE=$(win "$USERPROFILE")&& $(win "$driver") $(win "$case_file")" \
      >"$work/stdout" 2>"$work/stderr")
  }
  run_under_launcher
  status=$?
  # Now and then, with other Wine programs starting beside it, the driver is
  # never started: a failure with not a byte written by anyone. That one is
  # tried again once; a driver that ran and failed is not.
  if [ "$status" -ne 0 ] && [ "$status" -ne "$expected_exit" ] && [ ! -s "$work/stdout" ] && [ ! -s "$work/stderr" ]; then
    run_under_launcher
    status=$?
  fi
  sed -i 's/\r$//' "$work/stdout"
  # The export file's path as Windows names it stands for the same file, as
  # printed (a quoted text doubles each backslash) and as in an export; the
  # system's words for "no such folder" stand for Linux's.
  win_export="$win_work\\profile\\My Documents\\Vrex-CAD-float.csv"
  python3 - "$work/stdout" "$win_export" "$work/profile/My Documents/Vrex-CAD-float.csv" <<'PY'
import sys
path, windows, unix = sys.argv[1:]
text = open(path, encoding="utf-8", errors="surrogateescape").read()
text = text.replace(windows.replace("\\", "\\\\"), unix).replace(windows, unix)
for words in ("Path not found", "The system cannot find the path specified"):
    text = text.replace(": " + words + '"', ': No such file or directory"')
open(path, "w", encoding="utf-8", errors="surrogateescape").write(text)
PY
fi
failed=0
# The profile folder differs from run to run.
sed -i "s|$work|<work>|g" "$work/stdout"

if [ "$status" -ne "$expected_exit" ]; then
  echo "exit status $status, expected $expected_exit"; cat "$work/stderr"; failed=1
fi

check() { # kept actual what
  if [ "${UPDATE:-0}" = 1 ]; then cp "$2" "$1"; return; fi
  if [ ! -f "$1" ]; then echo "missing kept copy $1 of $3"; failed=1; return; fi
  if ! cmp -s "$1" "$2"; then
    echo "$3 differs from $(basename "$1"):"
    case "$1" in *.png) ;; *) diff -u "$1" "$2" | cat -A | head -60 ;; esac
    failed=1
  fi
}

check "$dir/$name.out" "$work/stdout" "the driver's output"

export_file="$docs/Vrex-CAD-float.csv"
if grep -q '^#! no-documents-folder' "$case_file"; then
  created=$(find "$USERPROFILE" -mindepth 1 | head -5)
  [ -n "$created" ] && { echo "created in the profile: $created"; failed=1; }
elif [ -f "$export_file" ] && { [ -f "$dir/$name.csv" ] || [ -f "$dir/$name.before.csv" ] || [ "${UPDATE:-0}" = 1 ]; }; then
  check "$dir/$name.csv" "$export_file" "the export file"
elif [ -f "$export_file" ]; then
  echo "an export file was written but no $name.csv is kept"; failed=1
elif [ -f "$dir/$name.csv" ]; then
  echo "no export file written"; failed=1
fi

for written in "$work"/*.csv "$work"/*.dxf "$work"/*.vrex; do
  [ -e "$written" ] || continue
  [ "$(basename "$written")" = worked_example.csv ] && cmp -s "$written" "$dir/../data/worked_example.csv" && continue
  check "$dir/$name.$(basename "$written")" "$written" "the feet file $(basename "$written")"
done

for shot in "$work"/*.png; do
  [ -e "$shot" ] || continue
  check "$dir/$name.$(basename "$shot")" "$shot" "snapshot $(basename "$shot")"
done

exit $failed
