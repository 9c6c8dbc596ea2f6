#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Speech-dispatcher's generic module runs this for every text a screen reader sends it. The text
# is written to the speech log as it begins; it then takes as long as espeak-ng's voice takes to
# say it at the rate asked, and is marked done. The samples are counted,
# not played, so that the speech neither loads the machine nor sounds in the audio sink the
# game's sounds are measured on. A text cut short (the module kills this when the reader stops
# speech) has no done line.
# Arguments: the log, espeak-ng's voice (the game's language), the rate in words a minute, the
# text.
log=$1 voice=$2 rate=$3 text=$4
now() { date +%s.%N; }
start=$(now)
printf 'begin %s %s %s %s\t%s\n' "$start" "$$" "$voice" "$rate" "$text" >>"$log"
# 16-bit mono samples at 22050 Hz after a 44-byte header; a voice speaks as it makes them, so
# the time taken to make them counts.
bytes=$(espeak-ng -v "$voice" -s "$rate" --stdout -- "$text" 2>>"$log.errors" | wc -c)
sleep "$(awk -v b="$bytes" -v start="$start" -v now="$(now)" \
    'BEGIN { s = start + (b > 44 ? (b - 44) / 44100 : 0) - now; printf "%.3f", (s > 0 ? s : 0) }')"
printf 'done %s %s\n' "$(now)" "$$" >>"$log"
