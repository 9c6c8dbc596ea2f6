// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

namespace nbx::qt {

// Where a window of `size` goes beside `owner` (both frames, in screen coordinates) inside
// `screen` (the screen's available area): to the owner's right when it fits there, else left of
// it, below or above it; else narrowed to the room on the owner's right or left; else the place
// on the screen that covers the least of the owner. It never covers `keepClear` (a part of the
// owner) while the screen has room beside it: the window is narrowed first, but never below
// `narrowest` (it rather covers). The result lies inside `screen`.
inline constexpr int kNarrowestBeside = 360;
QRect PlaceBeside(const QRect& owner, const QRect& keepClear, QSize size, const QRect& screen,
                  int narrowest = kNarrowestBeside);

// `r` moved, and shrunk where it is larger, to lie inside `screen`.
QRect Inside(QRect r, const QRect& screen);

// Where a window whose inside is `size` and whose frame adds `frame` (title bar, borders) puts the
// top-left corner of its frame, so that the whole framed window is centred in `screen`.
QPoint CentredFramePosition(QSize size, const QMargins& frame, const QRect& screen);

}  // namespace nbx::qt
