// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "learning/Summary.h"

namespace learning::qt {

// The latest games from left to right: the score as a line whose points take the shape of the
// level reached (circle, square, triangle) and a straight trend line through the scores. A screen
// reader reads the scores as its description.
class ProgressChart : public QWidget {
    Q_OBJECT

  public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void SetGames(std::vector<GamePoint> games);

    // Where game `index` (0 = oldest shown) stands on the score line, in widget coordinates.
    QPointF ScorePoint(std::size_t index) const;
    // The plotting area inside the axes.
    QRectF PlotArea() const;

    static const QColor kScoreColour;
    static const QColor kTrendColour;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double X(std::size_t index) const;
    double ScoreY(double score) const;

    std::vector<GamePoint> games_;
    double minScore_ = 0, maxScore_ = 1;
};

}  // namespace learning::qt
