# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot and benchmark scripts: starts a private virtual X server.
# nibblox_start_xvfb WIDTHxHEIGHT WORKDIR starts Xvfb on $NIBBLOX_DISPLAY (or a random display),
# points DISPLAY and a private XDG_RUNTIME_DIR under WORKDIR at it, and sets xvfb to its pid;
# the caller's EXIT trap kills it.
nibblox_start_xvfb() {
    local size="$1" work="$2"
    local display="${NIBBLOX_DISPLAY:-:$((90 + RANDOM % 100))}"
    # -noreset: a client connecting while the server resets after its last client left is dropped.
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY="$display"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    sleep 1
}
