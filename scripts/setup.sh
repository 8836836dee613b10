#!/usr/bin/env bash
# Installs whatever this project needs that a fresh Debian 12 machine lacks.
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
  xvfb xauth x11-utils xdotool imagemagick poppler-utils
  clang libclang-rt-14-dev ccache clang-format clang-tidy
  desktop-file-utils appstream librsvg2-bin dpkg-dev file lintian
  shared-mime-info libglib2.0-bin libxml2-utils
  xdg-utils debootstrap git
  python3 python3-jsonschema
  python3-pyatspi dbus-x11 at-spi2-core
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
