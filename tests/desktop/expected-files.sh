# Sourced by the install and package tests: the files an install puts under its prefix.
nibblox_expected_files() {
    local id=io.github.nibblox.nibblox size
    printf '%s\n' bin/nibblox share/nibblox/Nibblox.hlp share/nibblox/Nibblox.en.hlp "share/applications/$id.desktop" \
        "share/metainfo/$id.metainfo.xml" share/man/man6/nibblox.6.gz \
        "share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 32 48 64 128 256; do
        printf '%s\n' "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
}

# Lists the files under $1, relative to it, against nibblox_expected_files; says what differs.
nibblox_check_files() {
    local differences
    differences=$(diff <(nibblox_expected_files | sort) <(cd "$1" && find . -type f -o -type l |
        sed 's|^\./||' | sort))
    if [ -n "$differences" ]; then
        echo "FAIL: the installed files differ from the expected ones (< expected, > found):"
        echo "$differences"
        return 1
    fi
    echo "ok: the installed files"
}
