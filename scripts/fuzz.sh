#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes for the given seconds (default 60):
#   scripts/fuzz.sh [SECONDS]                      three runs sharing the time: the score file
#                                                  reader on small inputs, the reader on inputs up
#                                                  to 1 MiB, and the whole load-insert-save cycle
#   scripts/fuzz.sh SECONDS TARGET [OPTIONS...]    one run of score_file_fuzzer or
#                                                  score_cycle_fuzzer with libFuzzer options
# New inputs go to build/fuzz/corpus-NAME (one corpus per kind of run), crashes to
# build/fuzz/artifacts; the committed corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}" "${NIBBLOX_FUZZ_PACKAGES[@]}"

seconds="${1:-60}"
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNIBBLOX_FUZZ=ON -DNIBBLOX_GUI=OFF -DNIBBLOX_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target score_file_fuzzer score_cycle_fuzzer -j "$(nproc)"
mkdir -p "$build/artifacts"

# run NAME SECONDS TARGET [OPTIONS...]
run() {
    local name="$1" time="$2" target="$3"
    shift 3
    mkdir -p "$build/corpus-$name"
    "$build/fuzz/$target" -max_total_time="$time" -timeout=10 -print_final_stats=1 \
        -dict=fuzz/score_file.dict -artifact_prefix="$build/artifacts/" "$@" \
        "$build/corpus-$name" fuzz/corpus
}

if [ $# -ge 2 ]; then
    target="$2"
    shift 2
    run "$target" "$seconds" "$target" "$@"
else
    share=$(( (seconds + 2) / 3 ))
    run small "$share" score_file_fuzzer -max_len=4096
    # Large inputs from the first input on: no slow growth of the length limit.
    run large "$share" score_file_fuzzer -max_len=1048576 -len_control=0
    run cycle "$share" score_cycle_fuzzer -max_len=4096
fi
