// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The classic desktop look of the window's controls, drawn the same under every Qt style:
// one-pixel bevels and the button face colour.
namespace nbx::qt {

inline const QColor kButtonFace(212, 208, 200);
inline const QColor kButtonHighlight(255, 255, 255);
inline const QColor kButtonShadow(128, 128, 128);
inline const QColor kDarkShadow(64, 64, 64);

// A one-pixel frame: `topLeft` along the top and left edges, `bottomRight` along the others.
inline void DrawEdge(QPainter& p, const QRect& r, const QColor& topLeft,
                     const QColor& bottomRight) {
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

// A raised one-pixel bevel (panels).
inline void DrawRaisedBevel(QPainter& p, const QRect& r) {
    DrawEdge(p, r, kButtonHighlight, kButtonShadow);
}

// A sunken two-pixel border (list boxes and edits): its inside starts two pixels in.
inline void DrawSunkenBorder(QPainter& p, const QRect& r) {
    DrawEdge(p, r, kButtonShadow, kButtonHighlight);
    DrawEdge(p, r.adjusted(1, 1, -1, -1), kDarkShadow, kButtonFace);
}

// A push button's face: raised when up, sunken when held down.
inline void DrawButtonFace(QPainter& p, const QRect& r, bool down) {
    p.fillRect(r, kButtonFace);
    if (down) {
        DrawEdge(p, r, kDarkShadow, kButtonHighlight);
        DrawEdge(p, r.adjusted(1, 1, -1, -1), kButtonShadow, kButtonFace);
    } else {
        DrawEdge(p, r, kButtonHighlight, kDarkShadow);
        DrawEdge(p, r.adjusted(1, 1, -1, -1), kButtonFace, kButtonShadow);
    }
}

}  // namespace nbx::qt
