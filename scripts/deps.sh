# Sourced by play.sh, test.sh and .ci/run: installs Debian packages only when they are missing.

# Packages every build needs: Qt 6 (Core for the records, Widgets for the window), the Japanese
# font the window substitutes for its design face, and a virtual X server for screenshots.
NIBBLOX_BUILD_PACKAGES=(qt6-base-dev libgl-dev fonts-ipafont-gothic)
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
