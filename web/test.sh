#!/usr/bin/env bash
# The browser build's tests (node's test runner): the node build's bot run
# against the desktop build's, and the page in headless Chromium.
# Usage: web/test.sh NATIVE-BUILD WEB-BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export HUELOOP_NATIVE=$(realpath -m "$1") HUELOOP_WEB=$(realpath -m "$2")
cd "$root/web"
# playwright-core as the lockfile has it, installed again only when it changes.
if [ ! node_modules/.installed -nt package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
  touch node_modules/.installed
fi
node --test --test-concurrency=2 test/*.test.mjs
