// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "platform/Components.h"

namespace nbx::qt {

// The Qt font for a font of the window's design. The design's Windows faces are replaced:
// "ＭＳ Ｐゴシック" by IPAPGothic (made as its metric substitute), else by any Japanese face;
// "Terminal" by a bold fixed-width face whose cells are no wider than Terminal's; an empty name
// by the system's user-interface font. Every face falls back to a Japanese one for glyphs it
// lacks, so Japanese texts never show empty boxes. Heights are character heights in pixels.
QFont ResolveFont(const FontSpec& design);

// Gives the application's own font (menus, dialogs) the Japanese face as its fallback.
void AddJapaneseFallbackToApplicationFont();

}  // namespace nbx::qt
