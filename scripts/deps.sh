# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by play.sh, test.sh and the other scripts: installs Debian packages only when they are
# missing.

# Playing: the compiler and CMake; Qt 6 (Core for the records, Widgets for the window) with its
# plugins that open a window on X11 and Wayland; the Japanese font the window substitutes for its
# design face, a Simplified Chinese font for the Chinese edition and a bold fixed-width face for
# the columns; SQLite for the statistics; Qt's
# translation tools (the English catalogue) and Qt's own catalogues (the dialogs' standard
# buttons in the desktop's language); libpulse for the sounds, played through the desktop's
# own audio server (PulseAudio, or PipeWire's PulseAudio service).
NIBBLOX_PLAY_PACKAGES=(g++ make cmake qt6-base-dev qt6-qpa-plugins libgl-dev libsqlite3-dev
    fonts-ipafont-gothic fonts-wqy-microhei fonts-dejavu-core qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n libpulse-dev)
# Building everything: the tests' GoogleTest and the benchmarks' Google Benchmark too.
NIBBLOX_BUILD_PACKAGES=("${NIBBLOX_PLAY_PACKAGES[@]}" libgtest-dev libbenchmark-dev)
# Testing: the validators of the desktop entry and the AppStream metadata, mandoc's checker and
# man (with groff) to read the manual page as a player does, the Debian packaging tools (cpack's
# DEB generator runs dpkg-shlibdeps and file) with lintian to check the package, and the X server
# and xdotool with which the tests of the real game play it and take its display away, Xlib's
# headers to read what it shows there, libfaketime, which fixes the time its draws are
# seeded from or runs its clock over midnight, and PulseAudio with its tools, a private server
# whose null sink's monitor the sound tests record (without them those tests are skipped).
NIBBLOX_TEST_PACKAGES=("${NIBBLOX_BUILD_PACKAGES[@]}" desktop-file-utils appstream mandoc man-db
    dpkg-dev file lintian xvfb xdotool libx11-dev faketime pulseaudio pulseaudio-utils)
# Screenshots and benchmarks run the game on a virtual X server and drive it.
NIBBLOX_SCREEN_PACKAGES=(xvfb xdotool imagemagick x11-utils libx11-dev)
# The game played by ear (bench/blind-player): the Orca screen reader with speech-dispatcher
# and espeak-ng, a private D-Bus session with the accessibility bus, PulseAudio with its tools
# (a null sink whose monitor is recorded), a window manager, and libfaketime for the seed.
NIBBLOX_EAR_PACKAGES=(orca speech-dispatcher espeak-ng at-spi2-core dbus pulseaudio
    pulseaudio-utils xvfb xdotool openbox faketime)
# The fuzzing build: clang with its libFuzzer and sanitizer runtimes.
NIBBLOX_FUZZ_PACKAGES=(clang libclang-rt-dev)

# How long to wait for another package manager (apt, unattended-upgrades) to let go of its lock.
NIBBLOX_APT_LOCK_WAIT=${NIBBLOX_APT_LOCK_WAIT:-300}

nibblox_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

# Runs apt-get with the given arguments (as root, through the command in NIBBLOX_SUDO). While
# another package manager holds apt's or dpkg's lock it waits, saying so, up to
# NIBBLOX_APT_LOCK_WAIT seconds, then gives up with apt's error.
nibblox_apt() {
    local errors waited=0 status
    errors=$(mktemp)
    while true; do
        # (status taken so, because the scripts run with set -e)
        "${NIBBLOX_SUDO[@]}" apt-get -o "DPkg::Lock::Timeout=$NIBBLOX_APT_LOCK_WAIT" "$@" \
            2>"$errors" && status=0 || status=$?
        if [ "$status" -ne 0 ] && [ "$waited" -lt "$NIBBLOX_APT_LOCK_WAIT" ] &&
            grep -qiE 'could not get lock|unable to lock|unable to acquire' "$errors"; then
            echo "Another package manager holds the apt lock; waiting for it" \
                "($waited of $NIBBLOX_APT_LOCK_WAIT s)..." >&2
            sleep 5
            waited=$((waited + 5))
            continue
        fi
        cat "$errors" >&2
        rm -f "$errors"
        return "$status"
    done
}

nibblox_ensure_packages() {
    local missing
    mapfile -t missing < <(nibblox_missing_packages "$@")
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    NIBBLOX_SUDO=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (su -), then run this again:" >&2
            echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        NIBBLOX_SUDO=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    nibblox_apt update &&
        DEBIAN_FRONTEND=noninteractive nibblox_apt install -y --no-install-recommends \
            "${missing[@]}"
}
