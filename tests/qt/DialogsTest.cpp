// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt dialogs: plain text, tab stops, the input box's limit, and time going on behind them.
#include <gtest/gtest.h>
#include <QAccessible>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "OpenDialog.h"
#include "platform/Components.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtTimerService.h"

namespace {

// Drives the dialogs from inside while they are open. Each test first hands WhenDialogOpens() a
// callback and then calls ShowMessage() or InputBox(); the callback finds the box's parts by
// object name or type, checks or fills them, and closes the box with accept() or reject(). What it
// learns goes into captured locals or the box's return value, which the test checks once the call
// has returned. A callback serves one box, so a test that opens several sets one before each.
QLabel& TextOf(QDialog& dialog) {
    return *dialog.findChild<QLabel*>(nbx::qt::kDialogTextName);
}

// The right edge of the ink on each of the first `lines` lines of a rendered label.
std::vector<int> RightInkEdges(QLabel& label, int lines) {
    // Scaled back to the label's logical size, so that pixel rows agree with the font metrics on a
    // high-density screen too.
    const QImage image = label.grab().toImage().scaled(label.size());
    const int lineHeight = label.fontMetrics().lineSpacing();
    // A line without ink keeps -1, which no pixel column can give.
    std::vector<int> edges(static_cast<std::size_t>(lines), -1);
    for (int line = 0; line < lines; ++line) {
        for (int y = line * lineHeight; y < (line + 1) * lineHeight && y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only dark pixels count as ink: the pale rims of smoothed glyphs, at a gray of
                // 100 or more, are passed over.
                if (qGray(image.pixel(x, y)) < 100)
                    edges[static_cast<std::size_t>(line)] =
                        std::max(edges[static_cast<std::size_t>(line)], x);
            }
        }
    }
    return edges;
}

TEST(QtDialogs, MessageShowsMarkupLiterallyUnderItsTitle) {
    nbx::qt::QtDialogs dialogs;
    const QString name = "<b>x</b> & <i>y</i>";
    bool inspected = false;
    WhenDialogOpens([&](QDialog& dialog) {
        QLabel& text = TextOf(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Nibblox");
        EXPECT_EQ(text.textFormat(), Qt::PlainText);
        EXPECT_EQ(text.text(), "1 : \t0005  " + name);
        // Shown as markup, only "x y" would take room.
        EXPECT_GE(text.sizeHint().width(), text.fontMetrics().horizontalAdvance(name));
        // Checked after the box has closed, this shows that the expectations in here really ran.
        inspected = true;
        dialog.accept();
    });
    dialogs.ShowMessage("Nibblox", "1 : \t0005  <b>x</b> & <i>y</i>");
    EXPECT_TRUE(inspected);
}

// Ranks of one and of two digits stand before the tab and the same four digits after it, so the
// right edges agree only if both tabs lead to the same stop.
TEST(QtDialogs, TabsExpandToCommonTabStops) {
    nbx::qt::QtDialogs dialogs;
    std::vector<int> edges;
    WhenDialogOpens([&](QDialog& dialog) {
        edges = RightInkEdges(TextOf(dialog), 2);
        dialog.accept();
    });
    dialogs.ShowMessage("Nibblox", "1 : \t0000\n10 : \t0000\n");
    ASSERT_EQ(edges.size(), 2u);
    // Two lines without ink would be equal as well, both at -1, so ink is asked for first.
    EXPECT_GT(edges[0], 0);
    EXPECT_EQ(edges[0], edges[1]) << "the scores stand in one column";
}

TEST(QtDialogs, InputBoxTakesAtMost255CharactersAndCancelGivesTheDefault) {
    nbx::qt::QtDialogs dialogs;
    WhenDialogOpens([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Ranking 3");
        EXPECT_EQ(TextOf(dialog).text(), "What's your name??");
        auto* edit = dialog.findChild<QLineEdit*>(nbx::qt::kDialogEditName);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
                  "What's your name??")
            << "a screen reader names the field by its prompt";
        // The 300 letters alone pass the limit by 45, so neither they nor the tag typed after them
        // may show up in the result: 255 times "n" is left.
        QTest::keyClicks(edit, QString(300, 'n') + "<b>");
        dialog.accept();
    });
    EXPECT_EQ(dialogs.InputBox("Ranking 3", "What's your name??", ""), std::string(255, 'n'));

    // The name typed before the cancel must not come back; a default that isn't empty tells the
    // two apart.
    WhenDialogOpens([](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(nbx::qt::kDialogEditName), "Ann");
        dialog.reject();
    });
    EXPECT_EQ(dialogs.InputBox("Ranking 1", "What's your name??", "def"), "def");

    // Markup typed into the field is text like any other and comes back character for character.
    WhenDialogOpens([](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(nbx::qt::kDialogEditName), "<b>Ann</b>");
        dialog.accept();
    });
    EXPECT_EQ(dialogs.InputBox("Ranking 1", "What's your name??", ""), "<b>Ann</b>");

    // A pasted text with line breaks comes back as one line.
    WhenDialogOpens([](QDialog& dialog) {
        // Carriage return and line feed are two characters and each turns into a blank, hence the
        // two blanks in the expected name.
        QApplication::clipboard()->setText("Ann\r\nRank9Value=9999");
        dialog.findChild<QLineEdit*>(nbx::qt::kDialogEditName)->paste();
        dialog.accept();
    });
    EXPECT_EQ(dialogs.InputBox("Ranking 1", "What's your name??", ""), "Ann  Rank9Value=9999");
}

// Every box fits on the screen with its OK button: a text taller than the screen scrolls, a
// line wider than it wraps.
TEST(QtDialogs, BoxesFitOnTheScreen) {
    std::string tall;
    for (int line = 1; line <= 300; ++line) tall += std::to_string(line) + " : \t0000  x\n";
    // The run of 2000 letters has no blank to break at, so wrapping between words alone would not
    // keep this line on the screen.
    const std::string wide = "1 : \t0005  " + std::string(2000, 'W') + " " + std::string(50, 'x');
    for (const std::string& text : {tall, wide}) {
        nbx::qt::QtDialogs dialogs;
        bool inspected = false;
        WhenDialogOpens([&](QDialog& dialog) {
            const QRect screen = dialog.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
                << dialog.frameGeometry().height() << " of " << screen.height();
            auto* ok = dialog.findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->isVisible());
            // A button beyond the screen's edge still counts as visible, so its rectangle is
            // checked too, in screen coordinates like the screen's own.
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
            inspected = true;
            dialog.accept();
        });
        dialogs.ShowMessage("Nibblox", text);
        EXPECT_TRUE(inspected);
    }
}

TEST(QtDialogs, TimersKeepTickingWhileABoxIsOpen) {
    // Declared before the timer that uses it, the service is destroyed after it.
    nbx::qt::QtTimerService timers;
    nbx::Timer timer("Timer1", timers);
    int ticks = 0;
    timer.OnTimer = [&](nbx::Component&) { ++ticks; };
    timer.SetInterval(5);
    timer.SetEnabled(true);

    nbx::qt::QtDialogs dialogs;
    WhenDialogOpens([&](QDialog& dialog) {
        // The wait runs the event loop while the box is open and ends at the third tick; the 5000
        // ms are only the limit after which it gives up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
        dialog.accept();
    });
    dialogs.ShowMessage("Nibblox", "<< Nibblox >>");
    EXPECT_GE(ticks, 3);
}

}  // namespace
