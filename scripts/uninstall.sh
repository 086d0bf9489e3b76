#!/usr/bin/env bash
# Removes what `make install` put under PREFIX (inside DESTDIR when set).
# The file list comes from staging the same install in a scratch folder, so
# it holds whatever the build installs now, not what a manifest last said.
set -euo pipefail
build=$1 prefix=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
root="${DESTDIR:-}"
cd "$stage"
find . -not -type d | while read -r f; do
  rm -f "$root/${f#./}"
done
# The game's own folders, once empty (never the prefix's bin/, share/ ...).
find . -mindepth 1 -depth -type d -path '*hueloop*' | while read -r d; do
  rmdir "$root/${d#./}" 2>/dev/null || true
done
echo "Removed Hueloop from $root$prefix"
