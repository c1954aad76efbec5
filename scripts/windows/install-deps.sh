#!/usr/bin/env bash
# Installs the Debian packages that the Windows build, its packaging and its tests under Wine
# need, and the deb-src entry that `apt-get source qt6-base` needs. Idempotent and quiet when
# everything is there.
set -euo pipefail
source "$(dirname "$0")/env.sh"

bash "$TAVORINE_ROOT/scripts/install-deps.sh"

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 fonts-wine nsis zip unzip icoutils
  qt6-base-dev-tools qt6-translations-l10n
  dpkg-dev perl python3 cmake ninja-build
  fonts-liberation fonts-dejavu-core
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Debian's own source of Qt comes through a deb-src entry for the machine's main archive: the
# same mirror and suites as its deb entry, so that the source is the host's Qt version.
source_list=/etc/apt/sources.list.d/tavorine-deb-src.sources
has_deb_src() {
  grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
main_archive() {
  # Prints "URI SUITES" of the first deb entry on Debian's main archive (not its security one).
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         {
           types = ""; uri = ""; suites = ""; comps = ""
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^Types:/) types = $i
             else if ($i ~ /^URIs:/) { uri = $i; sub(/^URIs:[ \t]*/, "", uri); sub(/[ \t].*/, "", uri) }
             else if ($i ~ /^Suites:/) { suites = $i; sub(/^Suites:[ \t]*/, "", suites) }
             else if ($i ~ /^Components:/) comps = $i
           }
           if (types ~ /[ \t]deb([ \t]|$)/ && uri ~ /\/debian\/?$/ && comps ~ /[ \t]main([ \t]|$)/) {
             print uri, suites; exit
           }
         }' "$f"
  done | head -n 1
  if [ -f /etc/apt/sources.list ]; then
    awk '$1 == "deb" && $2 !~ /^\[/ && $2 ~ /\/debian\/?$/ { print $2, $3 }
         $1 == "deb" && $2 ~ /^\[/ && $3 ~ /\/debian\/?$/ { print $3, $4 }' /etc/apt/sources.list
  fi
}

updated=false
if ! has_deb_src; then
  read -r uri suites < <(main_archive | head -n 1) || true
  if [ -z "${uri:-}" ]; then
    echo "windows: no deb entry for Debian's main archive found in /etc/apt; add a deb-src entry by hand" >&2
    exit 1
  fi
  say "adding a deb-src entry for $uri ($suites) in $source_list"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uri" "$suites" | $sudo tee "$source_list" >/dev/null
  $sudo apt-get update -qq
  updated=true
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

say "installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$updated || $sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
