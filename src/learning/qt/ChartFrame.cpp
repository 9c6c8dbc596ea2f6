// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartFrame.h"

namespace learning::qt {

// Call this before any other drawing: the fill covers what is there, and the font set stays on the
// painter for DrawValueAxis's labels and title.
void StartChart(QPainter& painter, const QRect& widget, const QFont& font) {
    painter.fillRect(widget, Qt::white);
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(small);
}

void DrawValueAxis(QPainter& painter, const QRectF& area, double labelWidth, double from, double to,
                   double step, const std::function<double(double)>& y, const QColor& colour,
                   const QString& title, const QRectF& titleRect) {
    // `step` must be above zero or the loop never ends. The margin keeps the last label despite
    // rounding: 0.1 added three times slightly exceeds 0.3.
    for (double value = from; value <= to + 1e-9; value += step) {
        const double at = y(value);
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
        painter.setPen(colour);
        painter.drawText(QRectF(0, at - 8, labelWidth, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    }
    // Drawn after the rules so that black covers their light ends; a brush set on the painter
    // would fill the plot.
    painter.setPen(Qt::black);
    painter.drawRect(area);
    painter.setPen(colour);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
}

}  // namespace learning::qt
