#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libx11-dev libspeechd-dev libpng-dev libdeflate-dev zlib1g-dev libcairo2-dev libfontconfig-dev
          libgtest-dev libbenchmark-dev hershey-fonts-data console-setup-linux
          xvfb xauth xdotool desktop-file-utils man-db dpkg-dev file
          debhelper fakeroot lintian appstream appstream-compose reuse autopkgtest debootstrap
          fonts-dejavu-core poppler-utils
          python3 python3-polib gettext clang clang-format libclang-rt-14-dev emscripten chromium chromium-driver python3-selenium
          firefox-esr webkit2gtk-driver pulseaudio nodejs)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The web test's driver for Firefox, from the npm registry as its lock file pins it, without the browser
# puppeteer would download (the test uses Debian's firefox-esr). A machine's own npm will do; else Debian's.
web_tests="$(dirname "$0")/../tests/web"
if [ ! -d "$web_tests/node_modules/puppeteer-core" ]; then
    command -v npm >/dev/null || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
    (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
