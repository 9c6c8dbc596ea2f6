// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include "learning/Summary.h"

namespace learning::qt {

// Games per day over the last kDayBars days as a row of bars, today at the right, each with its
// count. A screen reader reads every day's count as its description.
class DayBars : public QWidget {
    Q_OBJECT

  public:
    explicit DayBars(QWidget* parent = nullptr);

    void SetDays(const Days& days);

    // The bar of day `index` (0 = the oldest shown), in widget coordinates; empty for no game.
    QRect BarRect(int index) const;
    // The text a screen reader reads: the games of each day that had any, the oldest first, and
    // how many days had none.
    QString Summary() const;

    static const QColor kBarColour;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect Slot(int index) const;

    Days days_;
    std::int32_t most_ = 0;
};

}  // namespace learning::qt
