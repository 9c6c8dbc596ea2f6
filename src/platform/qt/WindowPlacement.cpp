// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <algorithm>
#include <array>

namespace nbx::qt {

namespace {

// Places window frames by rectangle arithmetic alone. PlaceBeside tries six spots round the owner
// in order of preference, pulls each onto the screen with Inside and returns the first that covers
// none of the owner. Failing that, it keeps the full-size spot that covers least, first of
// keepClear, then of the owner, and tries a narrower window only if keepClear would still be
// covered.
constexpr int kGap = 8;

qint64 Area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64{r.width()} * r.height();
}

}  // namespace

QRect Inside(QRect r, const QRect& screen) {
    r.setWidth(std::min(r.width(), screen.width()));
    r.setHeight(std::min(r.height(), screen.height()));
    // QRect's right() is left + width - 1, hence the + 1: on a screen from x 0 to 1919, a width of
    // 400 may start at 1520 at most. The size is cut first so that the clamp's upper bound is not
    // below its lower one.
    r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() - r.height() + 1));
    return r;
}

QRect PlaceBeside(const QRect& owner, const QRect& keepClear, QSize size, const QRect& screen,
                  int narrowest) {
    // Beside the owner at full size; then narrowed to the room on its right or left.
    const int rightRoom = screen.right() - owner.right() - kGap;
    const int leftRoom = owner.left() - kGap - screen.left();
    // With the owner ending at x 1299 and the screen at 1919, the room is 612, from 1308 to 1919.
    // A negative room gives a width that the check in the loop skips.
    const QSize rightSize(std::min(size.width(), rightRoom), size.height());
    const QSize leftSize(std::min(size.width(), leftRoom), size.height());
    const std::array<QRect, 6> candidates{
        QRect(QPoint(owner.right() + 1 + kGap, owner.top()), size),
        QRect(QPoint(owner.left() - kGap - size.width(), owner.top()), size),
        QRect(QPoint(owner.left(), owner.bottom() + 1 + kGap), size),
        QRect(QPoint(owner.left(), owner.top() - kGap - size.height()), size),
        QRect(QPoint(owner.right() + 1 + kGap, owner.top()), rightSize),
        QRect(QPoint(owner.left() - kGap - leftSize.width(), owner.top()), leftSize),
    };
    QRect best;
    qint64 bestClear = 0, bestOwner = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const bool narrowed = i >= 4;
        if (narrowed && candidates[i].width() < std::min(narrowest, size.width()))
            continue;
        const QRect placed = Inside(candidates[i], screen);
        const qint64 clear = Area(placed & keepClear), covered = Area(placed & owner);
        if (covered == 0)
            return placed;
        // A narrowed spot counts only if it clears the owner entirely; among full-size spots a tie
        // stays with the earlier one.
        if (!narrowed &&
            (best.isNull() || clear < bestClear || (clear == bestClear && covered < bestOwner))) {
            best = placed;
            bestClear = clear;
            bestOwner = covered;
        }
    }
    if (bestClear == 0)
        return best;
    // Too little room anywhere: the wider side of the kept area takes a narrower window.
    const QRect rightSide(QPoint(keepClear.right() + 1, screen.top()), screen.bottomRight());
    const QRect leftSide(screen.topLeft(), QPoint(keepClear.left() - 1, screen.bottom()));
    const bool right = rightSide.width() >= leftSide.width();
    const QRect& side = right ? rightSide : leftSide;
    if (side.width() <= 0 || side.width() < std::min(narrowest, size.width()))
        return best;
    QRect narrowed(QPoint(side.left(), best.top()),
                   QSize(std::min(size.width(), side.width()), size.height()));
    // On the left side the window moves up against keepClear instead of the screen's edge.
    if (!right)
        narrowed.moveRight(side.right());
    return Inside(narrowed, screen);
}

QPoint CentredFramePosition(QSize size, const QMargins& frame, const QRect& screen) {
    // The framed size's centre, measured from 0,0, is taken off the screen's: for 400 by 300 on
    // 1920 by 1080, 959,539 less 199,149 gives 760,390.
    return screen.center() - QRect(QPoint(), size.grownBy(frame)).center();
}

}  // namespace nbx::qt
