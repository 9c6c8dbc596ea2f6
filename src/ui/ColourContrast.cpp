// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel (0 to 255) as linear light (0 to 1).
double Linear(int channel) {
    const double c = channel / 255.0;
    // Channels up to 10 take the linear part (10 / 255 is about 0.039), 11 and above the power
    // curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(nbx::TColor colour) {
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * Linear(nbx::RedOf(colour)) + 0.7152 * Linear(nbx::GreenOf(colour)) +
           0.0722 * Linear(nbx::BlueOf(colour));
}

double ContrastRatio(nbx::TColor a, nbx::TColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

nbx::TColor ReadableTextOn(nbx::TColor background) {
    // White wins while the background's luminance is below about 0.179.
    return ContrastRatio(nbx::clWhite, background) > ContrastRatio(nbx::clBlack, background)
               ? nbx::clWhite
               : nbx::clBlack;
}
