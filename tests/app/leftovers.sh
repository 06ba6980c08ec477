#!/usr/bin/env bash
# With 1,000 leftover journals in the state folder the idle program holds
# about what it holds with none (memory within 10 MB, at most 12 more open
# files) and, soon after its windows are up, only the newest 10 are left.
# Linux only: memory and open files are read from /proc.
set -uo pipefail

program=$1
root=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$root"' EXIT

# A journal of a small drawing and its lock, as a run that died leaves them, a minute apart.
make_leftovers() {
  local folder=$1/vrex-graphics i stem
  mkdir -p "$folder"
  for ((i = 0; i < 1000; i++)); do
    stem=$folder/journal-$((100000 + i))-1700000000
    printf 'X,Y,Line,CADoCode\r\nVrex-CAD-v3\r\n' >"$stem.csv"
    : >"$stem.lock"
    touch -m -d "@$((1700000000 + i * 60))" "$stem.csv"
  done
}

# Starts the program on the state folder, waits until it is idle with at most
# `left` journals beside it, and prints its resident kilobytes and open files.
measure() {
  local home=$1 left=$2 waited=0 rss fds journals
  XDG_STATE_HOME=$home QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 &
  pid=$!
  while :; do
    journals=$(find "$home/vrex-graphics" -maxdepth 1 -name 'journal-*.csv' 2>/dev/null | wc -l)
    [ "$journals" -le "$left" ] && [ "$waited" -ge 20 ] && break
    if [ "$waited" -ge 600 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "after $((waited / 10)) s: $journals journals left, expected at most $left" >&2
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep 1 # idle: whatever the start and the removal set in motion has settled
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  fds=$(ls "/proc/$pid/fd" | wc -l)
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pid=
  echo "$rss $fds"
}

mkdir -p "$root/none" "$root/many"
make_leftovers "$root/many"
read -r none_rss none_fds < <(measure "$root/none" 0) || exit 1
read -r many_rss many_fds < <(measure "$root/many" 10) || exit 1
echo "with none: $none_rss kB, $none_fds open files; with 1000 leftovers: $many_rss kB, $many_fds open files"

status=0
if [ "$many_rss" -gt $((none_rss + 10 * 1024)) ]; then
  echo "memory: $many_rss kB against $none_rss kB, more than 10 MB over"
  status=1
fi
if [ "$many_fds" -gt $((none_fds + 12)) ]; then
  echo "open files: $many_fds against $none_fds, more than 12 over"
  status=1
fi
journals=$(find "$root/many/vrex-graphics" -maxdepth 1 -name 'journal-*.csv' | sort)
newest=$(for ((i = 990; i < 1000; i++)); do echo "$root/many/vrex-graphics/journal-$((100000 + i))-1700000000.csv"; done | sort)
if [ "$journals" != "$newest" ]; then
  echo "left afterwards, expected the newest 10:"
  echo "$journals"
  status=1
fi
exit $status
