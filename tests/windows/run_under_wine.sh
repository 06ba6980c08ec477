#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: the emulator CMake
# puts before every test command of build-windows/. The Wine prefix is made
# on first use (make windows-test removes it first, so each run starts on a
# fresh one); the DLL folder holds Qt and MinGW's runtime, as beside the
# installed program.
# Usage: run_under_wine.sh PREFIX DLL_FOLDER PROGRAM.exe [ARGS...]
set -euo pipefail
prefix=$1 dlls=$2
shift 2
command -v wine >/dev/null || { echo "wine is missing: run tools/install-deps.sh windows" >&2; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Tests start in parallel; one of them makes the prefix, the others wait.
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || { echo "wineboot could not make $prefix" >&2; exit 1; }
    wineserver -w
  fi
) 9>"$prefix.lock"
export WINEPATH
WINEPATH=$(winepath -w "$dlls")
exec wine "$@"
