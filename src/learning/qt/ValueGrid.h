#pragma once

#include <QColor>
#include <QWidget>

#include "learning/Summary.h"

namespace learning::qt {

// The sixteen values laid out like the keypad, each cell coloured from fast (green) to slow (red)
// by its median reading time, with the median and the miss count; a value with too few hits is
// drawn grey as "not enough data".
class ValueGrid : public QWidget {
    Q_OBJECT

  public:
    explicit ValueGrid(QWidget* parent = nullptr);

    void SetFigures(const std::array<ValueFigures, game::Value::kCount>& values);

    // The cell of `value` (0 to 15) in widget coordinates.
    QRect CellRect(int value) const;
    // The colour of a reading time between the fastest and the slowest shown.
    QColor ColourOf(std::int32_t medianMs) const;

    static const QColor kNotEnoughData;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<ValueFigures, game::Value::kCount> values_{};
    std::int32_t fastest_ = 0;
    std::int32_t slowest_ = 0;
};

}  // namespace learning::qt
