#!/usr/bin/env bash
# The forbidden-symbols header bites: each call below, compiled the way the
# rules and screens are, must fail with the compiler naming the poisoned
# identifier, while the control with no such call compiles.
# Usage: check_forbidden.sh COMPILER SOURCE_DIR
set -u
cxx=$1 src=$2
flags=(-std=c++20 -fsyntax-only -include "$src/platform/forbidden_symbols.h" "$src/tests/forbidden/call.cpp")
status=0
if ! out=$("$cxx" "${flags[@]}" -DCALL=none 2>&1); then
    echo "the control does not compile:"; echo "$out"; status=1
fi
for name in exit abort fopen remove rename printf getenv time rand system sdl curses; do
    if out=$("$cxx" "${flags[@]}" -DCALL=$name 2>&1); then
        echo "a call of $name compiled under the forbidden-symbols header"; status=1
    elif ! grep -q 'poisoned' <<<"$out"; then
        echo "a call of $name failed for another reason:"; echo "$out" | head -5; status=1
    else
        echo "$name: refused"
    fi
done
exit $status
