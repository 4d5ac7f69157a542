#!/usr/bin/env bash
# Installs every Debian 12 package the program, its tests and benchmarks need.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev libqt6svg6 qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libzip-dev libicu-dev libjpeg62-turbo-dev libssl-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    zip unzip bc time p7zip-full python3 python3-tk imagemagick fd-find
    xvfb xauth fonts-dejavu-core libfontconfig-dev
    shared-mime-info hicolor-icon-theme adwaita-icon-theme
    libglib2.0-bin poppler-utils
    libx11-dev x11-xserver-utils desktop-file-utils xclip xdotool
    dbus-daemon qt6-wayland weston at-spi2-core python3-pyatspi
    file dpkg-dev librsvg2-bin appstream man-db tzdata
    libfuse3-dev fuse3
)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
