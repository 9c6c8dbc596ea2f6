// SPDX-License-Identifier: GPL-3.0-or-later
// The help's colour legend, drawn from the table the columns are drawn with.
#include <cstdio>

#include "NibbloxUnit.h"
#include "ValueLook.h"

namespace {

std::string HtmlColour(nbx::TColor colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", nbx::RedOf(colour), nbx::GreenOf(colour),
                  nbx::BlueOf(colour));
    return text;
}

}  // namespace

std::string ColourLegendHtml() {
    std::string html = "<table cellspacing=\"2\" cellpadding=\"4\">";
    // Laid out like the keypad: 0 1 2 3 / 4 5 6 7 / 8 9 A B / C D E F.
    for (int row = 0; row < 4; ++row) {
        html += "<tr>";
        for (int v = row * 4; v < row * 4 + 4; ++v) {
            const game::Value value = game::ValueAt(v);
            // Readable digits on the value's own colour; 10 to 15 underlined, as in high contrast.
            const ValueLook& look = HighContrastLookOf(value);
            const std::string digits = look.underlined ? "<u>" + look.digits + "</u>" : look.digits;
            html += "<td bgcolor=\"" + HtmlColour(look.background) + "\"><font color=\"" +
                    HtmlColour(look.text) + "\"><tt><b>" + digits +
                    "</b></tt> = " + value.HexDigit() + "</font></td>";
        }
        html += "</tr>";
    }
    return html + "</table>";
}
