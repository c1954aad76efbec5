# shellcheck shell=bash
# Shared settings of the Windows scripts: sourced, never run.
# shellcheck disable=SC2034 # each script uses its own part of them
# Qt for Windows is cross-built once into a cache outside the work tree, shared by every clone.
# Its version is the host's: the cross build runs the host's moc, rcc and uic.

TAVORINE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
TAVORINE_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/tavorine"
MINGW_TRIPLET=x86_64-w64-mingw32
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

host_qt_version() {
  local full
  full="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)"
  full="${full#*:}"
  echo "${full%%[+-]*}"
}
QT_VERSION="$(host_qt_version)"
QT_CACHE="$TAVORINE_CACHE/qt-${QT_VERSION:-unknown}-mingw"
QT_SOURCE="$QT_CACHE/source"
QT_BUILD="$QT_CACHE/build"
# TAVORINE_WINDOWS_QT points at another Qt for Windows (already installed) than the cached one.
QT_PREFIX="${TAVORINE_WINDOWS_QT:-$QT_CACHE/install}"
QT_HOST_PREFIX=/usr
QT_HOST_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake"
MINGW_TOOLCHAIN="$TAVORINE_ROOT/cmake/windows/mingw-w64-x86_64.cmake"

say() { echo "windows: $*"; }
