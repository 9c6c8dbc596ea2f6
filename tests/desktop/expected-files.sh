# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install and package tests: the files an install puts under its prefix, and a
# run of the installed program.

nibblox_data_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)

# nibblox_expected_files PROGRAM_FOLDER: the files, relative to the prefix, with the program in
# PROGRAM_FOLDER (bin, or games for the Debian package).
nibblox_expected_files() {
    local id=io.github.nibblox.nibblox size help
    printf '%s\n' "$1/nibblox" share/nibblox/Nibblox.hlp share/nibblox/Nibblox.en.hlp \
        share/nibblox/Nibblox.de.hlp "share/applications/$id.desktop" \
        "share/metainfo/$id.metainfo.xml" share/man/man6/nibblox.6.gz \
        share/doc/nibblox/copyright share/doc/nibblox/changelog.gz \
        "share/icons/hicolor/scalable/apps/$id.svg"
    # Every further edition of the help that the sources hold.
    for help in "$nibblox_data_folder"/Nibblox.*.hlp; do
        case "${help##*/}" in
            Nibblox.en.hlp | Nibblox.de.hlp) ;;
            *) echo "share/nibblox/${help##*/}" ;;
        esac
    done
    for size in 16 32 48 64 128 256; do
        printf '%s\n' "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
}

# nibblox_check_files PREFIX PROGRAM_FOLDER: lists the files under PREFIX against
# nibblox_expected_files; says what differs.
nibblox_check_files() {
    local differences
    differences=$(diff <(nibblox_expected_files "$2" | sort) <(cd "$1" && find . -type f -o -type l |
        sed 's|^\./||' | sort))
    if [ -n "$differences" ]; then
        echo "FAIL: the installed files differ from the expected ones (< expected, > found):"
        echo "$differences"
        return 1
    fi
    echo "ok: the installed files"
}

# nibblox_play_and_close PROGRAM LOG: starts it on Qt's offscreen platform, waits until it
# handles SIGTERM, then closes it with SIGTERM as a logout would; the window saves the score file
# as it closes. Fails when the program ends with another status than 0.
nibblox_play_and_close() {
    QT_QPA_PLATFORM=offscreen "$1" >"$2" 2>&1 &
    local pid=$! tries=0 mask=0
    # SIGTERM (15) is bit 14 of the caught-signals mask once the program handles it.
    while [ $tries -lt 300 ] && ((!(0x$mask & 0x4000))); do
        sleep 0.1
        tries=$((tries + 1))
        mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    done
    sleep 0.5
    kill -TERM "$pid"
    wait "$pid"
    local status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $1 ended with status $status: $(cat "$2")"
        return 1
    fi
}
