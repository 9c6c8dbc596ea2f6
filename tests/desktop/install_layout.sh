#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch prefix through DESTDIR: every file in its place and no other,
# a desktop entry and AppStream metadata that validate without warnings, icons of the sizes their
# folders name, a manual page mandoc finds no fault in and that tells every option, key, file and
# variable; then the installed program keeps its scores in the player's data folder, while a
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
nibblox_check_files "$root" bin || failures=$((failures + 1))

id=io.github.nibblox.nibblox
entry="$root/share/applications/$id.desktop"
desktop-file-validate "$entry" >"$scratch/validate" 2>&1
[ $? -eq 0 ] && [ ! -s "$scratch/validate" ] || fail "desktop-file-validate: $(cat "$scratch/validate")"
grep -qx "Exec=$prefix/bin/nibblox" "$entry" || fail "the desktop entry does not start $prefix/bin/nibblox"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not $id"
grep -qx "StartupWMClass=nibblox" "$entry" || fail "the desktop entry's window class is not nibblox"

appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" \
    >"$scratch/appstream" 2>&1 || fail "appstreamcli validate: $(cat "$scratch/appstream")"
# Nothing at any level.
grep -E '^[EWIP]:' "$scratch/appstream" && fail "appstreamcli says: $(cat "$scratch/appstream")"
summary=$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$root/share/metainfo/$id.metainfo.xml")
[ "${#summary}" -le 35 ] || fail "the AppStream summary is ${#summary} characters: $summary"
# Every edition: the original's Japanese and each translated help's language but English.
for help in "$root"/share/nibblox/Nibblox.*.hlp ja; do
    lang=${help#"$root"/share/nibblox/Nibblox.}
    lang=${lang%.hlp}
    [ "$lang" = en ] && continue
    grep -q "<summary xml:lang=\"$lang\">" "$root/share/metainfo/$id.metainfo.xml" &&
        grep -q "<p xml:lang=\"$lang\">" "$root/share/metainfo/$id.metainfo.xml" ||
        fail "the AppStream metadata has no $lang summary or description"
done

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width $height" = "$size $size" ] || fail "$png is $width x $height"
done
page="$root/share/man/man6/nibblox.6.gz"
zcat "$page" | grep -q '^\.TH NIBBLOX 6 ' || fail "the manual page"
zcat "$page" | grep -qF "$prefix/share/nibblox/Nibblox.hlp" ||
    fail "the manual page does not name the installed help file"
mandoc -Tlint -W warning "$page" >"$scratch/mandoc" 2>&1 || fail "mandoc: $(cat "$scratch/mandoc")"
[ -s "$scratch/mandoc" ] && fail "mandoc warns: $(cat "$scratch/mandoc")"
# As man shows it in the C locale, where a character ASCII lacks is dropped: no quotes left
# empty, no line past the terminal's 80 columns.
LANG=C LC_ALL=C MANWIDTH=80 man -l "$page" >"$scratch/page.txt" 2>"$scratch/man.err" ||
    fail "man -l: $(cat "$scratch/man.err")"
grep -nE '""|\(\)' "$scratch/page.txt" && fail "the manual page has something empty under LANG=C"
awk 'length > 80 {print FILENAME ":" FNR ": " $0; bad = 1} END {exit bad}' "$scratch/page.txt" ||
    fail "the manual page is wider than 80 columns"
# Every option --help lists, every key, file and variable a player meets.
options=$("$root/bin/nibblox" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[ -n "$options" ] || fail "nibblox --help lists no option"
for word in $options F1 Ctrl+N Ctrl+H Ctrl+P Pause Ctrl+Q Esc Ctrl+W Statistics -platform \
    -display Nibblox.ini Nibblox.sqlite nibblox.conf XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY \
    WAYLAND_DISPLAY QT_QPA_PLATFORM LANG LANGUAGE Nibblox.de.hlp 'SEE ALSO' 'EXIT STATUS'; do
    grep -qF -- "$word" "$scratch/page.txt" || fail "the manual page never mentions $word"
done

play_and_close() { nibblox_play_and_close "$1" "$scratch/run.log" || failures=$((failures + 1)); }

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
