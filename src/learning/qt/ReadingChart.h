// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "learning/Summary.h"

namespace learning::qt {

// Reading time per day of play on a date axis: each day's mean of its games' per-value mean
// reading times, a figure that stays level for a player who does not change, whatever values the
// games happened to draw. A day without a figure leaves a gap. A screen reader reads the figures
// as its description.
class ReadingChart : public QWidget {
    Q_OBJECT

  public:
    explicit ReadingChart(QWidget* parent = nullptr);

    void SetDays(std::vector<DayPoint> days);

    // Where day `index` (0 = oldest shown) stands, in widget coordinates; only for a day with a
    // figure.
    QPointF DayPointAt(std::size_t index) const;
    QRectF PlotArea() const;
    // The text a screen reader reads: every day's figure, oldest first.
    QString Summary() const;

    static const QColor kReadingColour;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double X(std::int64_t day) const;
    double Y(double ms) const;

    std::vector<DayPoint> days_;
    std::int64_t firstDay_ = 0, lastDay_ = 0;
    double maxMs_ = 1000;
};

}  // namespace learning::qt
