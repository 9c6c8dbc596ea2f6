// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include "learning/Summary.h"
#include "platform/qt/PeerAccessibility.h"

namespace learning::qt {

// The sixteen values laid out like the keypad, each cell coloured from fast (green) to slow (red)
// by its recent median reading time, with that median, its recent accuracy and how far it is
// from mastery, and an arrow when it is clearly read faster or slower than before; a value with
// too few timed hits is drawn grey as "not enough data". A screen
// reader reads it as a table of sixteen cells, each with the text CellText gives. It takes the
// focus: the arrow keys (and Home, End) move from value to value, and a reader says each.
class ValueGrid : public QWidget {
    Q_OBJECT

  public:
    explicit ValueGrid(QWidget* parent = nullptr);

    void SetFigures(const std::array<ValueFigures, game::Value::kCount>& values);

    // The cell of `value` (0 to 15) in widget coordinates.
    QRect CellRect(int value) const;
    // The colour of a reading time between the fastest and the slowest shown.
    QColor ColourOf(std::int32_t medianMs) const;
    // What a cell says: "1101: 1202 ms, 72%, weak, 150 ms faster".
    QString CellText(int value) const;
    // "150 ms faster", "90 ms slower", "steady", or empty while too little is known.
    static QString Describe(const ValueFigures& figures);
    // "mastered", "learning", "weak", or empty when too little is known.
    static QString Describe(Mastery mastery);

    static const QColor kNotEnoughData;

    // The value whose cell the keyboard is on.
    int Current() const { return current_; }

    // Where the grid's accessibility events go (see nbx::qt::SendAccessibilityEvent).
    nbx::qt::AccessibilityPort SendEvent;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Moves the keyboard to `value`'s cell and tells a screen reader.
    void SetCurrent(int value);
    void TellCurrent();

    int current_ = 0;
    std::array<ValueFigures, game::Value::kCount> values_{};
    std::int32_t fastest_ = 0;
    std::int32_t slowest_ = 0;
    bool anyTimed_ = false;
};

}  // namespace learning::qt
