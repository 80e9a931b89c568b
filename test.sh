#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test with ctest.
# SANITIZE=1 builds into build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the tests there.
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
source "$repo/scripts/setup.sh"

install_missing "${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}"

if [ "${SANITIZE:-0}" = 1 ]; then
    dir=build-sanitize
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DVELLAMOR_SANITIZE=ON -DVELLAMOR_WERROR=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$repo/tests/lsan.supp
else
    dir=build
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLAMOR_WERROR=ON
fi
cd "$repo/$dir"
if [ "${SANITIZE:-0}" = 1 ]; then
    # The end-to-end tests drive the real window system and terminal; they
    # run in the plain build. The sanitizers check the program's own code.
    ctest --output-on-failure -j "$(nproc)" -LE e2e "$@"
else
    ctest --output-on-failure -j "$(nproc)" "$@"
fi
