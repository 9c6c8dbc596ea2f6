// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

namespace learning::qt {

// What the statistics charts draw alike: a white ground in the widget's smaller font, and the
// value axis with its scale, the plot's frame and the chart's title.

// Clears `painter`'s widget to white and sets a font a little smaller than `font`.
void StartChart(QPainter& painter, const QRect& widget, const QFont& font);

// A light rule across `area` with a label in `colour` (right-aligned within `labelWidth` from the
// left edge) at each step from `from` to `to`, placed by `y`; then the frame of `area` in black
// and `title` in `colour` in `titleRect`.
void DrawValueAxis(QPainter& painter, const QRectF& area, double labelWidth, double from, double to,
                   double step, const std::function<double(double)>& y, const QColor& colour,
                   const QString& title, const QRectF& titleRect);

}  // namespace learning::qt
