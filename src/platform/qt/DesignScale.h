// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <cmath>

namespace nbx::qt {

// How many screen pixels one design pixel of the window takes: 1 at the window's design size,
// where every control lies exactly where the design puts it. Every peer places, paints and reads
// the mouse through the one scale of its window.
class DesignScale {
  public:
    double Factor() const { return factor_; }
    void SetFactor(double factor) { factor_ = factor; }
    bool IsDesignSize() const { return factor_ == 1.0; }

    // A design length on the screen.
    int ToScreen(int length) const { return static_cast<int>(std::lround(length * factor_)); }
    // A design rectangle on the screen: each edge rounded alone, so that neighbours still meet.
    QRect ToScreen(int left, int top, int width, int height) const {
        const int x = ToScreen(left), y = ToScreen(top);
        return QRect(x, y, ToScreen(left + width) - x, ToScreen(top + height) - y);
    }
    QSize ToScreen(QSize size) const { return {ToScreen(size.width()), ToScreen(size.height())}; }
    // A point on the screen in design pixels.
    QPoint ToDesign(QPointF at) const {
        return {static_cast<int>(std::floor(at.x() / factor_)),
                static_cast<int>(std::floor(at.y() / factor_))};
    }

    // Makes `painter` paint `widget` in design pixels; returns the widget's rectangle in them.
    QRect Begin(QPainter& painter, const QWidget& widget) const {
        if (IsDesignSize())
            return widget.rect();
        painter.scale(factor_, factor_);
        return QRect(0, 0, static_cast<int>(std::lround(widget.width() / factor_)),
                     static_cast<int>(std::lround(widget.height() / factor_)));
    }

  private:
    double factor_ = 1.0;
};

}  // namespace nbx::qt
