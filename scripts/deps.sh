# Sourced by play.sh, test.sh and .ci/run: installs Debian packages only when they are missing.

# Packages every build needs: the compiler, CMake, GoogleTest and Google Benchmark; Qt 6 (Core
# for the records, Widgets for the window); SQLite for the statistics; the Japanese font the
# window substitutes for its design face and a bold fixed-width face for the columns; Qt's
# translation tools (the English catalogue) and Qt's own catalogues (the dialogs' standard buttons
# in the desktop's language).
NIBBLOX_BUILD_PACKAGES=(g++ make cmake libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev
    libsqlite3-dev fonts-ipafont-gothic fonts-dejavu-core qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n)
# Screenshots and benchmarks run the game on a virtual X server and drive it.
NIBBLOX_SCREEN_PACKAGES=(xvfb xdotool imagemagick x11-utils libx11-dev)
# The fuzzing build: clang with its libFuzzer and sanitizer runtimes.
NIBBLOX_FUZZ_PACKAGES=(clang libclang-rt-dev)

nibblox_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

nibblox_ensure_packages() {
    local missing
    mapfile -t missing < <(nibblox_missing_packages "$@")
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
