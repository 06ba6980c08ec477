#!/usr/bin/env bash
# Builds the Windows installer from an existing build tree, installs it
# silently under Wine on a prefix of its own, starts the installed program
# headless until idle, checks its Start-menu entry, uninstalls it silently and
# checks that nothing it installed is left behind.
# Usage: windows_installer_test.sh CPACK BUILD_DIR VERSION RUN_UNDER_WINE [ARGS...]
set -euo pipefail
cpack=$1 build=$2 version=$3 run_under_wine=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
command -v makensis >/dev/null || fail "makensis is missing: run tools/install-deps.sh windows"

work=$build/installer-test
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
# No DLL folder: the installed program must find all it needs beside itself.
wine_run() { "$run_under_wine" "$prefix" "" "$@"; }
export WINEPREFIX=$prefix WINEDEBUG=-all

"$cpack" --config "$build/CPackConfig.cmake" -G NSIS -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
installer=$work/vrex-graphics-$version-win64.exe
[ -f "$installer" ] || fail "cpack made no $(basename "$installer")"

# The prefix as it is before the installer touches it, to compare with after.
wine_run cmd /c exit >/dev/null 2>&1 || fail "could not make the Wine prefix"
wineserver -w
snapshot() { (cd "$prefix/drive_c" && find . ! -path './windows/*' ! -path './users/*/Temp/*' | LC_ALL=C sort); }
snapshot >"$work/before.txt"

wine_run "$installer" /S >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "the silent install failed"; }
wineserver -w
folder="$prefix/drive_c/Program Files/Vrex graphics"
[ -f "$folder/vrex-graphics.exe" ] || fail "no vrex-graphics.exe in C:\\Program Files\\Vrex graphics"
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll platforms/qoffscreen.dll \
  LICENSE Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "the installed folder lacks $file"
done

# Listed among the installed programs, with the uninstaller to remove it.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vrex graphics'
registered() {
  wine_run reg query "$uninstall_key" /v UninstallString 2>/dev/null | tr -d '\r' | grep -i UninstallString || true
}
registered | grep -qi 'Vrex graphics\\Uninstall.exe' || fail "no UninstallString under $uninstall_key"

# The Start-menu entry, for all users or this one, opens the installed program.
entry=$(find "$prefix/drive_c" -path '*/Start Menu/Programs/Vrex graphics/Vrex graphics.lnk' | head -n 1)
[ -n "$entry" ] || fail "no Start-menu entry Vrex graphics.lnk"
strings -a -el "$entry" | grep -qi 'Program Files\\Vrex graphics\\vrex-graphics.exe' ||
  strings -a "$entry" | grep -qi 'Program Files\\Vrex graphics\\vrex-graphics.exe' ||
  fail "the Start-menu entry does not open the installed vrex-graphics.exe"

# Wine drops Unix variables named QT_...: the platform is chosen on the
# command line, and the variable that ends the run is set inside Wine. Started
# from its folder, as the Start-menu entry starts it.
(cd "$folder" && timeout 120 "$run_under_wine" "$prefix" "" cmd /c \
  "set VREX_QUIT_WHEN_IDLE=1&& vrex-graphics.exe -platform offscreen") >"$work/run.log" 2>&1 ||
  { status=$?; cat "$work/run.log"; fail "the installed program did not start and quit cleanly (status $status)"; }
wineserver -w

wine_run "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log"; fail "the silent uninstall failed"; }
# The uninstaller runs on from a copy of itself: wait for it.
wineserver -w
[ ! -e "$folder" ] || fail "the uninstaller left $(cd "$folder" && find . | head)"
[ ! -e "$entry" ] || fail "the uninstaller left the Start-menu entry"
[ -z "$(registered)" ] || fail "the uninstaller left $uninstall_key"
# The program's state folder is the user's, made by running it, not by the
# installer, and is kept (it may hold a drawing to bring back); the idle run
# must have left nothing in it.
state=$(find "$prefix/drive_c/users" -type d -path '*/AppData/Local/vrex-graphics' | head -n 1)
[ -n "$state" ] || fail "the installed program made no state folder"
[ -z "$(ls -A "$state" 2>/dev/null)" ] || fail "the idle run left in its state folder: $(ls -A "$state")"
snapshot | grep -v '/AppData/Local/vrex-graphics$' >"$work/after.txt"
left=$(LC_ALL=C comm -13 "$work/before.txt" "$work/after.txt")
[ -z "$left" ] || fail "left behind after uninstalling: $left"
echo "installed, started, found in the Start menu and uninstalled without a trace"
