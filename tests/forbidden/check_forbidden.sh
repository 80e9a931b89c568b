#!/usr/bin/env bash
# The forbidden-symbols header bites: each case of call.cpp, compiled the way
# the rules and screens are, must fail with the compiler naming what to use
# instead (or, for SDL and curses, naming the poisoned identifier), while the
# control with no such use compiles. The cases compile six at a time.
# Usage: check_forbidden.sh COMPILER SOURCE_DIR
set -u
cxx=$1 src=$2
flags=(-std=c++20 -fsyntax-only -include "$src/platform/forbidden_symbols.h" "$src/tests/forbidden/call.cpp")
# Each case and the words its error must hold.
declare -A expected=(
    [exit]=end_program [abort]=end_program [fopen]=Files_of [global_fopen]=Files_of
    [remove]=Files_of [rename]=Files_of [printf]=Console_of [getenv]=settings
    [time]=Clock_of [rand]=Random_of [system]=no_programs
    [cout]=Console_of [using_cout]=Console_of [cerr]=report_of_ProgramEnd
    [clog]=report_of_ProgramEnd [ofstream]=Files_of [ifstream]=Files_of [fstream]=Files_of
    [FILE]=Files_of [fwrite]=Files_of [putchar]=Console_of [stdout]=Console_of
    [stderr]=report_of_ProgramEnd [system_clock]=Clock_of [steady_clock]=Clock_of
    [high_resolution_clock]=Clock_of [random_device]=Random_of
    [sdl]=poisoned [curses]=poisoned
)
out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT
compile_case() {
    "$cxx" "${flags[@]}" -DCALL="CASE_$1" >"$out_dir/$1.log" 2>&1
    echo $? >"$out_dir/$1.rc"
}
export -f compile_case
export cxx out_dir
export flags_text="${flags[*]}"
# Six at a time, as the machine's other builds share it.
printf '%s\n' none "${!expected[@]}" |
    xargs -P 6 -I{} bash -c 'read -ra flags <<<"$flags_text"; compile_case "$1"' _ {}
status=0
if [ "$(cat "$out_dir/none.rc")" != 0 ]; then
    echo "the control does not compile:"; cat "$out_dir/none.log"; status=1
fi
for name in $(printf '%s\n' "${!expected[@]}" | sort); do
    if [ "$(cat "$out_dir/$name.rc")" = 0 ]; then
        echo "a use of $name compiled under the forbidden-symbols header"; status=1
    elif ! grep -q "${expected[$name]}" "$out_dir/$name.log"; then
        echo "a use of $name failed without naming ${expected[$name]}:"
        head -5 "$out_dir/$name.log"; status=1
    else
        echo "$name: refused"
    fi
done
exit $status
