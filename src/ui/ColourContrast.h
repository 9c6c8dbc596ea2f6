// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Colors.h"

// Contrast between two colours as readers of text perceive it: the ratio of their relative
// luminances (sRGB), each plus 0.05, lighter over darker; from 1 (same) to 21 (black on white).
// Text needs at least 4.5 to be read easily.
double RelativeLuminance(nbx::TColor colour);
double ContrastRatio(nbx::TColor a, nbx::TColor b);

// Black or white, whichever contrasts more with `background` (black on a tie).
nbx::TColor ReadableTextOn(nbx::TColor background);

// The contrast that readable text needs.
constexpr double kReadableContrast = 4.5;
