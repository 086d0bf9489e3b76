#!/usr/bin/env bash
# Starts the game in a window, or headless when there is no display to open one on.
set -euo pipefail
build=$1; shift
exe="$build/hueloop"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" --assets "$build/assets" "$@"
fi
echo "No display found (DISPLAY is not set): running headless; the last frame goes to hueloop-headless.png."
exec "$exe" --assets "$build/assets" --headless --frames 600 --screenshot hueloop-headless.png "$@"
