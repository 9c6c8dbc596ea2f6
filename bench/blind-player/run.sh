#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game played by ear through Orca, and the delay from a key to its sound (see README.md).
# Usage: bench/blind-player/run.sh [by_ear.py options], e.g. --seconds 200 --languages en,de
# Takes about four minutes a language; nothing of it runs in the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}" "${NIBBLOX_EAR_PACKAGES[@]}"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target Nibblox nibblox_sighted_player >/dev/null
exec python3 bench/blind-player/by_ear.py build/default "$@"
