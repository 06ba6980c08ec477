#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: the emulator CMake
# puts before every test command of build-windows/. The Wine prefix is made
# on first use (make windows-test removes it first, so each run starts on a
# fresh one). The DLL folders (separated by ":") hold Qt and MinGW's runtime.
# The prefix is for headless runs: Wine's null display driver lets a Qt
# program on the offscreen platform make the hidden windows it needs.
# Usage: run_under_wine.sh PREFIX DLL_FOLDERS PROGRAM.exe [ARGS...]
set -euo pipefail
prefix=$1 dlls=$2
shift 2
command -v wine >/dev/null || { echo "wine is missing: run tools/install-deps.sh windows" >&2; exit 1; }
# Wine's menu builder would put menu entries, icons and file types for the
# prefix into the user's own desktop; and Wine links the profile's folders
# (Documents, Desktop) to those of HOME: a home of the prefix's own keeps
# every test's files in the build tree.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$prefix.home XDG_DATA_HOME=$prefix.home/.local/share XDG_CONFIG_HOME=$prefix.home/.config \
  XDG_CACHE_HOME=$prefix.home/.cache
mkdir -p "$HOME"
# Tests start in parallel; one of them makes the prefix, the others wait.
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || { echo "wineboot could not make $prefix" >&2; exit 1; }
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    # Wine has no face of the forms' family: the metric twin the Linux build uses.
    cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$prefix/drive_c/windows/Fonts/"
    wineserver -w
  fi
) 9>"$prefix.lock"
# Wine's drive Z: is the Unix root.
IFS=: read -r -a folders <<<"$dlls"
WINEPATH=
for folder in "${folders[@]}"; do
  WINEPATH+="${WINEPATH:+;}Z:${folder//\//\\}"
done
export WINEPATH
exec wine "$@"
