#!/usr/bin/env bash
# Builds the Qt the Windows build uses, for those who do not have the ready
# one: Qt 6.4.2's qtbase (Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins, the Windows styles) for 64-bit Windows, with Debian's
# MinGW-w64, from Debian's own qt6-base source package, the Qt version of the
# Linux build. Packs the installed Qt as OUTDIR/qt6.4.2-mingw64.tar.xz, the
# tarball `make windows QT_MINGW_TARBALL=...` unpacks.
#
#   tools/build-qt-mingw.sh OUTDIR    about an hour on 2 cores; apt-get as root
#
# WORK (default /tmp/qt-mingw-build) holds the sources and the build.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
work=${WORK:-/tmp/qt-mingw-build}
prefix=$work/install/qt6-mingw64
source=$work/qtbase-everywhere-src-6.4.2
mkdir -p "$work/lists/partial"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get install -y -q g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build cmake \
  qt6-base-dev qt6-base-dev-tools xz-utils dpkg-dev

# Debian's source package through a deb-src copy of the machine's own package
# sources, kept in WORK: the machine's package lists stay as they are.
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$work/src.sources"
apt_src=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work" -o Dir::State::Lists="$work/lists")
apt-get "${apt_src[@]}" update
(cd "$work" && apt-get "${apt_src[@]}" source --download-only qt6-base)
rm -rf "$source"
tar -C "$work" -xf "$work"/qt6-base_6.4.2+dfsg.orig.tar.xz
# 6.4.2's Windows platform plugin asks for dynamic OpenGL even with OpenGL
# off: that one use is guarded.
sed -i '/^static inline bool isSoftwareGl()/,/^}/ s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  "$source/src/plugins/platforms/windows/qwindowswindow.cpp"

# moc, rcc and uic are the host's (Debian's 6.4.2). No tablet support: the
# Windows tablet header is not in Debian's free source. Every third-party
# library bundled, so the DLLs need nothing but MinGW's runtime.
cmake -G Ninja -S "$source" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw64-toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_opengl=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF
cmake --build "$work/build" --parallel "$(nproc)"
rm -rf "$prefix"
cmake --install "$work/build"
tar -C "$(dirname "$prefix")" -cJf "$out/qt6.4.2-mingw64.tar.xz" qt6-mingw64
echo "packed $out/qt6.4.2-mingw64.tar.xz"
