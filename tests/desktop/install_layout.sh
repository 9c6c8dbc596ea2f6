#!/usr/bin/env bash
# `cmake --install` into a scratch prefix through DESTDIR: every file in its place and no other,
# a desktop entry and AppStream metadata that validate without warnings, icons of the sizes their
# folders name; then the installed program keeps its scores in the player's data folder, while a
# copy that is not installed keeps them beside itself.
# Usage: install_layout.sh BUILD_FOLDER
set -uo pipefail
build="$1"
here=$(dirname "$0")
source "$here/expected-files.sh"
scratch=$(mktemp -d /tmp/nibblox-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=/opt/nibblox-test
DESTDIR="$scratch/dest" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    { cat "$scratch/install.log"; exit 1; }
root="$scratch/dest$prefix"
nibblox_check_files "$root" || failures=$((failures + 1))

id=io.github.nibblox.nibblox
entry="$root/share/applications/$id.desktop"
desktop-file-validate "$entry" >"$scratch/validate" 2>&1
[ $? -eq 0 ] && [ ! -s "$scratch/validate" ] || fail "desktop-file-validate: $(cat "$scratch/validate")"
grep -qx "Exec=$prefix/bin/nibblox" "$entry" || fail "the desktop entry does not start $prefix/bin/nibblox"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not $id"
grep -qx "StartupWMClass=nibblox" "$entry" || fail "the desktop entry's window class is not nibblox"

appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" \
    >"$scratch/appstream" 2>&1 || fail "appstreamcli validate: $(cat "$scratch/appstream")"
grep -Eq '^[EW]:' "$scratch/appstream" && fail "appstreamcli warns: $(cat "$scratch/appstream")"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width $height" = "$size $size" ] || fail "$png is $width x $height"
done
zcat "$root/share/man/man6/nibblox.6.gz" | grep -q '^\.TH NIBBLOX 6 ' || fail "the manual page"
zcat "$root/share/man/man6/nibblox.6.gz" | grep -qF "$prefix/share/nibblox/Nibblox.hlp" ||
    fail "the manual page does not name the installed help file"

# play_and_close PROGRAM: starts it on Qt's offscreen platform, waits until it handles SIGTERM,
# then closes it with SIGTERM as a logout would; the window saves the score file as it closes.
play_and_close() {
    QT_QPA_PLATFORM=offscreen "$1" >"$scratch/run.log" 2>&1 &
    local pid=$! tries=0 mask=0
    # SIGTERM (15) is bit 14 of the caught-signals mask once the program handles it.
    while [ $tries -lt 300 ] && ((!(0x$mask & 0x4000))); do
        sleep 0.1
        tries=$((tries + 1))
        mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    done
    sleep 0.5
    kill -TERM "$pid"
    wait "$pid" || fail "$1 ended with status $?: $(cat "$scratch/run.log")"
}

export XDG_DATA_HOME="$scratch/data"
export XDG_CONFIG_HOME="$scratch/config"
play_and_close "$root/bin/nibblox"
[ -f "$XDG_DATA_HOME/nibblox/Nibblox.ini" ] || fail "the installed program saved no score file in the player's folder"
[ "$(wc -l <"$XDG_DATA_HOME/nibblox/Nibblox.ini" 2>/dev/null)" = 23 ] || fail "the player's score file is not 23 lines"
[ -e "$root/bin/Nibblox.ini" ] && fail "the installed program wrote beside itself"

rm -rf "$XDG_DATA_HOME"
mkdir "$scratch/portable"
cp "$root/bin/nibblox" "$scratch/portable/"
play_and_close "$scratch/portable/nibblox"
[ -f "$scratch/portable/Nibblox.ini" ] || fail "a copy that is not installed saved no score file beside itself"
[ -e "$XDG_DATA_HOME" ] && fail "a copy that is not installed wrote into the player's folder"
exit $((failures > 0))
