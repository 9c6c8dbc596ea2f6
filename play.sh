#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: run ./play.sh inside a desktop session." >&2
    exit 1
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target Nibblox
# The score file Nibblox.ini is written beside the executable when the window closes.
exec build/default/src/ui/Nibblox
