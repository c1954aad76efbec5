#!/usr/bin/env bash
# configure.sh <build folder>: the cross build of Tavorine against the cached Qt for Windows,
# with the host's moc, rcc and uic, and its tests run under Wine by CTest (wine-run.sh).
set -euo pipefail
source "$(dirname "$0")/env.sh"

build="$1"
mkdir -p "$build"
cmake -S "$TAVORINE_ROOT" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$MINGW_TOOLCHAIN" \
  -DQT_HOST_PATH="$QT_HOST_PREFIX" \
  -DQT_HOST_PATH_CMAKE_DIR="$QT_HOST_CMAKE_DIR" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$TAVORINE_ROOT/scripts/windows/wine-run.sh" \
  >"$build/configure.log" 2>&1 || {
  tail -30 "$build/configure.log" >&2
  exit 1
}
