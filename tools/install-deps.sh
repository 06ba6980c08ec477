#!/usr/bin/env bash
# Installs the Debian packages the build, the editor and the tests need, only
# those missing. Uses sudo when not root.
#   install-deps.sh           the Linux build
#   install-deps.sh windows   the Windows build: MinGW-w64, Wine to run it, NSIS and
#                             the icon tools for its installer, a locale's sources
#                             for a Wine with a Western code page
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation2
  libgtest-dev libgmock-dev librapidcheck-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  openbox xdotool wmctrl x11-utils qt6-gtk-platformtheme
  qt6-wayland weston
  dpkg-dev file desktop-file-utils man-db lintian
  nlohmann-json3-dev qt6-image-formats-plugins python3-ezdxf gdal-bin
  libboost-dev python3-shapely imagemagick libtiff-dev
)
if [ "${1:-}" = windows ]; then
  packages=(cmake ninja-build make qt6-base-dev-tools g++-mingw-w64-x86-64-posix xz-utils googletest wine wine64
    fonts-liberation2 xvfb xauth openbox xdotool x11-utils nsis librsvg2-bin icoutils python3 locales nlohmann-json3-dev libboost-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
