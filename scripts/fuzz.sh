#!/usr/bin/env bash
# Builds the libFuzzer target with clang and runs it over fuzz/corpus for the given seconds
# (default 60). New inputs go to build/fuzz/corpus, crashes to build/fuzz/artifacts; the committed
# corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}" "${NIBBLOX_FUZZ_PACKAGES[@]}"

seconds="${1:-60}"
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNIBBLOX_FUZZ=ON -DNIBBLOX_GUI=OFF -DNIBBLOX_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target score_file_fuzzer -j "$(nproc)"
mkdir -p "$build/corpus" "$build/artifacts"
"$build/fuzz/score_file_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict=fuzz/score_file.dict -artifact_prefix="$build/artifacts/" "$build/corpus" fuzz/corpus
