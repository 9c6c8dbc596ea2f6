#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB`: lintian finds nothing, even at its pedantic and informational levels; the
# package holds exactly the installed files under /usr, the game in /usr/games; its control
# fields name the Qt 6 libraries, the Qt window-system plugins and the fonts; its changelog is of
# the package's version; its manual page draws no remark from mandoc; and the unpacked program
# runs (`nibblox --version`) and keeps its scores in the player's data folder.
# Usage: deb_package.sh BUILD_FOLDER
set -uo pipefail
build="$1"
source "$(dirname "$0")/expected-files.sh"
scratch=$(mktemp -d /tmp/nibblox-deb.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/nibblox_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single package: ${debs[*]}"; exit 1; }
deb="${debs[0]}"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = nibblox ] || fail "Package is $(field Package)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
depends=$(field Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 qt6-qpa-plugins \
    fonts-ipafont-gothic fonts-wqy-microhei fonts-dejavu-core; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$needed" ||
        fail "Depends lacks $needed"
done

# lintian at every level it has, pedantic and informational too: it must find nothing. A package
# made from a Debug build (the sanitizer run's) lacks the C library's checked functions, which
# need optimisation; that one informational tag is all it may show.
lintian --pedantic --display-info --no-cfg --tag-display-limit 0 "$deb" >"$scratch/lintian" \
    2>"$scratch/lintian.err"
status=$?
grep -v '^running with root privileges is not recommended!$' "$scratch/lintian.err" >>"$scratch/lintian"
if grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$build/CMakeCache.txt"; then
    sed -i '/^I: nibblox: hardening-no-fortify-functions /d' "$scratch/lintian"
fi
if [ "$status" -gt 1 ] || [ -s "$scratch/lintian" ]; then
    fail "lintian --pedantic (status $status):"
    sed 's/^/  /' "$scratch/lintian"
else
    echo "ok: lintian --pedantic --display-info finds nothing"
fi

dpkg-deb -x "$deb" "$scratch/root"
nibblox_check_files "$scratch/root/usr" games || failures=$((failures + 1))
[ "$(find "$scratch/root" -mindepth 1 -maxdepth 1)" = "$scratch/root/usr" ] ||
    fail "the package installs outside /usr"
changelog_version=$(zcat "$scratch/root/usr/share/doc/nibblox/changelog.gz" |
    dpkg-parsechangelog -l - -S Version) || fail "the changelog does not parse"
[ "$changelog_version" = "$(field Version)" ] ||
    fail "the changelog is of version $changelog_version, the package of $(field Version)"
# The manual page as shipped (its paths under /usr): mandoc's checks at every level, style too.
mandoc -Tlint "$scratch/root/usr/share/man/man6/nibblox.6.gz" >"$scratch/mandoc" 2>&1
[ -s "$scratch/mandoc" ] && fail "mandoc -Tlint says: $(cat "$scratch/mandoc")"
program="$scratch/root/usr/games/nibblox"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version | head -n 1) ||
    fail "the unpacked nibblox --version failed"
[ "$version" = "nibblox $(field Version)" ] || fail "nibblox --version says '$version'"

# From /usr/games the program knows itself installed: its scores go to the player's folder.
export XDG_DATA_HOME="$scratch/data"
nibblox_play_and_close "$program" "$scratch/run.log" || failures=$((failures + 1))
[ -f "$XDG_DATA_HOME/nibblox/Nibblox.ini" ] ||
    fail "the packaged program saved no score file in the player's folder"
[ -e "$scratch/root/usr/games/Nibblox.ini" ] && fail "the packaged program wrote beside itself"
exit $((failures > 0))
