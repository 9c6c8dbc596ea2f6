#!/usr/bin/env bash
# `cpack -G DEB`: the package holds exactly the installed files under /usr, its control fields
# name the Qt 6 libraries, the Qt window-system plugins and the fonts, and the unpacked program
# runs (`nibblox --version`, no display needed).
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
    fonts-ipafont-gothic fonts-dejavu-core; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$needed" ||
        fail "Depends lacks $needed"
done

dpkg-deb -x "$deb" "$scratch/root"
nibblox_check_files "$scratch/root/usr" || failures=$((failures + 1))
[ "$(find "$scratch/root" -mindepth 1 -maxdepth 1)" = "$scratch/root/usr" ] ||
    fail "the package installs outside /usr"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/root/usr/bin/nibblox" --version) ||
    fail "the unpacked nibblox --version failed"
[ "$version" = "nibblox $(field Version)" ] || fail "nibblox --version says '$version'"
exit $((failures > 0))
