// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueGridAccessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <memory>

#include "ValueGrid.h"

namespace learning::qt {

namespace {

// Gives Qt's accessibility layer a table interface for a ValueGrid, with one child interface per
// value. GridFactory builds the table when Qt asks for a grid's interface; the table then
// registers its cells and finds them again by id. Cells keep no figures: text, rectangle and state
// are read from the grid at each call, so they follow it without being updated. A cell's child
// index equals its value, which the grid's focus events rely on.
class GridAccessible;

// One cell of the grid: a value's figures in words, where the cell is drawn.
class CellAccessible : public QAccessibleInterface {
  public:
    CellAccessible(GridAccessible* table, ValueGrid* grid, int value)
        : table_(table), grid_(grid), value_(value) {}

    bool isValid() const override { return grid_ != nullptr; }
    // A cell is only a painted area with no QObject behind it, which is why it has to be
    // registered and found by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (grid_ == nullptr || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        return grid_->CellText(value_);
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override {
        if (grid_ == nullptr)
            return {};
        const QRect cell = grid_->CellRect(value_);
        // Qt expects screen coordinates; only the corner needs mapping, as the size stays the
        // same.
        return {grid_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = grid_ == nullptr || !grid_->isVisible();
        state.focusable = true;
        state.focused = grid_ != nullptr && grid_->hasFocus() && grid_->Current() == value_;
        return state;
    }

  private:
    // A plain pointer is enough, as the table deletes its cells in its own destructor.
    GridAccessible* table_;
    // Becomes null when the grid is destroyed, which isValid and the null checks above depend on.
    QPointer<ValueGrid> grid_;
    int value_;
};

// The grid as a table whose children are its sixteen cells, registered with Qt so that each
// keeps one identity for as long as the grid lives.
class GridAccessible : public QAccessibleWidget {
  public:
    explicit GridAccessible(ValueGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
        for (int value = 0; value < game::Value::kCount; ++value) {
            auto* cell = new CellAccessible(this, grid, value);
            // Registering hands the cell to Qt's cache, so only the id is kept here.
            ids_[static_cast<std::size_t>(value)] = QAccessible::registerAccessibleInterface(cell);
        }
    }
    ~GridAccessible() override {
        // Removes each cell from Qt's cache and deletes it; one left behind would point to a table
        // that is gone.
        for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return game::Value::kCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= game::Value::kCount)
            return nullptr;
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int value = 0; value < game::Value::kCount; ++value) {
            if (QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(value)]) == child)
                return value;
        }
        return -1;
    }
    // Names the same cell as the grid's focus events do, and none while the focus is elsewhere.
    QAccessibleInterface* focusChild() const override {
        auto* grid = static_cast<ValueGrid*>(widget());
        return grid->hasFocus() ? child(grid->Current()) : nullptr;
    }
    // Gaps and the legend belong to no cell: x = 93 falls between the first column, which ends at
    // 91, and the second, which starts at 96.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        auto* grid = static_cast<ValueGrid*>(widget());
        for (int value = 0; value < game::Value::kCount; ++value) {
            if (grid->CellRect(value).contains(at))
                return child(value);
        }
        return nullptr;
    }

  private:
    std::array<QAccessible::Id, game::Value::kCount> ids_{};
};

// Defined down here because GridAccessible must be complete before its members can be used. The
// cell has no window of its own and answers with the table's.
QWindow* CellAccessible::window() const {
    return table_->window();
}

QAccessibleInterface* CellAccessible::parent() const {
    return table_;
}

// Qt offers objects of other classes too; null tells it to look elsewhere for their interface.
QAccessibleInterface* GridFactory(const QString& /*className*/, QObject* object) {
    if (auto* grid = qobject_cast<ValueGrid*>(object))
        return new GridAccessible(grid);
    return nullptr;
}

}  // namespace

void InstallValueGridAccessibility() {
    // The static's initialiser runs once, on the first call, so every grid's constructor can call
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace learning::qt
