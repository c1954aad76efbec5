#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows (Core, Gui, Widgets, PrintSupport, Test; the windows and
# offscreen platform plugins; the Fusion, Windows and WindowsVista styles) from Debian's own
# source of the host's Qt, once, into the cache. Every step leaves a stamp, so a second run
# goes on where the last one stopped: an interrupted compilation resumes with ninja, and a
# finished Qt costs nothing more.
set -euo pipefail
source "$(dirname "$0")/env.sh"

if [ -z "$QT_VERSION" ]; then
  echo "windows: qt6-base-dev-tools is not installed (run scripts/windows/install-deps.sh)" >&2
  exit 1
fi
[ -f "$QT_CACHE/installed.stamp" ] && exit 0

mkdir -p "$QT_CACHE"
cd "$QT_CACHE"
# One build of Qt at a time in the cache: a second clone's `make windows` waits for the first.
exec 9>"$QT_CACHE/lock"
if ! flock -n 9; then
  say "another build of Qt for Windows is running in $QT_CACHE; waiting for it"
  flock 9
fi
[ -f installed.stamp ] && exit 0
debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
debian_version="${debian_version#*:}"

# Debian's patches, less the two that tie the build to Debian's own layout: its cross-building
# tweaks and a shared system zstd, which a Windows build has not.
unwanted_patches=(cross.patch force_shared_libzstd.patch)

if [ ! -f source.stamp ]; then
  say "fetching Debian's source of Qt $debian_version"
  rm -rf download "$QT_SOURCE"
  mkdir -p download
  # _apt, which downloads, cannot write in root's cache: then apt downloads as root and says so.
  (
    cd download
    apt-get source --download-only -qq "qt6-base=$debian_version" 2>&1 >/dev/null |
      { grep -v 'unsandboxed as root' >&2 || true; }
  )
  dpkg-source -q --skip-patches -x download/qt6-base_*.dsc "$QT_SOURCE" >/dev/null
  rm -f "$QT_CACHE"/qt6-base_*.orig.tar.*  # the copy dpkg-source leaves beside the tree
  while read -r patch; do
    patch="${patch%%#*}"
    patch="${patch//[[:space:]]/}"
    [ -z "$patch" ] && continue
    if [[ " ${unwanted_patches[*]} " == *" $patch "* ]]; then
      continue
    fi
    patch -d "$QT_SOURCE" -p1 -s -N <"$QT_SOURCE/debian/patches/$patch"
  done <"$QT_SOURCE/debian/patches/series"
  touch source.stamp
fi

# DirectWrite goes with Direct2D: Qt 6.4.2 compiles its DirectWrite font engine only when both
# are on, while the print support calls it whenever DirectWrite alone is (Qt6PrintSupport.dll
# then fails to link); GDI draws the text.
qt_features=(
  -release -shared -nomake examples -nomake tests
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-libjpeg
  -no-icu -no-dbus -no-opengl -no-openssl
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-vulkan
  -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite
)

# The stamp holds the options it was configured with: other options configure the same build
# folder again, and ninja then compiles only what they change.
if [ ! -f configure.stamp ] || [ "$(cat configure.stamp)" != "${qt_features[*]}" ]; then
  say "configuring Qt $QT_VERSION for win32-g++ in $QT_BUILD"
  [ -f configure.stamp ] || rm -rf "$QT_BUILD"
  rm -f "$QT_BUILD/CMakeCache.txt"
  mkdir -p "$QT_BUILD"
  # Qt keeps the toolchain file's path: a copy in the cache outlives the clone that built it.
  cp "$MINGW_TOOLCHAIN" "$QT_CACHE/mingw-w64-x86_64.cmake"
  (cd "$QT_BUILD" && "$QT_SOURCE/configure" \
    -prefix "$QT_PREFIX" \
    -xplatform win32-g++ \
    -qt-host-path "$QT_HOST_PREFIX" \
    "${qt_features[@]}" \
    -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$QT_CACHE/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR="$QT_HOST_CMAKE_DIR" \
    >"$QT_CACHE/configure.log" 2>&1) || {
    tail -40 "$QT_CACHE/configure.log" >&2
    echo "windows: Qt's configuration failed; see $QT_CACHE/configure.log" >&2
    exit 1
  }
  echo "${qt_features[*]}" >configure.stamp
fi

say "building Qt $QT_VERSION for Windows ($JOBS jobs; log: $QT_CACHE/build.log)"
if ! cmake --build "$QT_BUILD" --parallel "$JOBS" >>"$QT_CACHE/build.log" 2>&1; then
  tail -40 "$QT_CACHE/build.log" >&2
  echo "windows: Qt's build failed; see $QT_CACHE/build.log" >&2
  exit 1
fi
cmake --install "$QT_BUILD" >"$QT_CACHE/install.log" 2>&1
touch installed.stamp
say "Qt $QT_VERSION for Windows is in $QT_PREFIX"
