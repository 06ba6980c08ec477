#!/usr/bin/env bash
# The Windows writer on a full disk, under Wine: a 64 KiB tmpfs stands for the
# documents folder (mounting needs root, as in CI; exits 77, which CTest reads
# as skipped, otherwise).
# Usage: full_disk.sh LAUNCHER... TESTS.exe
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIPPED: mounting a small file system needs root"; exit 77; }
folder=$(mktemp -d)
mount -t tmpfs -o size=64k tmpfs "$folder"
trap 'umount "$folder"; rmdir "$folder"' EXIT
out=$(VREX_FULL_FOLDER="Z:${folder//\//\\}" "$@" --gtest_filter=WindowsFiles.AFullDiskKeepsTheEarlierFile 2>&1) || {
  echo "$out"
  exit 1
}
echo "$out"
# Ran, not skipped.
grep -q '^\[       OK \] WindowsFiles.AFullDiskKeepsTheEarlierFile' <<<"$out"
