#!/usr/bin/env bash
# build.sh <build folder>: `make windows`. Installs what it needs, builds Qt for Windows once
# into the cache (or goes on with it), cross-builds the program and packages it.
set -euo pipefail
source "$(dirname "$0")/env.sh"

build="$1"
bash "$TAVORINE_ROOT/scripts/windows/install-deps.sh"
bash "$TAVORINE_ROOT/scripts/windows/build-qt.sh"
bash "$TAVORINE_ROOT/scripts/windows/configure.sh" "$build"
say "building tavorine.exe in $build"
cmake --build "$build" --parallel "$JOBS" --target tavorine
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
bash "$TAVORINE_ROOT/scripts/windows/package.sh" "$build" "$version"
