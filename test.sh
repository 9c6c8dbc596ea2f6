#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}"

# Tests never need a display: Qt draws offscreen.
export QT_QPA_PLATFORM=offscreen

preset="${NIBBLOX_PRESET:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
