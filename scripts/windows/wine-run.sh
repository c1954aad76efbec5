#!/usr/bin/env bash
# wine-run.sh <program.exe> [arguments...]: runs a cross-built program under Wine, as CTest does
# for every test (the build's CMAKE_CROSSCOMPILING_EMULATOR), with Qt's and the MinGW run time's
# DLLs on its PATH. `wine-run.sh --prepare` only makes the Wine prefix and the French locale.
#
# What it sets up, all in the cache, once:
# - a Wine prefix of its own (never the user's ~/.wine);
# - the offscreen platform reads fonts from one folder only (QT_QPA_FONTDIR), so the Linux
#   faces that the program maps the design's faces to are gathered there;
# - Wine takes the Windows user locale from the Unix one, which must exist: a test that sets
#   LANG=fr_FR.UTF-8 finds fr_FR.UTF-8 compiled into a folder of locales of its own (LOCPATH).
set -euo pipefail
source "$(dirname "$0")/env.sh"

wine_cache="$TAVORINE_CACHE/wine"
export WINEPREFIX="$wine_cache/prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export LOCPATH="$wine_cache/locale"
fonts="$wine_cache/fonts"

windows_path() { echo "Z:${1//\//\\}"; }

prepare() {
  mkdir -p "$wine_cache"
  if [ ! -d "$LOCPATH/fr_FR.UTF-8" ]; then
    mkdir -p "$LOCPATH"
    localedef -i fr_FR -f UTF-8 "$LOCPATH/fr_FR.UTF-8" 2>/dev/null || [ -d "$LOCPATH/fr_FR.UTF-8" ]
  fi
  if [ ! -d "$fonts" ]; then
    mkdir -p "$fonts.new"
    find /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/dejavu \
      -name '*.ttf' -exec ln -sf {} "$fonts.new/" \;
    mv "$fonts.new" "$fonts"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    say "making a Wine prefix in $WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    wineserver --wait
  fi
}

prepare
[ "${1:-}" = "--prepare" ] && exit 0

dll_path="$(windows_path "$QT_PREFIX/bin")"
for folder in /usr/lib/gcc/"$MINGW_TRIPLET"/*-posix /usr/"$MINGW_TRIPLET"/lib; do
  [ -d "$folder" ] && dll_path="$dll_path;$(windows_path "$folder")"
done
export WINEPATH="$dll_path"
QT_PLUGIN_PATH="$(windows_path "$QT_PREFIX/plugins")"
QT_QPA_FONTDIR="$(windows_path "$fonts")"
export QT_PLUGIN_PATH QT_QPA_FONTDIR
exec wine "$@"
