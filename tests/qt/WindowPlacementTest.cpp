// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help window goes: beside the game, and never over its columns.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/qt/SecondaryWindows.h"
#include "platform/qt/WindowPlacement.h"

namespace {

struct PlacementCase {
    const char* what;
    QRect screen;
    QRect owner;
    QPoint expected;  // top-left corner; (-1, -1) where only the rules below matter
    int width = 560;  // the help's width there
};

TEST(WindowPlacement, BesideTheOwnerAndNeverOverItsColumns) {
    const QSize help(560, 640);
    const PlacementCase cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {800, 300, 280, 310}, {1088, 300}},
        {"at the screen's right edge: left",
         {0, 0, 1920, 1080},
         {1600, 300, 280, 310},
         {1032, 300}},
        {"no room beside: below", {0, 0, 1000, 1200}, {360, 100, 280, 310}, {360, 418}},
        {"near the bottom: moved up to fit", {0, 0, 1920, 1080}, {800, 700, 280, 310}, {1088, 440}},
        {"a small screen", {0, 0, 800, 600}, {260, 140, 280, 310}, {-1, -1}},
        {"room for a narrower window on the right",
         {0, 0, 1280, 1024},
         {507, 371, 265, 282},
         {780, 371},
         500},
        {"a second screen", {1920, 0, 1280, 1024}, {2000, 100, 280, 310}, {2288, 100}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The columns: the left part of the window's client area.
        const QRect columns(c.owner.left() + 8, c.owner.top() + 56, 145, 185);
        const QRect placed = nbx::qt::PlaceBeside(c.owner, columns, help, c.screen);
        EXPECT_TRUE(c.screen.contains(placed)) << placed.x() << "," << placed.y();
        EXPECT_FALSE(placed.intersects(columns));
        EXPECT_GE(placed.width(), 200);
        if (c.expected != QPoint(-1, -1)) {
            EXPECT_EQ(placed.topLeft(), c.expected);
            EXPECT_EQ(placed.size(), QSize(c.width, help.height()));
            EXPECT_FALSE(placed.intersects(c.owner));
        }
    }
}

// The whole framed window is centred: a title bar does not push it below the screen's centre.
TEST(WindowPlacement, TheFramedWindowIsCentred) {
    struct Case {
        const char* what;
        QMargins frame;
        QRect screen;
        QPoint expected;
    };
    const QSize window(265, 283);
    const Case cases[] = {
        {"no frame", {}, {0, 0, 1920, 1080}, {827, 398}},
        {"a 20-pixel title bar and 1-pixel borders", {1, 20, 1, 1}, {0, 0, 1920, 1080}, {826, 388}},
        {"a second screen below a panel", {4, 24, 4, 4}, {1920, 32, 1280, 992}, {2423, 372}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint placed = nbx::qt::CentredFramePosition(window, c.frame, c.screen);
        EXPECT_EQ(placed, c.expected);
        const QRect framed(placed, window.grownBy(c.frame));
        EXPECT_LE((framed.center() - c.screen.center()).manhattanLength(), 1);
    }
}

}  // namespace

namespace {

// Help and statistics opened three times on each screen, framed as a real window manager frames
// them: each time the whole frame on the available area, and the place the player got kept.
TEST(WindowPlacement, SecondaryWindowsFitEveryScreenAndKeepTheirPlace) {
    struct Screen {
        const char* what;
        QRect available;  // the screen less its panels
        QMargins frame;   // openbox's frame extents (_NET_FRAME_EXTENTS), halved at scale 2
    };
    const Screen screens[] = {
        {"1024x768", {0, 0, 1024, 740}, {1, 20, 1, 5}},
        {"1366x768", {0, 0, 1366, 740}, {1, 20, 1, 5}},
        {"1920x1080", {0, 0, 1920, 1052}, {1, 20, 1, 5}},
        {"1920x1080 at scale 2", {0, 0, 960, 526}, {1, 11, 1, 3}},
    };
    struct Window {
        const char* what;
        QSize wanted;
        int narrowest;
        bool keepColumnsClear;
    };
    const Window windows[] = {
        {"help", {560, 640}, 320, true},
        {"statistics", {640, 1000}, 640, false},
    };
    for (const Screen& s : screens) {
        // The game's window centred on the screen at its design size.
        const QSize gameInside(265, 285);
        const QRect game(nbx::qt::CentredFramePosition(gameInside, s.frame, s.available),
                         gameInside.grownBy(s.frame));
        const QRect columns(game.left() + s.frame.left() + 8, game.top() + s.frame.top() + 77, 145,
                            185);
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(s.what) + " " + w.what);
            // A place kept by an earlier version, its title bar above the screen.
            std::optional<QRect> kept = QRect(QPoint(100, -20), w.wanted);
            QRect first;
            for (int opening = 0; opening < 3; ++opening) {
                SCOPED_TRACE(opening);
                const QRect placed = nbx::qt::PlaceSecondary(
                    kept, s.frame, w.wanted, w.narrowest, game, w.keepColumnsClear ? columns : game,
                    s.available, {s.available});
                EXPECT_TRUE(s.available.contains(placed))
                    << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                    << placed.height();
                const QSize inside = placed.size().shrunkBy(s.frame);
                EXPECT_GE(inside.width(), std::min(w.narrowest, s.available.width()))
                    << "no sideways scrolling";
                if (w.keepColumnsClear) {
                    EXPECT_FALSE(placed.intersects(columns));
                }
                if (opening == 0)
                    first = placed;
                EXPECT_EQ(placed, first) << "the place stays where it was";
                // The window manager frames the window there; closing it keeps that place.
                kept = QRect(placed.topLeft(), inside);
            }
        }
    }
}

}  // namespace
