// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the player sees it: size, caption, menus, and what lies where.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "WindowFixture.h"

namespace {

using WindowLayout = WindowFixture;

// Keeps the menu's order and the '&' access key marks, and drops hidden actions. A visible
// separator would appear as an empty string, so the lists compared below also rule those out.
QStringList VisibleTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

// It opens at its design size, and grows from there but never shrinks below it.
TEST_F(WindowLayout, DesignClientAreaCaptionAndMaximise) {
    // The client area must match the design size without the menu bar counted in, so the window
    // itself is taller than 264.
    EXPECT_EQ(Window().ClientArea().size(), QSize(265, 264));
    EXPECT_EQ(Window().centralWidget()->size(), QSize(265, 264));
    EXPECT_EQ(Window().windowTitle(), "Nibblox");
    // A minimum equal to the opening size is what stops shrinking, while the larger maximum leaves
    // room to grow.
    EXPECT_EQ(Window().minimumSize(), Window().size());
    EXPECT_GT(Window().maximumSize().width(), Window().size().width());
    const Qt::WindowFlags flags = Window().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(WindowLayout, MenusShowTheirCaptionsAndHideDoAndRensa) {
    const QMenuBar& bar = *Window().menuBar();
    // The bar's menus read as their captions, each with its access key marked.
    EXPECT_EQ(VisibleTexts(bar.actions()), QStringList({"&Game", "&Option", "&View", "&Help"}));
    // Goes from the form's menu item to its QAction and then to the submenu that action opens.
    const auto items = [&](const nbx::MenuItem& menu) {
        return VisibleTexts(Window().MenuAction(menu)->menu()->actions());
    };
    EXPECT_EQ(items(Form().mnGame), QStringList({"Start", "Pause", "Ranking", "Statistics",
                                                 "Score and Columns", "Quit"}));
    EXPECT_EQ(items(Form().mnOption),
              QStringList({"No Color", "High Contrast", "Practice", "Sound"}));
    EXPECT_EQ(items(Form().mnHelp), QStringList({"Nibblox について", "ヘルプ"}));
    EXPECT_EQ(items(Form().mnView),
              QStringList({"Zoom &In", "Zoom &Out", "&Reset Zoom", "&Full Screen"}));

    // The lists above leave these two out because they are hidden, so they are looked up directly.
    // mnRensa keeps its check mark even while it can't be seen.
    EXPECT_FALSE(Window().MenuAction(Form().mnDo)->isVisible());
    QAction& rensa = *Window().MenuAction(Form().mnRensa);
    EXPECT_FALSE(rensa.isVisible());
    EXPECT_TRUE(rensa.isChecked());
    // No item of the design has an accelerator (the shortcuts:
    // Shortcuts.TheMenusShowEveryShortcut); the View menu, an addition, has them.
    const QList<QAction*> view = Window().MenuAction(Form().mnView)->menu()->actions();
    // The search is recursive and so reaches the actions inside the menus too. The bar's own
    // entries and the View items are skipped because they do carry an '&'.
    for (QAction* action : Window().findChildren<QAction*>()) {
        if (!bar.actions().contains(action) && !view.contains(action)) {
            EXPECT_FALSE(action->text().contains('&')) << action->text().toStdString();
        }
    }
}

// The whole window, its frame counted, lies in the middle of the screen.
TEST_F(WindowLayout, OpensCentredWithItsFrame) {
    // The available geometry leaves out panels, and the frame geometry includes the title bar and
    // borders. Centres are whole pixels, so odd and even sizes can differ by one: an offset of (1,
    // 0) passes, (1, 1) has length 2 and fails.
    const QRect screen = Window().screen()->availableGeometry();
    const QPoint offCentre = Window().frameGeometry().center() - screen.center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
}

// Triggering a checkable QAction flips its own mark at once, so a choice refused during a game
// must also be undone in Qt. That is why the form's item and the action are both checked, each
// time.
TEST_F(WindowLayout, DrawingOptionsChosenDuringAGameKeepTheirMark) {
    for (nbx::MenuItem* option : {&Form().mnNoColor, &Form().mnHighContrast}) {
        SCOPED_TRACE(option->Name());
        QAction& action = *Window().MenuAction(*option);
        Form().mnStart.Click();
        action.trigger();
        EXPECT_FALSE(option->Checked());
        EXPECT_FALSE(action.isChecked());

        // With the game over, the very same trigger is accepted and both marks go on. The next
        // option then starts a new game of its own.
        Form().SeedRandomWith(3);
        RunUntilGameOver();
        action.trigger();
        EXPECT_TRUE(option->Checked());
        EXPECT_TRUE(action.isChecked());
    }
}

// The edit has to keep the keyboard focus while lying under the keypad, so a click within its area
// must hit the panel or one of the panel's direct children.
TEST_F(WindowLayout, ClicksInsideTheHiddenEditLandOnTheKeypad) {
    QWidget& client = Window().ClientArea();
    QWidget& edit = PeerOf(Form().EdScore);
    const QRect area = edit.geometry();
    // The edit's geometry is relative to its parent and is used here as client area coordinates.
    // Every third pixel in both directions is sampled, edges included.
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            QWidget* hit = client.childAt(x, y);
            // This has to stop the test on null, because the checks below read the hit widget's
            // parent.
            ASSERT_NE(hit, nullptr);
            EXPECT_NE(hit, &edit) << x << "," << y;
            EXPECT_TRUE(hit == &PeerOf(Form().PanelKey) ||
                        hit->parentWidget() == &PeerOf(Form().PanelKey));
        }
    }
}

TEST_F(WindowLayout, FaceAndScoresFollowTheirControls) {
    Form().LabelScore.SetCaption("-4");
    Form().LabelScore.SetFontColor(nbx::clRed);
    // The label is drawn into an image, so the test sees the painted result and not just the
    // stored caption and colour.
    const QImage image = PeerOf(Form().LabelScore).grab().toImage();
    bool red = false;
    for (int y = 0; y < image.height(); ++y) {
        // One pure red pixel is enough, since smoothed glyph edges may blend with the background.
        for (int x = 0; x < image.width(); ++x) red |= image.pixelColor(x, y) == QColor(255, 0, 0);
    }
    EXPECT_TRUE(red);
    // A pixel near the corner must stay white, so a label filled with red would not pass.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 255, 255));
}

}  // namespace
