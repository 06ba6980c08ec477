#!/usr/bin/env bash
# Builds the Windows installer from an existing build tree and, on a Wine
# prefix of its own, for all users and then for the current user alone:
# installs it silently, checks the folder (at most 30 MB), the Start-menu
# entry, the entry among the installed programs and the "Open with" entry for
# .csv (offered, not made the default); opens Greek- and Chinese-named files
# through the registered command; starts the installed program headless;
# uninstalls it and checks that nothing it installed or registered is left.
# Wine's menu builder is off and HOME points into the test's folder, both
# checked at the end.
# Usage: windows_installer_test.sh CPACK BUILD_DIR VERSION RUN_UNDER_WINE [ARGS...]
set -Eeuo pipefail
# A step that fails outside a check says which, instead of ending the test
# without a word.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited $?" >&2' ERR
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

# Where Wine's menu builder writes in the user's own home. Other programs
# (another checkout's tests among them) may write there meanwhile: what would
# be this test's names the test's folder.
real_home=$HOME
desktop_folders=()
for d in .local/share/applications .local/share/icons .local/share/mime .local/share/desktop-directories \
  .config/menus Desktop; do
  desktop_folders+=("$real_home/$d")
done
touch "$work/started"
# The home run_under_wine.sh gives the prefix, for wineserver here too.
export HOME=$prefix.home XDG_DATA_HOME=$prefix.home/.local/share XDG_CONFIG_HOME=$prefix.home/.config \
  XDG_CACHE_HOME=$prefix.home/.cache
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# No DLL folder: the installed program must find all it needs beside itself.
wine_run() { "$run_under_wine" "$prefix" "" "$@"; }

"$cpack" --config "$build/CPackConfig.cmake" -G NSIS -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
installer=$work/vrex-graphics-$version-win64.exe
[ -f "$installer" ] || fail "cpack made no $(basename "$installer")"
# Every page's footer names the installer tool as Debian packages it.
script=$(find "$work/_CPack_Packages" -name project.nsi -print -quit)
debian_version=$(dpkg-query -W -f='${Version}' nsis)
grep -q "^ *BrandingText \"Nullsoft Install System .*(Debian $debian_version)\"" "$script" ||
  fail "the installer's footer does not name nsis $debian_version: $(grep -i branding "$script")"

wine_run cmd /c exit >/dev/null 2>&1 || fail "could not make the Wine prefix"
wineserver -w
snapshot() { (cd "$prefix/drive_c" && find . ! -path './windows/*' ! -path './users/*/Temp/*' | LC_ALL=C sort); }
# The registry's keys that name us or .csv, from Wine's registry files.
our_keys() {
  cat "$prefix/system.reg" "$prefix/user.reg" | grep -a '^\[' | sed 's/\] [0-9]*$/]/' |
    grep -a -i -E 'vrex|\\\\\.csv' | LC_ALL=C sort || true
}
value_of() { # KEY VALUE (or /ve): the value's type and data, or nothing
  local text
  text=$(wine_run reg query "$1" $([ "$2" = /ve ] && echo /ve || echo /v "$2") 2>/dev/null) || true
  printf '%s\n' "$text" | tr -d '\r' |
    sed -n 's/^ *\([^ ]*\|(Default)\|([^)]*)\) *\(REG_[A-Z_]*\) *\(.*\)$/\2 \3/p' | sed -n 1p
}
windows_path() { echo "Z:${1//\//\\}"; }

# A drawing under names in Greek, Chinese and with an accent.
drawing=$(dirname "$0")/../tests/data/worked_example.csv
# The vertices a file holds, one "X Y" a line: an export file's records, or
# the lines of a section document (the journal's format).
vertices_of() { python3 "$(dirname "$0")/../tests/support/vertices_of.py" "$1" || true; }
expected_vertices=$(vertices_of "$drawing")
[ -n "$expected_vertices" ] || fail "the test's drawing holds no vertices"
names=("$(printf '\xce\x93\xce\xb5\xcf\x89\xce\xbb\xce\xbf\xce\xb3\xce\xaf\xce\xb1.csv')"
  "$(printf '\xe5\x9c\xb0\xe8\xb4\xa8\xe5\x89\x96\xe9\x9d\xa2.csv')" "$(printf 'B\xc3\xb6schung.csv')")

# One install, use and uninstall, for MODE (AllUsers, CurrentUser).
round() {
  local mode=$1 root folder entry uninstall_key
  if [ "$mode" = AllUsers ]; then root=HKLM; else root=HKCU; fi
  uninstall_key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vrex graphics"
  wineserver -w
  snapshot >"$work/before-$mode.txt"
  our_keys >"$work/keys-before-$mode.txt"

  wine_run "$installer" /S "/$mode" >"$work/install-$mode.log" 2>&1 ||
    { cat "$work/install-$mode.log"; fail "the silent install ($mode) failed"; }
  wineserver -w
  if [ "$mode" = AllUsers ]; then
    folder="$prefix/drive_c/Program Files/Vrex graphics"
  else
    folder=$(find "$prefix/drive_c/users" -maxdepth 5 -type d -path '*/AppData/Local/Programs/Vrex graphics' -print -quit)
    [ -n "$folder" ] || fail "the per-user install is not in AppData\\Local\\Programs"
  fi
  [ -f "$folder/vrex-graphics.exe" ] || fail "no vrex-graphics.exe in $folder"
  for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll platforms/qoffscreen.dll \
    LICENSE Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installed folder lacks $file"
  done
  local bytes
  bytes=$(du -sb --apparent-size "$folder" | cut -f1)
  echo "$mode: installed folder $((bytes / 1000000)) MB"
  [ "$bytes" -le 30000000 ] || fail "the installed folder holds $bytes bytes, more than 30 MB"

  # Installed again over itself, as an update is: the installed version is
  # removed first (silently, as the installer runs), and the result works
  # the same; the comparisons below find anything either left.
  if [ "$mode" = AllUsers ]; then
    wine_run "$installer" /S "/$mode" >"$work/reinstall-$mode.log" 2>&1 ||
      { cat "$work/reinstall-$mode.log"; fail "installing over the installed version failed"; }
    wineserver -w
    [ -f "$folder/vrex-graphics.exe" ] || fail "installing over the installed version left no vrex-graphics.exe"
  fi

  # Listed among the installed programs, as Windows reads the entry.
  value_of "$uninstall_key" UninstallString | grep -qi 'Vrex graphics\\Uninstall.exe' ||
    fail "no UninstallString under $uninstall_key"
  local name want got
  for name in NoModify NoRepair; do
    [ "$(value_of "$uninstall_key" "$name")" = "REG_DWORD 0x1" ] ||
      fail "$name is $(value_of "$uninstall_key" "$name"), not the number 1"
  done
  got=$(value_of "$uninstall_key" EstimatedSize)
  want=$((bytes / 1024))
  [[ "$got" == "REG_DWORD 0x"* ]] && [ $(($(echo "$got" | cut -d' ' -f2) - want)) -ge -64 ] &&
    [ $(($(echo "$got" | cut -d' ' -f2) - want)) -le 64 ] ||
    fail "EstimatedSize is \"$got\", not about $want KiB as a number"
  value_of "$uninstall_key" URLInfoAbout | grep -q 'REG_SZ https://' || fail "the entry has no URLInfoAbout"

  # Offered under "Open with" for .csv, with its icon, and not the default.
  local classes="$root\\Software\\Classes"
  value_of "$classes\\.csv\\OpenWithProgids" VrexGraphics.csv | grep -q '^REG_SZ' ||
    fail ".csv does not list VrexGraphics.csv among the programs that open it"
  ! value_of "$classes\\.csv" /ve | grep -qi vrex || fail "the install made itself the default for .csv"
  value_of "$classes\\Applications\\vrex-graphics.exe\\DefaultIcon" /ve | grep -qi 'vrex-graphics.exe,0' ||
    fail "the Open with entry has no icon"
  local command
  command=$(value_of "$classes\\Applications\\vrex-graphics.exe\\shell\\open\\command" /ve | sed 's/^REG_[A-Z_]* //')
  [[ "$command" == *'vrex-graphics.exe" "%1"'* ]] || fail "the registered command is \"$command\""
  [ "$(value_of "$classes\\VrexGraphics.csv\\shell\\open\\command" /ve | sed 's/^REG_[A-Z_]* //')" = "$command" ] ||
    fail "the ProgID opens with another command than the application"

  # Each named file opened through the registered command, as Explorer does:
  # its program given the file's name as its one argument. Opened, the
  # drawing is what the program keeps in its journal. Wine sets LOCALAPPDATA
  # itself and passes no QT_ variable on: the platform is set in the
  # registry's environment, and the journal is read in the profile's folder.
  [[ "$command" =~ ^\"([^\"]+)\"\ \"%1\"$ ]] || fail "the registered command is not \"PROGRAM\" \"%1\": $command"
  local registered_program=${BASH_REMATCH[1]} file opened journal
  wine_run reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1 ||
    fail "could not set the platform in the registry's environment"
  for file in "${names[@]}"; do
    opened=$work/open-$mode/$file
    mkdir -p "$work/open-$mode"
    cp "$drawing" "$opened"
    VREX_QUIT_WHEN_IDLE=1 timeout 120 "$run_under_wine" "$prefix" "" "$registered_program" "$(windows_path "$opened")" \
      >"$work/open-$mode.log" 2>&1 || { cat "$work/open-$mode.log"; fail "the program opened through Open with did not end cleanly"; }
    wineserver -w
    journal=$(find "$prefix/drive_c/users" -path '*/AppData/Local/vrex-graphics/journal-*.csv' -print -quit)
    [ -n "$journal" ] || fail "opening $file through Open with left no drawing: it was not opened"
    [ "$(vertices_of "$journal")" = "$expected_vertices" ] ||
      fail "opening $file gave another drawing: $(vertices_of "$journal")"
    rm -f "${journal%.csv}".*
  done
  wine_run reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1 ||
    fail "could not take the platform out of the registry's environment"

  # The Start-menu entry, for all users or this one, opens the installed program.
  entry=$(find "$prefix/drive_c" -path '*/Start Menu/Programs/Vrex graphics/Vrex graphics.lnk' -print -quit)
  [ -n "$entry" ] || fail "no Start-menu entry Vrex graphics.lnk"
  local tail=${folder#"$prefix/drive_c/"}
  tail=${tail//\//\\}
  { strings -a -el "$entry"; strings -a "$entry"; } | grep -qiF "$tail\\vrex-graphics.exe" ||
    fail "the Start-menu entry does not open the installed vrex-graphics.exe"

  # Started from its folder, as the Start-menu entry starts it.
  (cd "$folder" && timeout 120 "$run_under_wine" "$prefix" "" cmd /c \
    "set VREX_QUIT_WHEN_IDLE=1&& vrex-graphics.exe -platform offscreen") >"$work/run-$mode.log" 2>&1 ||
    { status=$?; cat "$work/run-$mode.log"; fail "the installed program did not start and quit cleanly (status $status)"; }
  wineserver -w

  # As "Uninstall" in the list of installed programs runs it: its own command.
  local uninstall
  uninstall=$(value_of "$uninstall_key" UninstallString | sed 's/^REG_[A-Z_]* //')
  [[ "$uninstall" =~ ^\"([^\"]+)\"\ (/$mode)$ ]] || fail "UninstallString is not \"PROGRAM\" /$mode: $uninstall"
  wine_run "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" /S >"$work/uninstall-$mode.log" 2>&1 ||
    { cat "$work/uninstall-$mode.log"; fail "the silent uninstall ($mode) failed"; }
  # The uninstaller runs on from a copy of itself: wait for it.
  wineserver -w
  [ ! -e "$folder" ] || fail "the uninstaller left $(cd "$folder" && find . | head)"
  [ ! -e "$entry" ] || fail "the uninstaller left the Start-menu entry"
  our_keys >"$work/keys-after-$mode.txt"
  local keys_left
  keys_left=$(LC_ALL=C comm -13 "$work/keys-before-$mode.txt" "$work/keys-after-$mode.txt")
  [ -z "$keys_left" ] || fail "the uninstaller left in the registry: $keys_left"
  ! grep -a -q -i 'The Vrex graphics authors' "$prefix/system.reg" "$prefix/user.reg" ||
    fail "the uninstaller left the makers' key"
  # The program's state folder is the user's, made by running it, not by the
  # installer, and is kept (it may hold a drawing to bring back); the idle run
  # must have left nothing in it.
  local state
  state=$(find "$prefix/drive_c/users" -type d -path '*/AppData/Local/vrex-graphics' -print -quit)
  [ -n "$state" ] || fail "the installed program made no state folder"
  [ -z "$(ls -A "$state" 2>/dev/null)" ] || fail "the idle run left in its state folder: $(ls -A "$state")"
  rmdir "$state"
  # The user's programs folder is Windows' own (FOLDERID_UserProgramFiles),
  # made by the first per-user install on a fresh profile, and stays.
  snapshot | grep -v '^\./users/[^/]*/AppData/Local/Programs$' >"$work/after-$mode.txt"
  local left
  left=$(LC_ALL=C comm -13 "$work/before-$mode.txt" "$work/after-$mode.txt")
  [ -z "$left" ] || fail "left behind after uninstalling ($mode): $left"
  echo "$mode: installed, opened files through Open with, started, found in the Start menu, uninstalled without a trace"
}

round AllUsers
round CurrentUser

# Wine's menu builder made nothing, even in the test's own home, and nothing
# written in the user's own menus, icons or desktop during the test names the
# test's folder.
made=$(find "$HOME" -name '*.desktop' -o -name '*.menu' -o -name '*.png' -o -name '*.xpm' | head)
[ -z "$made" ] || fail "Wine's menu builder ran: $made"
ours=$(find "${desktop_folders[@]}" -newer "$work/started" -type f -exec grep -l -a -F "$work" {} + 2>/dev/null || true)
[ -z "$ours" ] || fail "the test wrote into the user's own desktop: $ours"
echo "nothing outside the test's folder changed"
