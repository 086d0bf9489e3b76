#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's source packages
# (web/sources.sh), with emscripten, into DIR/prefix. Each library is built
# once: its stamp stays until DIR is cleaned.
# Usage: web/libs.sh DIR
set -euo pipefail
dir=$(realpath -m "$1")
src=$dir/src prefix=$dir/prefix
jobs=${JOBS:-4}
mkdir -p "$prefix"

one() {  # name source-folder-glob cmake-options...
  local name=$1 pattern=$2
  shift 2
  [ -f "$dir/lib-$name/.built" ] && return 0
  local from
  from=$(find "$src" -maxdepth 1 -type d -name "$pattern" | head -1)
  [ -n "$from" ] || { echo "web/libs.sh: no source for $name in $src" >&2; exit 1; }
  echo "Building $name for the browser"
  rm -rf "$dir/lib-$name"
  emcmake cmake -S "$from" -B "$dir/lib-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@" > "$dir/lib-$name.log" 2>&1 ||
    { tail -30 "$dir/lib-$name.log"; exit 1; }
  cmake --build "$dir/lib-$name" -j "$jobs" >> "$dir/lib-$name.log" 2>&1 &&
    cmake --install "$dir/lib-$name" >> "$dir/lib-$name.log" 2>&1 ||
    { tail -30 "$dir/lib-$name.log"; exit 1; }
  touch "$dir/lib-$name/.built"
}

# Threads off: a page without cross-origin isolation has no shared memory.
one sdl2 'libsdl2-2*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
one freetype 'freetype-*' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
# With SDL2_DIR the add-ons find our SDL2, not the one emscripten would fetch.
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
one image 'libsdl2-image-*' "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_{JPG,AVIF,JXL,TIF,WEBP,BMP,GIF,LBM,PCX,PNM,QOI,SVG,TGA,XCF,XPM,XV}=OFF
one ttf 'libsdl2-ttf-*' "${sdl[@]}" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
# The game's sounds are WAV, which the mixer reads itself: no codec library.
one mixer 'libsdl2-mixer-*' "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_{CMD,FLAC,MOD,MIDI,MP3,OPUS,VORBIS}=OFF
