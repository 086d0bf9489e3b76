#!/usr/bin/env bash
# Fetches the Debian source packages of the libraries the browser build
# compiles, once, into DIR/src. apt runs on a list and state of its own in
# DIR/apt: the machine's apt setup is left as it is, and root is not needed.
# The deb-src entries are those of the machine's own Debian archive and suites.
# Usage: web/sources.sh DIR
set -euo pipefail
dir=$(realpath -m "$1")
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
[ -f "$dir/src/.fetched" ] && exit 0
apt=$dir/apt
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$dir/src"

# Every "deb" stanza or line of a Debian archive, as deb-src.
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v RS= -v ORS='\n\n' '/(^|\n)Types:[^\n]*deb([ \n]|$)/ && /debian-archive-keyring|\/debian/ {
      sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
  done
} > "$apt/sources.list.d/debian-src.sources"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" && $0 ~ /\/debian/ { $1 = "deb-src"; print }' "$f"
  done
} > "$apt/sources.list.d/debian-src.list"
[ -s "$apt/sources.list.d/debian-src.sources" ] || [ -s "$apt/sources.list.d/debian-src.list" ] || {
  echo "web/sources.sh: no Debian archive in /etc/apt to take the sources from" >&2
  exit 1
}

opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
      -o "Dir::State=$apt" -o "Dir::State::Lists=$apt/lists" -o "Dir::State::status=/var/lib/dpkg/status"
      -o "Dir::Cache=$apt/cache" -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
apt-get "${opts[@]}" -qq update
cd "$dir/src"
apt-get "${opts[@]}" -qq source "${packages[@]}"
touch .fetched
