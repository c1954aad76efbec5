#!/usr/bin/env bash
# package.sh <build folder> <version>: gathers what tavorine.exe needs to run on Windows into
# <build folder>/stage/Tavorine (the Qt DLLs and plugins it uses and no others, a qt.conf,
# Qt's French texts, the MinGW run time), then writes the installer
# Tavorine-<version>-setup.exe and the portable Tavorine-<version>-windows.zip beside it.
set -euo pipefail
source "$(dirname "$0")/env.sh"

build="$(cd "$1" && pwd)"
version="$2"
stage_root="$build/stage"
stage="$stage_root/Tavorine"
objdump="$MINGW_TRIPLET-objdump"

rm -rf "$stage_root"
mkdir -p "$stage"
"$MINGW_TRIPLET-strip" -o "$stage/tavorine.exe" "$build/tavorine.exe"

# The platform plugin, and the style that draws the controls as Windows 10 and 11 do.
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  mkdir -p "$stage/$(dirname "$plugin")"
  cp "$QT_PREFIX/plugins/$plugin" "$stage/$plugin"
done

# Every DLL that the program and its plugins import, and those that these import in turn,
# found in Qt or in the MinGW run time; Windows' own DLLs are found in none of these folders.
dll_folders=("$QT_PREFIX/bin")
for folder in /usr/lib/gcc/"$MINGW_TRIPLET"/*-posix /usr/"$MINGW_TRIPLET"/lib; do
  [ -d "$folder" ] && dll_folders+=("$folder")
done
imports_of() { "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
pending=("$stage/tavorine.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
  binary="${pending[0]}"
  pending=("${pending[@]:1}")
  while read -r dll; do
    [ -e "$stage/$dll" ] && continue
    for folder in "${dll_folders[@]}"; do
      found="$(find "$folder" -maxdepth 1 -iname "$dll" -print -quit)"
      if [ -n "$found" ]; then
        cp "$found" "$stage/$dll"
        "$MINGW_TRIPLET-strip" --strip-unneeded "$stage/$dll"
        pending+=("$stage/$dll")
        break
      fi
    done
  done < <(imports_of "$binary")
done

# Where Qt looks for its plugins and texts: beside the program.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_fr.qm "$stage/translations/"
sed 's/$/\r/' "$TAVORINE_ROOT/LICENSE" >"$stage/LICENSE.txt"

# The installer's lists of files: what it installs, and what its uninstaller removes.
{
  (cd "$stage" && find . -type d | sort) | while read -r dir; do
    dir="${dir#.}"
    echo "SetOutPath \"\$INSTDIR${dir//\//\\}\""
    find "$stage$dir" -maxdepth 1 -type f | sort | while read -r file; do
      echo "File \"$file\""
    done
  done
  echo "SetOutPath \"\$INSTDIR\""
} >"$stage.install.nsh"
{
  (cd "$stage" && find . -type f | sort) | while read -r file; do
    file="${file#./}"
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    dir="${dir#./}"
    echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
  done
} >"$stage.uninstall.nsh"

installer="$build/Tavorine-$version-setup.exe"
zip_file="$build/Tavorine-$version-windows.zip"
rm -f "$installer" "$zip_file"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$installer" \
  -DICON="$build/resources/tavorine.ico" -DLICENSE="$stage/LICENSE.txt" \
  "$TAVORINE_ROOT/scripts/windows/tavorine.nsi" >"$build/makensis.log"
(cd "$stage_root" && zip -q -r -9 -X "$zip_file" Tavorine)

say "$(du -sh "$stage" | cut -f1) in $stage"
for file in "$installer" "$zip_file"; do
  say "$(du -h "$file" | cut -f1) $file"
done
