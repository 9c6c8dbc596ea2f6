// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>

#include "platform/Canvas.h"

namespace nbx::qt {

// A canvas that paints with a QPainter whose font is already set, in the painter's coordinates.
class QtCanvas : public Canvas {
  public:
    QtCanvas(QPainter& painter, TColor brushColor, TColor fontColor)
        : painter_(painter), brushColor_(brushColor), fontColor_(fontColor) {}

    void SetBrushColor(TColor color) override { brushColor_ = color; }
    void SetFontColor(TColor color) override { fontColor_ = color; }
    void FillRect(const Rect& rect) override;
    void TextRect(const Rect& rect, int x, int y, const std::string& text) override;

  private:
    QPainter& painter_;
    TColor brushColor_;
    TColor fontColor_;
};

}  // namespace nbx::qt
