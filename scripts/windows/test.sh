#!/usr/bin/env bash
# test.sh <build folder>: `make windows-test`. Cross-builds every test and runs the suite under
# Wine, each test headless on the offscreen platform.
set -euo pipefail
source "$(dirname "$0")/env.sh"

build="$1"
bash "$TAVORINE_ROOT/scripts/windows/install-deps.sh"
bash "$TAVORINE_ROOT/scripts/windows/build-qt.sh"
bash "$TAVORINE_ROOT/scripts/windows/configure.sh" "$build"
# Every test executable (each test is named after its target) and the screenshot tool; not the
# benchmark, which measures Linux processes.
mapfile -t targets < <(cd "$build" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -vx metainfo_validates)
say "building ${#targets[@]} tests in $build"
cmake --build "$build" --parallel "$JOBS" --target "${targets[@]}" tavorine_screenshots
bash "$TAVORINE_ROOT/scripts/windows/wine-run.sh" --prepare
cd "$build"
ctest --output-on-failure --parallel "$JOBS"
