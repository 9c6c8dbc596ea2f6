// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Colors.h"

namespace nbx {

struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const Rect&) const = default;
};

// The drawing surface an owner-drawn item is painted on. The brush fills, the font colour writes.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void SetBrushColor(TColor color) = 0;
    virtual void SetFontColor(TColor color) = 0;
    // Fills the rectangle with the brush colour.
    virtual void FillRect(const Rect& rect) = 0;
    // Fills the rectangle with the brush colour, then writes the text with its top-left corner at
    // (x, y), clipped to the rectangle.
    virtual void TextRect(const Rect& rect, int x, int y, const std::string& text) = 0;
};

}  // namespace nbx
