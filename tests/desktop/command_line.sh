#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line as a player meets it: each case runs the executable with its
# arguments and environment and checks the exit status and what it printed.
# Usage: command_line.sh PROGRAM
set -uo pipefail
program="$1"
scratch=$(mktemp -d /tmp/nibblox-cli.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# The program runs from a copy in a scratch folder, so nothing is ever written beside the real one,
# and the player's folder is a scratch one too.
cp "$program" "$scratch/nibblox"
export XDG_DATA_HOME="$scratch/data"
export XDG_CONFIG_HOME="$scratch/config"
failures=0

# run NAME STATUS STREAM PATTERN ENV... -- ARGS...: STREAM (stdout or stderr) must match the
# extended regular expression PATTERN; the other stream must be empty.
run() {
    local name="$1" status="$2" stream="$3" pattern="$4"
    shift 4
    local environment=()
    while [ "$1" != "--" ]; do environment+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" \
        "$scratch/nibblox" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
    local got=$?
    local matched="$scratch/out" other="$scratch/err"
    [ "$stream" = stderr ] && matched="$scratch/err" other="$scratch/out"
    # A failure to start is one line (and a status, never a signal and a core dump).
    local lines_ok=true
    [ "$status" -eq 1 ] && [ "$(wc -l <"$matched")" -ne 1 ] && lines_ok=false
    if [ "$got" -ne "$status" ] || ! grep -Eq -- "$pattern" "$matched" || [ -s "$other" ] ||
        ! $lines_ok; then
        echo "FAIL: $name: status $got (want $status)"
        echo "  stdout: $(cat "$scratch/out")"
        echo "  stderr: $(cat "$scratch/err")"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

run "--help without a display" 0 stdout '^Usage: nibblox \[options\]' -- --help
run "-h with a display set" 0 stdout '--version +Show the version' DISPLAY=:0 -- -h
run "--help-all is no option" 2 stderr "Unknown option 'help-all'" -- --help-all
run "--version" 0 stdout '^nibblox [0-9]+\.[0-9]+' -- --version
run "an unknown option" 2 stderr "Unknown option 'bogus'" -- --bogus
run "an argument" 2 stderr "unexpected argument 'game.ini'" -- game.ini
run "no display" 1 stderr '^nibblox: no display: ' --
# A display that cannot be reached is named, as the player gave it or the environment did.
run "an unreachable display" 1 stderr '^nibblox: cannot open the X display ":4097"$' DISPLAY=:4097 --
run "-display names another" 1 stderr '^nibblox: cannot open the X display ":4098"$' DISPLAY=:4097 \
    -- -display :4098
run "an unreachable Wayland display" 1 stderr \
    '^nibblox: cannot open the Wayland display "nibblox-none"$' WAYLAND_DISPLAY=nibblox-none \
    QT_QPA_PLATFORM=wayland --
# libwayland-client writes its own complaint to standard error, past Qt: still one line.
run "an unreachable Wayland display, no runtime folder" 1 stderr \
    '^nibblox: cannot open the Wayland display "nibblox-none"$' WAYLAND_DISPLAY=nibblox-none \
    XDG_RUNTIME_DIR=not-a-folder QT_QPA_PLATFORM=wayland --
run "X11 asked for on Wayland" 1 stderr \
    '^nibblox: cannot open an X display \(DISPLAY is not set\)$' WAYLAND_DISPLAY=nibblox-none \
    QT_QPA_PLATFORM=xcb --
# The game's own texts in the desktop's language.
run "--help in German" 0 stdout '^ +-h, --help +Diese Hilfe zeigen und beenden\.$' \
    LC_ALL=de_DE.UTF-8 LANGUAGE= -- --help
run "no display in French" 1 stderr '^nibblox : aucun écran : ' LC_ALL=fr_FR.UTF-8 LANGUAGE= --
run "an unreachable display in Simplified Chinese" 1 stderr '^nibblox：无法打开X 显示“:4097”$' \
    LC_ALL=zh_CN.UTF-8 LANGUAGE= DISPLAY=:4097 --
run "a bad -platform value" 1 stderr '^nibblox: cannot open the window system "nowhere"$' \
    -- -platform nowhere

# --help within 80 columns, ending with where to report bugs.
"$scratch/nibblox" --help >"$scratch/help"
if awk 'length > 80 {print "  " FNR ": " $0; bad = 1} END {exit bad}' "$scratch/help" &&
    tail -n 2 "$scratch/help" | grep -q '^Report bugs to: <https://'; then
    echo "ok: --help is within 80 columns and says where to report bugs"
else
    echo "FAIL: --help is wider than 80 columns or has no bug-report line:"
    cat "$scratch/help"
    failures=$((failures + 1))
fi

# --version: the version, then the copyright and licence as GNU programs print them.
"$scratch/nibblox" --version >"$scratch/version"
expected_licence="Copyright (C) 2026 The Nibblox developers
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."
if [ "$(tail -n +2 "$scratch/version")" = "$expected_licence" ]; then
    echo "ok: --version tells the copyright and licence"
else
    echo "FAIL: --version says:"
    cat "$scratch/version"
    failures=$((failures + 1))
fi

if [ -e "$scratch/Nibblox.ini" ] || [ -e "$XDG_DATA_HOME" ]; then
    echo "FAIL: a run that never opened the window wrote a score file"
    failures=$((failures + 1))
fi
exit $((failures > 0))
