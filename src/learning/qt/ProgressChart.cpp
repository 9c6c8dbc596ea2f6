// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressChart.h"

#include "ChartFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace learning::qt {

namespace {
// Draws scores over a run of games on a plain widget. SetGames stores the games, writes the
// accessible texts and fixes the score range, then asks for a repaint; paintEvent reads that state
// back and draws the axis, trend line, score line and marks in that order. X and ScoreY turn a
// game's index and score into pixels inside PlotArea, which follows the widget's current size, so
// a resize needs no recalculation of stored state.
constexpr double kLeftMargin = 48, kRightMargin = 16, kTopMargin = 24, kBottomMargin = 26;
constexpr double kPointRadius = 4.5;

// A round step for an axis that spans `range` in about five parts.
double NiceStep(double range) {
    // A range below 1 counts as 1, so log10 never sees zero. Range 10 gives raw 2 and step 2;
    // range 130 gives raw 26, power 10 and step 50.
    const double raw = std::max(range, 1.0) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    // Reached when raw lies above 5 * power: range 37 gives raw 7.4, power 1 and step 10.
    return 10.0 * power;
}

// Uses the painter's current pen and brush, so the caller sets both first. Levels below 1 share
// the circle and levels above 3 the triangle.
void DrawLevelMark(QPainter& painter, QPointF at, std::int32_t level) {
    const double r = kPointRadius;
    if (level <= 1) {
        painter.drawEllipse(at, r, r);
    } else if (level == 2) {
        painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
    } else {
        QPainterPath triangle;
        triangle.moveTo(at.x(), at.y() - r - 1);
        triangle.lineTo(at.x() + r + 1, at.y() + r);
        triangle.lineTo(at.x() - r - 1, at.y() + r);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
}
}  // namespace

const QColor ProgressChart::kScoreColour{20, 70, 200};
const QColor ProgressChart::kTrendColour{230, 120, 0};

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 180);
    // A stop on the Tab chain, where a screen reader reads its figures in words.
    setFocusPolicy(Qt::TabFocus);
}

// Expects the oldest game first, the order that the description and the caption both state.
void ProgressChart::SetGames(std::vector<GamePoint> games) {
    QStringList scores;
    for (const GamePoint& game : games) scores << QString::number(game.score);
    setAccessibleName(tr("Scores of the last %n game(s)", nullptr, static_cast<int>(games.size())));
    setAccessibleDescription(games.empty() ? tr("No games yet.")
                                           : tr("Oldest first: %1").arg(scores.join(", ")));
    // The texts above read `games`, so the move has to come after them.
    games_ = std::move(games);
    // Starting from 0 to 10 keeps zero on the axis and the range at least 10 wide, so ScoreY never
    // divides by zero, even with no games or all scores equal.
    minScore_ = 0;
    maxScore_ = 10;
    for (const GamePoint& game : games_) {
        minScore_ = std::min<double>(minScore_, game.score);
        maxScore_ = std::max<double>(maxScore_, game.score);
    }
    const double scoreStep = NiceStep(maxScore_ - minScore_);
    // Both ends move outwards to a multiple of the step: scores from -3 to 37 span 40, the step is
    // 10, and the axis runs from -10 to 40.
    minScore_ = std::floor(minScore_ / scoreStep) * scoreStep;
    maxScore_ = std::ceil(maxScore_ / scoreStep) * scoreStep;
    update();
}

QRectF ProgressChart::PlotArea() const {
    return QRectF(kLeftMargin, kTopMargin, width() - kLeftMargin - kRightMargin,
                  height() - kTopMargin - kBottomMargin);
}

double ProgressChart::X(std::size_t index) const {
    const QRectF area = PlotArea();
    const double count = static_cast<double>(std::max<std::size_t>(games_.size(), 1));
    // Each game stands in the middle of an equal slot: with 4 games on a 400 pixel area, game 0
    // lies 50 pixels in. Counting at least one game avoids a division by zero.
    return area.left() + area.width() * (static_cast<double>(index) + 0.5) / count;
}

double ProgressChart::ScoreY(double score) const {
    const QRectF area = PlotArea();
    // Widget y grows downwards, hence the subtraction from the bottom.
    return area.bottom() - area.height() * (score - minScore_) / (maxScore_ - minScore_);
}

QPointF ProgressChart::ScorePoint(std::size_t index) const {
    return {X(index), ScoreY(games_.at(index).score)};
}

void ProgressChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    StartChart(painter, rect(), font());
    const QRectF area = PlotArea();
    // The score's axis with its scale.
    DrawValueAxis(
        painter, area, kLeftMargin - 6, minScore_, maxScore_, NiceStep(maxScore_ - minScore_),
        [this](double s) { return ScoreY(s); }, kScoreColour,
        tr("score (point: level 1 ● 2 ■ 3 ▲)"), QRectF(0, 2, width(), kTopMargin - 4));
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(area.left(), area.bottom() + 4, area.width(), kBottomMargin - 4), Qt::AlignCenter,
        tr("the last %n game(s), oldest on the left", nullptr, static_cast<int>(games_.size())));
    // The axis and caption are already drawn; past here games_.size() - 1 cannot wrap around.
    if (games_.empty())
        return;

    // The trend: a least-squares line through the scores.
    const double n = static_cast<double>(games_.size());
    // With a single game the slope's denominator would be zero.
    if (games_.size() >= 2) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t i = 0; i < games_.size(); ++i) {
            const double x = static_cast<double>(i), y = games_[i].score;
            sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        // Scores 2, 4, 9 give sums 3, 15, 5 and 22, so the slope is 21 / 6 = 3.5 and the intercept
        // 1.5; the line runs from 1.5 to 8.5.
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        const double intercept = (sy - slope * sx) / n;
        painter.setPen(QPen(kTrendColour, 2));
        painter.drawLine(QPointF(X(0), ScoreY(intercept)),
                         QPointF(X(games_.size() - 1), ScoreY(intercept + slope * (n - 1))));
    }

    // The scores, each point shaped by the level reached.
    QPolygonF scores;
    for (std::size_t i = 0; i < games_.size(); ++i) scores << ScorePoint(i);
    painter.setPen(QPen(kScoreColour, 2));
    painter.drawPolyline(scores);
    // Smoothed marks; the lines stay crisp so that each keeps its colour.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(kScoreColour);
    painter.setPen(QPen(kScoreColour, 1));
    // Drawn last, so that the marks lie on top of both lines.
    for (std::size_t i = 0; i < games_.size(); ++i)
        DrawLevelMark(painter, ScorePoint(i), games_[i].level);
}

}  // namespace learning::qt
