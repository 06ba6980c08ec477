#!/usr/bin/env bash
# vrex-graphics.exe opens a file named in Greek, in Chinese and with an
# accent, given on its command line, on a Wine whose ANSI code page is 1252
# as on most Windows systems: the name reaches the program whole only in the
# UTF-16 command line. Twice: the shipped program, whose manifest makes the
# code page UTF-8 where Windows reads that (10 from 1903 on, and Wine), and a
# copy without its resources, as Windows 7 to 10 1809 treat it, which must
# take the name from the UTF-16 command line. Opened, the drawing is what the
# program keeps in its journal, in a LOCALAPPDATA of the test's own.
# Usage: open_named_files.sh PROGRAM.exe DRAWING.csv WORK RUNNER...
set -euo pipefail
program=$1 drawing=$2 work=$3
shift 3
runner=("$@")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
windows_path() { echo "Z:${1//\//\\}"; }
# The vertices of an export file or of a journal, in the section document's format.
records() { python3 "$(dirname "$0")/../support/vertices_of.py" "$1" || true; }

rm -rf "$work"
mkdir -p "$work/locale" "$work/without-manifest"
# Wine takes its code page from the locale's language: an English one, made
# here from Debian's locale sources (no system locale is installed for it).
localedef -i en_US -f UTF-8 "$work/locale/en_US.UTF-8" >"$work/localedef.log" 2>&1 ||
  { cat "$work/localedef.log"; fail "could not make the en_US.UTF-8 locale: is Debian's locales installed?"; }
export LOCPATH=$work/locale LANG=en_US.UTF-8
unset LC_ALL LC_CTYPE
x86_64-w64-mingw32-objcopy --remove-section .rsrc "$program" "$work/without-manifest/vrex-graphics.exe"
folder=$(dirname "$program")

expected=$(records "$drawing")
[ -n "$expected" ] || fail "$drawing holds no lines"
count=0
for exe in "$program" "$work/without-manifest/vrex-graphics.exe"; do
  for name in "$(printf '\xce\x93\xce\xb5\xcf\x89\xce\xbb\xce\xbf\xce\xb3\xce\xaf\xce\xb1.csv')" \
    "$(printf '\xe5\x9c\xb0\xe8\xb4\xa8\xe5\x89\x96\xe9\x9d\xa2.csv')" "$(printf 'B\xc3\xb6schung.csv')"; do
    count=$((count + 1))
    file=$work/$name
    local_data=$work/local-$count
    mkdir -p "$local_data"
    cp "$drawing" "$file"
    # Wine passes no QT_ variable on, and sets LOCALAPPDATA itself: both are
    # set inside. The copy finds Qt's plugins in the shipped folder.
    timeout 120 "${runner[@]}" cmd /c "set LOCALAPPDATA=$(windows_path "$local_data")&& set VREX_QUIT_WHEN_IDLE=1&& \
set QT_PLUGIN_PATH=$(windows_path "$folder")&& $(windows_path "$exe") -platform offscreen $(windows_path "$file")" \
      >"$work/run-$count.log" 2>&1 || { cat "$work/run-$count.log"; fail "$exe given $name did not end cleanly"; }
    journal=$(find "$local_data" -name 'journal-*.csv' | head -n 1)
    [ -n "$journal" ] || fail "given $name, $exe kept no drawing: it did not open the file"
    [ "$(records "$journal")" = "$expected" ] || fail "given $name, $exe opened another drawing: $(records "$journal")"
    echo "$exe opened $name"
  done
done
