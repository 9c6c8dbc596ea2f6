#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of a game in progress on a virtual X server: starts the game, clicks START,
# lets values fall and answers a few, then captures the window.
# Usage: scripts/screenshot.sh [OUTPUT.png]   (default docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/xvfb.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}" "${NIBBLOX_SCREEN_PACKAGES[@]}"
output="${1:-docs/screenshot.png}"
mkdir -p "$(dirname "$output")"

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target Nibblox >/dev/null

# Play in a private copy, so that no score file is left in the build.
work=$(mktemp -d)
cp build/default/src/ui/Nibblox build/default/src/ui/Nibblox*.hlp "$work"

xvfb= game=
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT
nibblox_start_xvfb 640x480 "$work"

"$work/Nibblox" >/dev/null 2>&1 &
game=$!
window=$(xdotool search --sync --name '^Nibblox$' | head -n 1)
sleep 0.5
# START lies at (168, 160) in the client area, 81 x 25, below the menu bar.
menu=$(( $(xwininfo -id "$window" | awk '/Height:/ {print $2}') - 264 ))
xdotool mousemove --window "$window" 208 $((menu + 172)) click 1
sleep 10
# Type two answers, as a player would; they may hit or miss.
xdotool type --delay 300 "7a"
sleep 4
import -window "$window" "$output"
kill -TERM "$game"
wait "$game" || true
echo "Screenshot written to $output"
