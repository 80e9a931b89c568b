#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Vellamor: the text edition by
# default, the graphics edition with `./run.sh herogen`, and the graphics
# edition for web browsers with `./run.sh web [PORT]`, served on 127.0.0.1
# until interrupted (the site itself is build-web/site).
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
source "$repo/scripts/setup.sh"

program=${1:-herogen-text}
case "$program" in
    herogen|herogen-text) ;;
    web)
        install_missing hershey-fonts-data "${web_packages[@]}"
        "$repo/web/build.sh" "$repo/build-web"
        port=${2:-8080}
        echo "Vellamor is served at http://127.0.0.1:$port/ (Ctrl-C stops it)"
        exec python3 -m http.server --bind 127.0.0.1 --directory "$repo/build-web/site" "$port"
        ;;
    *) echo "usage: ./run.sh [herogen|herogen-text|web [PORT]]" >&2; exit 2 ;;
esac

install_missing "${build_packages[@]}"
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
exec "$repo/build/bin/$program"
