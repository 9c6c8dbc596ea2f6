#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what playing needs and is missing, builds the game, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: run ./play.sh inside a desktop session." >&2
    exit 1
fi

source scripts/deps.sh
nibblox_ensure_packages "${NIBBLOX_PLAY_PACKAGES[@]}"

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target Nibblox
# Run from the build tree, the game keeps its score file Nibblox.ini beside the executable.
exec build/default/src/ui/Nibblox
