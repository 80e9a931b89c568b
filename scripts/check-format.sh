#!/usr/bin/env bash
# Checks that every C++ file is formatted with the committed .clang-format;
# `scripts/check-format.sh --fix` formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if clang-format --dry-run --Werror "${files[@]}" 2>/tmp/vellamor-format.$$; then
    rm -f /tmp/vellamor-format.$$
    echo "Formatting: every file as .clang-format has it"
else
    grep -m 20 'warning' /tmp/vellamor-format.$$ >&2 || true
    rm -f /tmp/vellamor-format.$$
    echo "Formatting: files differ from .clang-format (run scripts/check-format.sh --fix)" >&2
    exit 1
fi
