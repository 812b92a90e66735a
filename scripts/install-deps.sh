#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libx11-dev libpng-dev libdeflate-dev zlib1g-dev libcairo2-dev libfontconfig-dev
          libgtest-dev libbenchmark-dev hershey-fonts-data console-setup-linux
          xvfb xauth xdotool desktop-file-utils man-db dpkg-dev file
          debhelper fakeroot lintian appstream appstream-compose reuse autopkgtest debootstrap
          fonts-dejavu-core poppler-utils
          python3 clang clang-format libclang-rt-14-dev emscripten chromium chromium-driver python3-selenium)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
