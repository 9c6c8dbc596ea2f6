#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark on a virtual X server and prints the figures:
#   start-up to the window shown and peak memory (VmHWM) of the game against a bare Qt window,
#   several runs each, medians and ratios; the real tick intervals against 240 ms; the time from
#   a key to the column repainted.
# Usage: bench/run.sh [RUNS]   (default 10 start-ups of each program); NIBBLOX_DISPLAY=:N picks
# the virtual X server's display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/xvfb.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}" "${NIBBLOX_SCREEN_PACKAGES[@]}"
runs="${1:-10}"

cmake --preset default >/dev/null
targets=(Nibblox bench_bare_window bench_tick_interval bench_key_to_paint bench_statistics_window
    nibblox_learning_bench)
# The start-up probe is an X client: the build has it only where Xlib's headers were found.
if cmake --build --preset default --target help | grep -w bench_startup_probe >/dev/null; then
    targets+=(bench_startup_probe)
    probe=yes
else
    probe=
    echo "Start-up and memory figures skipped: their probe needs Xlib's headers" \
        "(Debian package libx11-dev); the other figures follow." >&2
fi
cmake --build --preset default -j "$(nproc)" --target "${targets[@]}" >/dev/null
bin=build/default

# The game plays in a private copy, so that its score file stays out of the build.
work=$(mktemp -d)
cp "$bin/src/ui/Nibblox" "$bin"/src/ui/Nibblox*.hlp "$work"

xvfb=
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
nibblox_start_xvfb 1024x768 "$work"

# Prints "<microseconds to the window mapped> <peak resident KiB>" for one start of $1 whose
# window is titled $2; a start that fails (the X server refused it) is tried again.
start_once() {
    local attempt
    for attempt in 1 2 3; do
        "$bin/bench/bench_startup_probe" "$2" "$1" && return 0
    done
    return 1
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

if [ -n "$probe" ]; then
    declare -A startup memory
    for name in bare game; do
        program="$bin/bench/bench_bare_window" title=Bare
        [ "$name" = game ] && program="$work/Nibblox" title=Nibblox
        start_once "$program" "$title" >/dev/null  # warm the file cache
        samples=$(for _ in $(seq "$runs"); do start_once "$program" "$title"; done)
        startup[$name]=$(awk '{print $1 / 1000}' <<<"$samples" | median)
        memory[$name]=$(awk '{print $2}' <<<"$samples" | median)
    done

    echo "Start-up to the window shown, median of $runs runs (Xvfb):"
    printf '  bare Qt window  %8.1f ms   peak RSS %7d KiB\n' "${startup[bare]}" "${memory[bare]}"
    printf '  Nibblox         %8.1f ms   peak RSS %7d KiB\n' "${startup[game]}" "${memory[game]}"
    awk -v a="${startup[game]}" -v b="${startup[bare]}" -v m="${memory[game]}" -v n="${memory[bare]}" \
        'BEGIN {printf "  ratio game/bare: start-up %.2f, peak memory %.2f\n", a / b, m / n}'
    echo
fi
echo "Tick intervals, 100 ticks at 240 ms:"
"$bin/bench/bench_tick_interval" | sed 's/^/  /'
echo
echo "Key to column repainted (Xvfb):"
"$bin/bench/bench_key_to_paint" 2>/dev/null | sed 's/^/  /'
echo
echo "Statistics window on 10,000 games (Xvfb; the database is generated once and kept):"
"$bin/bench/bench_statistics_window" "${TMPDIR:-/tmp}/nibblox-bench-10000-games.sqlite" 2>/dev/null |
    sed 's/^/  /'
echo
echo "Statistics: a judged input with and without the recorder, writing a game of 1,000 answers:"
"$bin/bench/nibblox_learning_bench" --benchmark_format=console 2>/dev/null | sed 's/^/  /'
