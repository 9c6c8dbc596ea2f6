#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays three scripted games on a virtual X server and saves a picture of the statistics window.
# Usage: scripts/statistics-screenshot.sh [OUTPUT.png]   (default docs/statistics.png)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/xvfb.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}" "${NIBBLOX_SCREEN_PACKAGES[@]}"
output="${1:-docs/statistics.png}"
mkdir -p "$(dirname "$output")"

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target nibblox_statistics_screenshot >/dev/null

work=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
nibblox_start_xvfb 1280x800 "$work"

build/default/tools/nibblox_statistics_screenshot "$output" "$work/game"
echo "Screenshot written to $output"
