#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tavorine need.
# Idempotent and quiet: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  fonts-liberation fonts-dejavu-core
  fonts-urw-base35 qt6-translations-l10n
  clang clang-format appstream desktop-file-utils dpkg-dev file lintian
  xvfb xauth
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
