// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "ValueGridAccessibility.h"
#include "platform/qt/PeerAccessibility.h"

namespace learning::qt {

namespace {
// Draws the values' figures as a four-column map of coloured cells with a legend, and moves a
// keyboard cell over it. SetFigures copies the figures and works out the colour scale from the
// medians; painting and CellText read that copy, so the display changes only with the next call.
// Arrow, Home and End keys go through SetCurrent, which repaints and sends a focus event for the
// new cell. CellRect is the one source of cell positions, for painting as well as for the
// accessibility code.
constexpr int kCellWidth = 92;
constexpr int kCellHeight = 70;
constexpr int kGap = 4;
constexpr int kLegendHeight = 36;
// Below this spread the scale is widened, so that near-equal times do not look far apart.
constexpr std::int32_t kMinSpreadMs = 400;
}  // namespace

const QColor ValueGrid::kNotEnoughData{200, 200, 200};

// The accessibility factory goes in before the name is set, because setting a name can already
// make Qt create and cache the widget's interface. The minimum size comes to 380 by 328 pixels,
// legend included.
ValueGrid::ValueGrid(QWidget* parent) : QWidget(parent) {
    InstallValueGridAccessibility();
    setAccessibleName(tr("Values"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(4 * kCellWidth + 3 * kGap, 4 * kCellHeight + 3 * kGap + kLegendHeight);
}

// Leaves the scale at least kMinSpreadMs wide whatever the figures are, which keeps the division
// in ColourOf away from zero. Without a single timed value the scale becomes 0 to 400 and
// anyTimed_ stays false, so no legend is drawn.
void ValueGrid::SetFigures(const std::array<ValueFigures, game::Value::kCount>& values) {
    values_ = values;
    fastest_ = slowest_ = 0;
    bool any = false;
    for (const ValueFigures& figures : values_) {
        if (!figures.Enough())
            continue;
        // The first timed median sets both ends; comparing it with the initial 0 instead would pin
        // the fast end at 0.
        fastest_ = any ? std::min(fastest_, figures.medianMs) : figures.medianMs;
        slowest_ = any ? std::max(slowest_, figures.medianMs) : figures.medianMs;
        any = true;
    }
    anyTimed_ = any;
    if (slowest_ - fastest_ < kMinSpreadMs) {
        // Medians of 900 and 1100 ms give a middle of 1000 and a scale of 800 to 1200. Near zero
        // the scale shifts rather than shrinks: 100 and 200 give 0 to 400.
        const std::int32_t middle = (fastest_ + slowest_) / 2;
        fastest_ = std::max(0, middle - kMinSpreadMs / 2);
        slowest_ = fastest_ + kMinSpreadMs;
    }
    update();
}

// Row by row from the top left: value 13 is column 1, row 3, so its corner is at (96, 222).
QRect ValueGrid::CellRect(int value) const {
    return {(value % 4) * (kCellWidth + kGap), (value / 4) * (kCellHeight + kGap), kCellWidth,
            kCellHeight};
}

QString ValueGrid::Describe(Mastery mastery) {
    switch (mastery) {
        case Mastery::Unknown:
            return {};
        case Mastery::Weak:
            return tr("weak");
        case Mastery::Learning:
            return tr("learning");
        case Mastery::Mastered:
            return tr("mastered");
    }
    return {};
}

QString ValueGrid::Describe(const ValueFigures& figures) {
    switch (figures.trend) {
        case Trend::Unknown:
            return {};
        case Trend::Steady:
            return tr("steady");
        case Trend::Faster:
            // trendMs is negative for a faster value and the word carries the direction, so -150
            // reads "150 ms faster".
            return tr("%1 ms faster").arg(-figures.trendMs);
        case Trend::Slower:
            return tr("%1 ms slower").arg(figures.trendMs);
    }
    return {};
}

// Each part stands on its own: a value with attempts but too few timed hits still tells its
// accuracy, and "not enough data" appears only when no part has anything to say. A value outside
// the array makes at() throw.
QString ValueGrid::CellText(int value) const {
    const ValueFigures& figures = values_.at(static_cast<std::size_t>(value));
    QStringList parts;
    if (figures.Enough())
        parts << tr("%1 ms").arg(figures.medianMs);
    if (figures.attempts > 0)
        parts << tr("%1%").arg(qRound(figures.Accuracy() * 100));
    if (const QString mastery = Describe(figures.mastery); !mastery.isEmpty())
        parts << mastery;
    if (const QString trend = Describe(figures); !trend.isEmpty())
        parts << trend;
    if (parts.isEmpty())
        parts << tr("not enough data");
    return QString::fromStdString(game::ValueAt(value).Binary()) + QStringLiteral(": ") +
           parts.join(QStringLiteral(", "));
}

QColor ValueGrid::ColourOf(std::int32_t medianMs) const {
    // The cast makes this a floating-point division; with integers every median short of the slow
    // end would come out as 0. On a scale of 800 to 1200, a median of 1000 gives 0.5, a hue of 60
    // degrees: yellow.
    const double t =
        std::clamp(static_cast<double>(medianMs - fastest_) / (slowest_ - fastest_), 0.0, 1.0);
    // Green through yellow to red: the hue falls from 120 to 0 degrees.
    return QColor::fromHsvF(static_cast<float>((1.0 - t) / 3.0), 0.55f, 0.95f);
}

void ValueGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont digitsFont = font();
    digitsFont.setPointSizeF(font().pointSizeF() * 1.5);
    digitsFont.setBold(true);
    digitsFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    QFont smallFont = font();
    smallFont.setPointSizeF(font().pointSizeF() * 0.85);

    for (int value = 0; value < game::Value::kCount; ++value) {
        const ValueFigures& figures = values_[static_cast<std::size_t>(value)];
        const QRect cell = CellRect(value);
        painter.fillRect(cell, figures.Enough() ? ColourOf(figures.medianMs) : kNotEnoughData);
        painter.setPen(QColor(90, 90, 90));
        // A one-pixel outline reaches one pixel past its rectangle to the right and below, so the
        // rectangle is shrunk to keep it inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));

        painter.setPen(Qt::black);
        painter.setFont(digitsFont);
        // The digits take about the upper third: in a cell 70 high they end near pixel 24, and the
        // figures' area starts at 23.
        const QRect top = cell.adjusted(0, 2, 0, -cell.height() * 2 / 3);
        painter.drawText(top, Qt::AlignCenter,
                         QString::fromStdString(game::ValueAt(value).Binary()));
        painter.setFont(smallFont);
        const QRect bottom = cell.adjusted(2, cell.height() / 3, -2, -2);
        // The cell's figures one a line, a clear trend as an arrow with its change after the
        // median: down for faster, as on the charts.
        QStringList lines;
        if (figures.Enough()) {
            // The arrow hangs on the median, so no trend is drawn without one, and a steady trend
            // adds nothing here although CellText says it. A median of 1202 with a trendMs of -150
            // becomes "1202 ms ↓150".
            QString median = tr("%1 ms").arg(figures.medianMs);
            if (figures.trend == Trend::Faster)
                median += QStringLiteral(" \u2193%1").arg(-figures.trendMs);
            else if (figures.trend == Trend::Slower)
                median += QStringLiteral(" \u2191%1").arg(figures.trendMs);
            lines << median;
        }
        if (figures.attempts > 0)
            lines << tr("%1%").arg(qRound(figures.Accuracy() * 100));
        if (const QString mastery = Describe(figures.mastery); !mastery.isEmpty())
            lines << mastery;
        if (lines.isEmpty())
            lines << tr("not enough data");
        // A text longer than the cell is wide (French "pas assez de données") breaks between
        // its words.
        painter.drawText(bottom, Qt::AlignCenter | Qt::TextWordWrap, lines.join(QLatin1Char('\n')));
    }

    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The two-pixel pen straddles its path, so the inset keeps the frame within the cell's
        // outline.
        painter.drawRect(CellRect(current_).adjusted(2, 2, -2, -2));
    }

    // The legend: the scale from the fastest to the slowest median shown; none before any.
    if (!anyTimed_)
        return;
    const int top = 4 * (kCellHeight + kGap) + 4;
    const QRect bar(0, top, 4 * kCellWidth + 3 * kGap, 10);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0.0, ColourOf(fastest_));
    // The gradient blends in RGB, where green to red directly would pass through a dull brown; the
    // middle stop keeps the yellow that the cells show.
    gradient.setColorAt(0.5, ColourOf((fastest_ + slowest_) / 2));
    gradient.setColorAt(1.0, ColourOf(slowest_));
    painter.fillRect(bar, gradient);
    painter.setFont(smallFont);
    painter.setPen(Qt::black);
    const QRect labels(0, top + 10, bar.width(), kLegendHeight - 14);
    // These are the ends of the scale, which differ from the medians once it has been widened: 900
    // and 1100 are labelled 800 and 1200.
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, tr("fast %1 ms").arg(fastest_));
    painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, tr("slow %1 ms").arg(slowest_));
}

void ValueGrid::keyPressEvent(QKeyEvent* event) {
    // One cell across or down, staying at the grid's edge.
    const auto step = [this](int across, int down) {
        // Column and row are clamped separately, so Right on value 7 stays there instead of
        // wrapping to 8 on the next row.
        const int column = std::clamp(current_ % 4 + across, 0, 3);
        const int row = std::clamp(current_ / 4 + down, 0, 3);
        SetCurrent(row * 4 + column);
    };
    switch (event->key()) {
        case Qt::Key_Left:
            step(-1, 0);
            break;
        case Qt::Key_Right:
            step(1, 0);
            break;
        case Qt::Key_Up:
            step(0, -1);
            break;
        case Qt::Key_Down:
            step(0, 1);
            break;
        case Qt::Key_Home:
            SetCurrent(0);
            break;
        case Qt::Key_End:
            SetCurrent(game::Value::kCount - 1);
            break;
        default:
            // The base class leaves keys it does not use unaccepted, so they go on to the parent.
            QWidget::keyPressEvent(event);
            return;
    }
    // Accepted even when the edge stopped the move, so that an arrow key does not also act on a
    // parent.
    event->accept();
}

void ValueGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Qt tells screen readers that the grid itself took the focus only after this handler
    // returns, and a reader follows the latest of two such events: the current cell is told
    // once that has gone out, so that the reader lands on the cell and speaks it.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires; telling the cell then would draw the
        // reader back.
        if (hasFocus())
            TellCurrent();
    });
}

void ValueGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// A move to the same cell, as at the edge, is not announced again. current_ changes before
// TellCurrent because a reader answering the event asks the grid for its current cell.
void ValueGrid::SetCurrent(int value) {
    if (value == current_)
        return;
    current_ = value;
    update();
    TellCurrent();
}

void ValueGrid::TellCurrent() {
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child number is the value itself, matching the index that the accessible table's child()
    // takes.
    focus.setChild(current_);
    nbx::qt::SendAccessibilityEvent(SendEvent, focus);
}

}  // namespace learning::qt
