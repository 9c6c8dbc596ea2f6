#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and fuzzes for the given seconds (default 60):
#   scripts/fuzz.sh [SECONDS]                      six runs sharing the time: the score file
#                                                  reader on small inputs, the reader on inputs up
#                                                  to 1 MiB, the whole load-insert-save cycle on
#                                                  small and on large inputs, the statistics
#                                                  store opening whole database files, and the
#                                                  options file read and changed
#   scripts/fuzz.sh SECONDS TARGET [OPTIONS...]    one run of score_file_fuzzer,
#                                                  score_cycle_fuzzer, statistics_store_fuzzer or
#                                                  options_file_fuzzer with libFuzzer options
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
cmake --build "$build" --target score_file_fuzzer score_cycle_fuzzer statistics_store_fuzzer \
    options_file_fuzzer -j "$(nproc)"
mkdir -p "$build/artifacts"

# Seeds near 1 MiB, so that large runs start large instead of growing from a few bytes: score
# files with very long names and very many lines, and statistics databases, one small and one
# of many games.
seeds="$build/seeds"
if [ ! -d "$seeds" ]; then
    mkdir -p "$seeds/large" "$seeds/store"
    python3 - "$seeds" <<'PY'
import random, sqlite3, sys
seeds = sys.argv[1]
random.seed(17)
head = "// Nibblox ini\r\n\r\nHighScore=412\r\n"
with open(f"{seeds}/large/long-name.ini", "wb") as f:
    f.write((head + "Rank1Value=0398\r\nRank1Name=" + "A" * 1_040_000 + "\r\n").encode())
with open(f"{seeds}/large/many-lines.ini", "wb") as f:
    lines = [f"Rank{random.randint(0, 12)}Value={random.randint(0, 9999):04d}\r\n" for _ in range(60_000)]
    f.write((head + "".join(lines))[:1_048_000].encode())
with open(f"{seeds}/large/shift-jis.ini", "wb") as f:
    f.write(head.encode() + b"Rank1Name=" + b"\x83\x6a\x83\x75" * 260_000 + b"\r\n")
for name, games in (("small", 3), ("many-games", 6000)):
    path = f"{seeds}/store/{name}.sqlite"
    db = sqlite3.connect(path)
    db.executescript("""
      CREATE TABLE games(id INTEGER PRIMARY KEY, started_at INTEGER NOT NULL,
        ended_at INTEGER NOT NULL, ending TEXT NOT NULL, level INTEGER NOT NULL,
        score INTEGER NOT NULL, play_ms INTEGER NOT NULL, answers INTEGER NOT NULL,
        hits INTEGER NOT NULL, misses INTEGER NOT NULL, median_reading_ms INTEGER);
      CREATE TABLE hits(id INTEGER PRIMARY KEY, game_id INTEGER NOT NULL, value INTEGER NOT NULL,
        copies INTEGER NOT NULL, reading_ms INTEGER NOT NULL);
      CREATE INDEX hits_by_value ON hits(value);
      CREATE TABLE misses(id INTEGER PRIMARY KEY, game_id INTEGER NOT NULL, typed INTEGER NOT NULL,
        intended1 INTEGER, intended2 INTEGER, intended3 INTEGER);
      CREATE TABLE left_over(game_id INTEGER NOT NULL, value INTEGER NOT NULL,
        count INTEGER NOT NULL, PRIMARY KEY (game_id, value)) WITHOUT ROWID;
      CREATE TABLE confusions(intended INTEGER NOT NULL, typed INTEGER NOT NULL,
        count INTEGER NOT NULL, PRIMARY KEY (intended, typed)) WITHOUT ROWID;
      CREATE TABLE value_totals(value INTEGER PRIMARY KEY, hits INTEGER NOT NULL DEFAULT 0,
        misses INTEGER NOT NULL DEFAULT 0, left_over INTEGER NOT NULL DEFAULT 0);
      PRAGMA user_version = 1;""")
    for g in range(games):
        db.execute("INSERT INTO games VALUES (?, 1800000000, 1800000060, 'over', 1, ?, 60000, 2, 1, 1, 700)",
                   (g + 1, random.randint(-50, 500)))
        db.execute("INSERT INTO hits(game_id, value, copies, reading_ms) VALUES (?, ?, 1, ?)",
                   (g + 1, random.randint(0, 15), random.randint(100, 5000)))
        db.execute("INSERT INTO misses(game_id, typed, intended1) VALUES (?, ?, ?)",
                   (g + 1, random.randint(-1, 15), random.randint(0, 15)))
    db.commit()
    db.close()
PY
fi

# run NAME SECONDS TARGET SEEDS [OPTIONS...]: SEEDS is a folder of seeds read besides the
# corpora, or "" for none. New inputs go to the first folder, the run's own corpus. The options
# file has seeds and a dictionary of its own.
run() {
    local name="$1" time="$2" target="$3" extra="$4"
    shift 4
    local dict=fuzz/score_file.dict corpus=fuzz/corpus
    if [ "$target" = options_file_fuzzer ]; then
        dict=fuzz/options_file.dict
        corpus=fuzz/options-corpus
    fi
    mkdir -p "$build/corpus-$name"
    "$build/fuzz/$target" -max_total_time="$time" -timeout=10 -print_final_stats=1 \
        -dict="$dict" -artifact_prefix="$build/artifacts/" "$@" \
        "$build/corpus-$name" "$corpus" ${extra:+"$extra"}
}

if [ $# -ge 2 ]; then
    target="$2"
    shift 2
    extra="$seeds/large"
    [ "$target" = statistics_store_fuzzer ] && extra="$seeds/store"
    [ "$target" = options_file_fuzzer ] && extra=""
    run "$target" "$seconds" "$target" "$extra" "$@"
else
    share=$(( (seconds + 5) / 6 ))
    run small "$share" score_file_fuzzer "" -max_len=4096
    # Large inputs from the first input on: no slow growth of the length limit, and seeds near
    # the limit to mutate.
    # A megabyte input takes seconds under the sanitizers on a busy machine: a longer limit per
    # input there, which a real hang still exceeds.
    run large "$share" score_file_fuzzer "$seeds/large" -max_len=1048576 -len_control=0 -timeout=60
    run cycle "$share" score_cycle_fuzzer "" -max_len=4096
    run cycle-large "$share" score_cycle_fuzzer "$seeds/large" -max_len=1048576 -len_control=0 \
        -timeout=60
    run store "$share" statistics_store_fuzzer "$seeds/store" -max_len=1048576 -len_control=0 \
        -timeout=60
    run options "$share" options_file_fuzzer "" -max_len=65536
fi
