// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "platform/Components.h"
#include "platform/TextEdition.h"

namespace nbx::qt {

// The Qt font for a font of the window's design, in the edition UseFontsOf last named (the
// original until then). The design's Windows faces are replaced: "Terminal" by a bold
// fixed-width face whose cells are no wider than Terminal's; an empty name by the system's
// user-interface font; "ＭＳ Ｐゴシック" in the original by IPAPGothic (made as its metric
// substitute), else by any Japanese face, and in the other editions by the user-interface font.
// In the original every face falls back to a Japanese one for glyphs it lacks, so Japanese texts
// never show empty boxes; in the Chinese edition to a Simplified Chinese one; the others leave
// the choice to fontconfig. Heights are character heights in pixels.
QFont ResolveFont(const FontSpec& design);

// The fonts of `edition` from now on, the application's own (menus, dialogs) included.
void UseFontsOf(TextEdition edition);

}  // namespace nbx::qt
