#!/usr/bin/env bash
# Builds the record readers' libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded number of inputs.
# Skips (exit 77) where clang or its fuzzer runtime is missing.
# Usage: fuzz/run.sh <build folder> [runs]   (FUZZ_RUNS overrides the count)
set -u
repo=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: $0 <build folder> [runs]}
runs=${FUZZ_RUNS:-${2:-100000}}
clang=$(command -v clang++ || command -v clang++-14) || { echo "clang++ missing: skipped"; exit 77; }
mkdir -p "$out/fuzz-corpus"
sources=(fuzz/records_fuzz.cpp rules/records.cpp rules/line_reader.cpp platform/files.cpp
         platform/working_files.cpp platform/files_together.cpp platform/program_end.cpp)
cd "$repo"
if ! "$clang" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$repo" "${sources[@]}" -o "$out/records_fuzz" 2>"$out/records_fuzz.log"; then
    if grep -q "libclang_rt.fuzzer\|cannot find" "$out/records_fuzz.log"; then
        echo "clang's fuzzer runtime missing: skipped"; exit 77
    fi
    cat "$out/records_fuzz.log"; exit 1
fi
# Seeds: the layouts as the programs write them.
printf '16\r\n9\r\n12\r\n15\r\n11\r\n10\r\n4\r\n8\r\nHalfElf\r\n' >"$out/fuzz-corpus/request"
printf 'Lawful Good\r\n10\r\n170\r\n100\r\n14\r\n16\r\n15\r\n17\r\n-1\r\n4\r\n3\r\n' >"$out/fuzz-corpus/reply"
exec "$out/records_fuzz" -runs="$runs" -max_len=4096 -artifact_prefix="$out/" "$out/fuzz-corpus"
