#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the installed game in every edition on the screens players have: installs the build
# into a scratch prefix, and on a virtual X server managed by openbox, at each screen size, plays
# a little in each edition and captures the whole screen at zoom 1, at zoom 2 and full screen
# (F11); at the first size also the statistics and help windows. Each edition runs with fresh
# options, so that the zoom and the places of the windows start at their defaults.
# Usage: scripts/screenshot-matrix.sh [OUTPUT-FOLDER [EDITION...]]
#   (default build/shots and every edition: ja en de fr es pt_BR zh_CN); NIBBLOX_SCREENS lists
#   the sizes (default "1024x768 1920x1080").
# Files: <size>-<edition>-{zoom1,zoom2,fullscreen,statistics,help}.png
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/xvfb.sh
nibblox_ensure_packages "${NIBBLOX_BUILD_PACKAGES[@]}" "${NIBBLOX_SCREEN_PACKAGES[@]}" openbox
output="$(realpath -m "${1:-build/shots}")"
shift || true
editions=("$@")
[ ${#editions[@]} -gt 0 ] || editions=(ja en de fr es pt_BR zh_CN)
read -r -a screens <<<"${NIBBLOX_SCREENS:-1024x768 1920x1080}"
mkdir -p "$output"

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target Nibblox >/dev/null

work=$(mktemp -d)
cmake --install build/default --prefix "$work/prefix" >/dev/null
program="$work/prefix/bin/nibblox"

xvfb= wm= game=
cleanup() {
    kill $game $wm $xvfb 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The locale that selects an edition's texts, number format and fonts.
locale_of() {
    case "$1" in
        ja) echo ja_JP.UTF-8 ;;
        en) echo en_US.UTF-8 ;;
        pt_BR) echo pt_BR.UTF-8 ;;
        zh_CN) echo zh_CN.UTF-8 ;;
        *) echo "${1}_${1^^}.UTF-8" ;;
    esac
}

shot() {
    sleep "${2:-1}"
    import -window root "$output/$1.png"
}

# Presses keys in the game's window (the window manager gives it the keyboard first).
keys() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    shift
    xdotool key --delay 150 "$@"
}

for size in "${screens[@]}"; do
    mkdir -p "$work/$size"
    nibblox_start_xvfb "$size" "$work/$size"
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    sleep 1
    for edition in "${editions[@]}"; do
        locale=$(locale_of "$edition")
        home="$work/$size/$edition"
        mkdir -p "$home/data" "$home/config"
        env -u LC_ALL -u LC_MESSAGES LANG="$locale" LANGUAGE="$edition" \
            XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
            "$program" >"$home/stderr.txt" 2>&1 &
        game=$!
        window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
        sleep 1
        keys "$window" ctrl+n
        sleep 6
        xdotool type --delay 400 "0123456789abcdef"
        name="$size-$edition"
        shot "$name-zoom1"
        keys "$window" ctrl+plus ctrl+plus ctrl+plus ctrl+plus
        shot "$name-zoom2" 2
        keys "$window" ctrl+0 F11
        shot "$name-fullscreen" 2
        keys "$window" F11
        if [ "$size" = "${screens[0]}" ]; then
            sleep 1
            keys "$window" ctrl+t
            shot "$name-statistics" 2
            statistics=$(xdotool search --onlyvisible --pid "$game" | grep -vx "$window" | head -n 1)
            [ -z "$statistics" ] || keys "$statistics" Escape
            keys "$window" F1
            shot "$name-help" 2
        fi
        kill -TERM "$game"
        wait "$game" || true
        game=
    done
    kill $wm $xvfb 2>/dev/null || true
    wait $wm $xvfb 2>/dev/null || true
    wm= xvfb=
done
echo "Screenshots written to $output"
