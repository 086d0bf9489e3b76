#!/usr/bin/env bash
# Starts the game in a window, or headless when there is no display to open one on.
set -euo pipefail
build=$1; shift
exe="$build/hueloop"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" --assets "$build/assets" "$@"
fi
# Headless needs to know when to stop and where the picture goes, unless the caller said.
given=" $* "
extra=(--headless)
case "$given" in *" --frames "*|*" --script "*|*" --replay "*) ;; *) extra+=(--frames 600) ;; esac
case "$given" in *" --screenshot "*) shot="" ;; *) shot="$build/hueloop-headless.png"; extra+=(--screenshot "$shot") ;; esac
echo "No display found (DISPLAY is not set): running headless${shot:+; the last frame goes to $shot}."
exec "$exe" --assets "$build/assets" "${extra[@]}" "$@"
