#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon data/icons/nibblox.svg into the PNG sizes that are installed
# (data/icons/<size>.png). The PNGs are committed, so that building needs no SVG renderer; run
# this after changing the SVG. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" nibblox.svg --output "${size}x${size}.png"
done
