// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtCanvas.h"

#include "QtText.h"

namespace nbx::qt {

namespace {
QRect ToQRect(const Rect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}
}  // namespace

void QtCanvas::FillRect(const Rect& rect) {
    painter_.fillRect(ToQRect(rect), ToQColor(brushColor_));
}

void QtCanvas::TextRect(const Rect& rect, int x, int y, const std::string& text) {
    FillRect(rect);
    painter_.save();
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
    painter_.setPen(ToQColor(fontColor_));
    // The text's cell, not its baseline, starts at (x, y); the clip keeps it inside the item.
    const QRect cell(x, y, rect.Right - x, rect.Bottom - y);
    painter_.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(text));
    painter_.restore();
}

}  // namespace nbx::qt
