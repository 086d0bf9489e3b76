#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh [play|test|deb|web]   (the others add what only they need)
set -euo pipefail
want=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
      librsvg2-dev libcairo2-dev nlohmann-json3-dev libcli11-dev fonts-comfortaa
      libgtest-dev libbenchmark-dev help2man)
if [ "${1:-play}" = test ]; then
  # Mono reads and writes our save files in the interop tests; Xvfb runs the window tests.
  want+=(mono-mcs mono-runtime libmono-corlib4.5-cil libmono-system-runtime-serialization4.0-cil
         xvfb xauth)
  # The install test checks the launcher entry and the store metadata.
  want+=(desktop-file-utils appstream)
fi
if [ "${1:-play}" = deb ]; then
  want+=(dpkg-dev file lintian)
fi
if [ "${1:-play}" = web ]; then
  # emscripten (its optimiser needs acorn), dpkg-source to unpack the
  # libraries' Debian sources, Chromium for the page's tests; npm where node
  # came without it.
  want+=(emscripten node-acorn dpkg-dev xz-utils chromium)
  command -v npm >/dev/null || want+=(npm)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
