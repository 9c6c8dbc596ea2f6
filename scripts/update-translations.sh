#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes every catalogue translations/nibblox_*.ts from the texts in src/: new texts come in
# unfinished, texts gone from the sources go; then fills the English catalogue, whose texts follow
# from the sources and scripts/translate_en.py. A new language starts with
#   lupdate -target-language CODE -source-language ja src -ts translations/nibblox_CODE.ts
# and is found by the build and this script from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
options=(-silent -locations none -no-obsolete -tr-function-alias translate+=Tr)
"$lupdate" "${options[@]}" src -ts translations/nibblox_*.ts
python3 scripts/translate_en.py translations/nibblox_en.ts
# Once more for the English catalogue, in lupdate's own layout.
"$lupdate" "${options[@]}" src -ts translations/nibblox_en.ts
