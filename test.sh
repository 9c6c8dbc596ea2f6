#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing need and is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
nibblox_ensure_packages "${NIBBLOX_TEST_PACKAGES[@]}"

# Tests never need a display: Qt draws offscreen. The player's data and configuration folders are
# scratch ones, so that no test ever reaches a real player's scores or options.
export QT_QPA_PLATFORM=offscreen
XDG_DATA_HOME=$(mktemp -d /tmp/nibblox-test-data.XXXXXX)
XDG_CONFIG_HOME=$(mktemp -d /tmp/nibblox-test-config.XXXXXX)
export XDG_DATA_HOME XDG_CONFIG_HOME
trap 'rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"' EXIT

preset="${NIBBLOX_PRESET:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)" --no-tests=error
