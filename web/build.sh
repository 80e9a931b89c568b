#!/usr/bin/env bash
# Builds the web edition with Debian's emscripten into BUILD_DIR (default
# build-web in the repository); the static site is BUILD_DIR/site.
#   web/build.sh [BUILD_DIR]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$repo/build-web}
# Debian's emscripten finds its JavaScript tools among Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The page's libraries from npm (web/package.json), once.
if [ ! -e "$repo/web/node_modules/pdf-lib/dist/pdf-lib.min.js" ]; then
    (cd "$repo/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
emcmake cmake -S "$repo/web" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVELLAMOR_WERROR=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"
