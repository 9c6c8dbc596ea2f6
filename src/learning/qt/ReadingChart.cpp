// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingChart.h"

#include "ChartFrame.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace learning::qt {

namespace {
// Draws a time figure per day against real dates. SetDays stores the days, derives the date span
// and the top of the scale, and only then builds the accessible description through Summary.
// paintEvent uses the same state through X and Y. A negative valueMeanMs means that the day has no
// figure, and the text, the line and the marks all leave such a day out.
constexpr double kLeftMargin = 48, kRightMargin = 16, kTopMargin = 22, kBottomMargin = 22;
constexpr double kPointRadius = 3.5;

// Days count from 1 January 1970 as day 0, so day 31 is 1 February 1970.
QDate DateOf(std::int64_t day) {
    return QDate(1970, 1, 1).addDays(day);
}
QString ShortDate(std::int64_t day) {
    return QLocale().toString(DateOf(day), QLocale::ShortFormat);
}
}  // namespace

const QColor ReadingChart::kReadingColour{0, 150, 60};

ReadingChart::ReadingChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 150);
    setAccessibleName(tr("Reading time per day"));
    // A stop on the Tab chain, where a screen reader reads its figures in words.
    setFocusPolicy(Qt::TabFocus);
}

void ReadingChart::SetDays(std::vector<DayPoint> days) {
    days_ = std::move(days);
    // The first and last entries are taken as the ends of the date axis, so the days must come in
    // ascending order.
    firstDay_ = days_.empty() ? 0 : days_.front().day;
    lastDay_ = days_.empty() ? 0 : days_.back().day;
    // The scale never tops out below 1000 ms, which also keeps Y from dividing by zero; negative
    // figures cannot raise it.
    maxMs_ = 1000;
    for (const DayPoint& day : days_) maxMs_ = std::max<double>(maxMs_, day.valueMeanMs);
    // Rounds up to the next 500 ms: 1240 becomes 1500, and the axis then steps by 375.
    maxMs_ = std::ceil(maxMs_ / 500.0) * 500.0;
    // Summary reads days_, so it must run after the move above.
    setAccessibleDescription(Summary());
    update();
}

QString ReadingChart::Summary() const {
    QStringList lines;
    for (const DayPoint& day : days_) {
        if (day.valueMeanMs >= 0)
            lines << tr("%1: %2 ms").arg(ShortDate(day.day)).arg(day.valueMeanMs);
    }
    return lines.isEmpty() ? tr("Not enough data yet: a day needs a game that read every value.")
                           : lines.join(QStringLiteral("; "));
}

QRectF ReadingChart::PlotArea() const {
    return QRectF(kLeftMargin, kTopMargin, width() - kLeftMargin - kRightMargin,
                  height() - kTopMargin - kBottomMargin);
}

double ReadingChart::X(std::int64_t day) const {
    const QRectF area = PlotArea();
    // A single day stands in the middle.
    if (lastDay_ == firstDay_)
        return area.center().x();
    // Days are spaced by date, not by position in the list: in a span from 100 to 110, day 102 has
    // share 0.2. The 8 pixels kept free at either end hold the outermost marks inside the area.
    const double share =
        static_cast<double>(day - firstDay_) / static_cast<double>(lastDay_ - firstDay_);
    return area.left() + 8 + (area.width() - 16) * share;
}

double ReadingChart::Y(double ms) const {
    const QRectF area = PlotArea();
    return area.bottom() - area.height() * ms / maxMs_;
}

// A negative figure would give a point below the plot, so paintEvent checks the figure before each
// call. An index out of range throws.
QPointF ReadingChart::DayPointAt(std::size_t index) const {
    const DayPoint& day = days_.at(index);
    return {X(day.day), Y(day.valueMeanMs)};
}

void ReadingChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    StartChart(painter, rect(), font());
    const QRectF area = PlotArea();
    DrawValueAxis(
        painter, area, kLeftMargin - 6, 0, maxMs_, maxMs_ / 4, [this](double ms) { return Y(ms); },
        kReadingColour, tr("reading time per day (ms, mean of the values' medians)"),
        QRectF(0, 2, width(), kTopMargin - 4));
    painter.setPen(Qt::black);
    const QRectF dates(area.left(), area.bottom() + 2, area.width(), kBottomMargin - 2);
    // Returning here also keeps the placeholder day 0 from being printed as a date.
    if (days_.empty()) {
        painter.drawText(dates, Qt::AlignCenter, tr("no games yet"));
        return;
    }
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignVCenter, ShortDate(firstDay_));
    if (lastDay_ != firstDay_)
        painter.drawText(dates, Qt::AlignRight | Qt::AlignVCenter, ShortDate(lastDay_));

    // Consecutive days with figures are joined; a day without one breaks the line.
    painter.setPen(QPen(kReadingColour, 2));
    QPolygonF run;
    // A run of one day draws no line and shows only as its mark. Figures 800, 700, -1, 900 give
    // one line over the first two days and a lone mark for the fourth.
    auto flush = [&] {
        if (run.size() >= 2)
            painter.drawPolyline(run);
        run.clear();
    };
    for (std::size_t i = 0; i < days_.size(); ++i) {
        if (days_[i].valueMeanMs < 0)
            flush();
        else
            run << DayPointAt(i);
    }
    // The last run has no gap after it to end it, so it is drawn here.
    flush();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(kReadingColour);
    painter.setPen(QPen(kReadingColour, 1));
    for (std::size_t i = 0; i < days_.size(); ++i) {
        if (days_[i].valueMeanMs >= 0)
            painter.drawEllipse(DayPointAt(i), kPointRadius, kPointRadius);
    }
}

}  // namespace learning::qt
