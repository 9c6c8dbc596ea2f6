// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayBars.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <algorithm>

#include "ChartFrame.h"

namespace learning::qt {

namespace {
constexpr int kCountHeight = 16;  // the count above each bar
constexpr int kDateHeight = 18;   // the dates below the bars
constexpr int kBarsHeight = 44;

QDate DateOf(std::int64_t day) {
    return QDate(1970, 1, 1).addDays(day);
}
}  // namespace

const QColor DayBars::kBarColour{70, 110, 200};

DayBars::DayBars(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kDayBars * 22, kCountHeight + kBarsHeight + kDateHeight);
    setAccessibleName(tr("Games per day"));
    // A stop on the Tab chain, where a screen reader reads its figures in words.
    setFocusPolicy(Qt::TabFocus);
}

void DayBars::SetDays(const Days& days) {
    days_ = days;
    most_ = *std::max_element(days_.games.begin(), days_.games.end());
    setAccessibleDescription(Summary());
    update();
}

QString DayBars::Summary() const {
    // The days with games are named; the others are only counted, since a screen reader took
    // some 18 s to say "0 games" for each of them.
    QStringList parts;
    int withoutGames = 0;
    for (int i = 0; i < kDayBars; ++i) {
        const std::int32_t games = days_.games[static_cast<std::size_t>(i)];
        if (games <= 0) {
            ++withoutGames;
            continue;
        }
        const std::int64_t day = days_.today - (kDayBars - 1 - i);
        parts << tr("%1: %n game(s)", nullptr, games)
                     .arg(QLocale().toString(DateOf(day), QLocale::ShortFormat));
    }
    if (parts.isEmpty())
        return tr("No games in the last %n day(s)", nullptr, kDayBars);
    if (withoutGames > 0)
        parts << tr("no games on the other %n day(s)", nullptr, withoutGames);
    return parts.join(QStringLiteral("; "));
}

QRect DayBars::Slot(int index) const {
    const int width = this->width() / kDayBars;
    return {index * width, kCountHeight, width, kBarsHeight};
}

QRect DayBars::BarRect(int index) const {
    const std::int32_t games = days_.games.at(static_cast<std::size_t>(index));
    if (games <= 0 || most_ <= 0)
        return {};
    const QRect slot = Slot(index).adjusted(3, 0, -3, 0);
    const int height = std::max(2, slot.height() * games / most_);
    return {slot.left(), slot.bottom() + 1 - height, slot.width(), height};
}

void DayBars::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    StartChart(painter, rect(), font());
    painter.setPen(QColor(90, 90, 90));
    const int baseline = kCountHeight + kBarsHeight;
    painter.drawLine(0, baseline, width(), baseline);
    for (int i = 0; i < kDayBars; ++i) {
        const std::int32_t games = days_.games[static_cast<std::size_t>(i)];
        if (games <= 0)
            continue;
        const QRect bar = BarRect(i);
        painter.fillRect(bar, kBarColour);
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(Slot(i).left(), bar.top() - kCountHeight, Slot(i).width(), kCountHeight),
            Qt::AlignCenter, QString::number(games));
    }
    // The first day shown and today under their bars.
    painter.setPen(Qt::black);
    const QRect dates(0, baseline + 2, width(), kDateHeight - 2);
    painter.drawText(
        dates, Qt::AlignLeft | Qt::AlignVCenter,
        QLocale().toString(DateOf(days_.today - (kDayBars - 1)), QLocale::ShortFormat));
    painter.drawText(dates, Qt::AlignRight | Qt::AlignVCenter, tr("today"));
}

}  // namespace learning::qt
