#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Vellamor: the text edition by
# default, the graphics edition with `./run.sh herogen`.
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
source "$repo/scripts/setup.sh"

program=${1:-herogen-text}
case "$program" in
    herogen|herogen-text) ;;
    *) echo "usage: ./run.sh [herogen|herogen-text]" >&2; exit 2 ;;
esac

install_missing "${build_packages[@]}"
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
exec "$repo/build/bin/$program"
