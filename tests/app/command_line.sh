#!/usr/bin/env bash
# The command line's answers that open no window: --version and --help print
# and leave with 0 even without a display; an unknown option or a second file
# prints the usage and leaves with 2 (Qt's own options, taken out first, are
# no unknown ones). On Windows a runner starts the program under Wine.
# Usage: command_line.sh VERSION PROGRAM [RUNNER...]
set -uo pipefail
version=$1 program=$2
shift 2
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# ARGS... run without a display; sets status, out and err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 "${runner[@]}" "$program" "$@" \
    >"$work/out" 2>"$work/err"
  status=$?
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}
# ARGS... run on the offscreen platform (Linux reads the variable; Wine
# passes no QT_ variable on, and Qt reads -platform among the arguments).
run_offscreen() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 120 "${runner[@]}" "$program" \
    -platform offscreen "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}
check() { # WHAT CONDITION...
  local what=$1
  shift
  if ! "$@"; then
    echo "FAIL: $what (exit $status)"
    echo "  stdout: $out"
    echo "  stderr: $err"
    failures=$((failures + 1))
  fi
}

run --version
check "--version prints the version" [ "$status" -eq 0 -a "$out" = "vrex-graphics $version" ]
run --help
check "--help prints the usage and the options" \
  bash -c '[ "$0" -eq 0 ] && grep -q "^usage: vrex-graphics" <<<"$1" && grep -q -- "--version" <<<"$1"' "$status" "$out"
# On a platform, so that were the option taken, the windows would open and
# the run would last until the time-out.
run_offscreen --frobnicate
check "an unknown option is refused with the usage" \
  bash -c '[ "$0" -eq 2 ] && grep -q "unknown option --frobnicate" <<<"$1" && grep -q "^usage: vrex-graphics" <<<"$1"' \
  "$status" "$err"
run_offscreen first.csv second.csv
check "two files are refused with the usage" \
  bash -c '[ "$0" -eq 2 ] && grep -q "^usage: vrex-graphics" <<<"$1"' "$status" "$err"
[ "$failures" -eq 0 ] || exit 1
echo "--version, --help and refusals answered without a window"
