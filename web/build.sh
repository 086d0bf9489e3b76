#!/usr/bin/env bash
# The browser build: Debian's sources of the libraries (fetched once), the
# libraries (built once), then the game, both cached in the build folder so
# a second run rebuilds only what changed.
# Usage: web/build.sh NATIVE-BUILD WEB-BUILD   (the native build has the content)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=$(realpath -m "$1") out=$(realpath -m "$2")
# emscripten's optimiser needs acorn, which Debian keeps outside node's path.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
[ -f "$native/assets/.stamp" ] || { echo "web/build.sh: no built content in $native/assets" >&2; exit 1; }
font=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
[ -f "$font" ] || { echo "web/build.sh: no Comfortaa font (fonts-comfortaa)" >&2; exit 1; }

"$root/web/sources.sh" "$out/deps"
"$root/web/libs.sh" "$out/deps"
if [ ! -f "$out/game/build.ninja" ]; then
  emcmake cmake -S "$root/web" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUELOOP_DEPS="$out/deps" \
    -DHUELOOP_ASSETS="$native/assets" -DHUELOOP_FONT="$font" -DHUELOOP_SITE="$out/site" > "$out/game.log" 2>&1 ||
    { tail -30 "$out/game.log"; exit 1; }
fi
cmake --build "$out/game" -j "${JOBS:-4}"
ls -l "$out/site"
