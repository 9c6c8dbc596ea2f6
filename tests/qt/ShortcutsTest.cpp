// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' shortcuts on the real window: shown beside their items, never judged as answers;
// Pause and Ctrl+P stop the game; the help and statistics windows close with Esc and Ctrl+W and
// open where the player left them.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QScreen>

#include "WindowFixture.h"
#include "learning/qt/StatisticsAttachment.h"
#include "platform/qt/QtHelpViewer.h"
#include "records/ScoreFile.h"
#include "support/Columns.h"
#include "support/Files.h"

namespace {

// One key press as data. The character is kept apart from the key because a press can carry one
// that counts as an answer even with Ctrl held, as '0' does in kCtrl0. A text of 0 marks a key
// that types nothing, such as Pause or F10.
struct Key {
    Qt::Key key;
    char text;  // what the keyboard reports it typed
    Qt::KeyboardModifiers modifiers;
};

// With Ctrl, a letter types the control character numbered by its place in the alphabet: N is the
// 14th letter, hence 0x0e, and W the 23rd, hence 0x17.
const Key kCtrlN{Qt::Key_N, '\x0e', Qt::ControlModifier};
const Key kCtrlP{Qt::Key_P, '\x10', Qt::ControlModifier};
const Key kCtrlH{Qt::Key_H, '\x08', Qt::ControlModifier};
const Key kCtrlT{Qt::Key_T, '\x14', Qt::ControlModifier};
const Key kCtrlQ{Qt::Key_Q, '\x11', Qt::ControlModifier};
const Key kCtrlW{Qt::Key_W, '\x17', Qt::ControlModifier};
const Key kPause{Qt::Key_Pause, 0, Qt::NoModifier};
const Key kEsc{Qt::Key_Escape, '\x1b', Qt::NoModifier};
const Key kAltG{Qt::Key_G, 'g', Qt::AltModifier};
const Key kAltO{Qt::Key_O, 'o', Qt::AltModifier};
const Key kAltH{Qt::Key_H, 'h', Qt::AltModifier};
const Key kF10{Qt::Key_F10, 0, Qt::NoModifier};
// The View menu's keys: Ctrl+0 and Ctrl+Shift+F come with characters that are answers.
const Key kCtrlPlus{Qt::Key_Plus, '+', Qt::ControlModifier};
const Key kCtrlEqual{Qt::Key_Equal, '=', Qt::ControlModifier};
const Key kCtrlMinus{Qt::Key_Minus, '-', Qt::ControlModifier};
const Key kCtrl0{Qt::Key_0, '0', Qt::ControlModifier};
// No menu item has this shortcut. It is pressed with a 5 on the board, where a plain 5 would be a
// hit.
const Key kCtrl5{Qt::Key_5, '5', Qt::ControlModifier};
const Key kF11{Qt::Key_F11, 0, Qt::NoModifier};
const Key kCtrlShiftF{Qt::Key_F, 'F', Qt::ControlModifier | Qt::ShiftModifier};

class Shortcuts : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The form's hook is replaced by a counter, so that Ctrl+T can be checked without a
        // statistics window opening and taking the keyboard.
        Form().ShowStatistics = [this] { ++statisticsShown_; };
    }
    void Press(const Key& k) { Type(k.key, k.text, k.modifiers); }
    // The picture leaves out the window's title, so the change of title during a pause does not
    // disturb the comparison of pictures.
    QImage ClientImage() { return Window().ClientArea().grab().toImage(); }

    int statisticsShown_ = 0;
};

TEST_F(Shortcuts, TheMenusShowEveryShortcut) {
    struct Case {
        // A pointer to member, because the table names items of the form class; each is looked up
        // on the test's own form in the loop.
        nbx::MenuItem TNibbloxForm::*item;
        QStringList keys;
    };
    const Case cases[] = {
        {&TNibbloxForm::mnStart, {"Ctrl+N"}},
        {&TNibbloxForm::mnPause, {"Ctrl+P", "Pause"}},
        {&TNibbloxForm::mnRankDisp, {"Ctrl+H"}},
        {&TNibbloxForm::mnStats, {"Ctrl+T"}},
        {&TNibbloxForm::mnQuit, {"Ctrl+Q"}},
        {&TNibbloxForm::mnUsage, {"F1"}},
        {&TNibbloxForm::mnZoomIn, {"Ctrl++", "Ctrl+="}},
        {&TNibbloxForm::mnZoomOut, {"Ctrl+-"}},
        {&TNibbloxForm::mnZoomReset, {"Ctrl+0"}},
        {&TNibbloxForm::mnFullScreen, {"F11", "Ctrl+Shift+F"}},
    };
    for (const Case& c : cases) {
        const nbx::MenuItem& item = Form().*c.item;
        SCOPED_TRACE(item.Name());
        QAction* action = Window().MenuAction(item);
        ASSERT_NE(action, nullptr);
        // The portable form is compared because the native one can vary with the platform and the
        // language.
        QStringList shown;
        for (const QKeySequence& keys : action->shortcuts())
            shown << keys.toString(QKeySequence::PortableText);
        // The order counts as well: Qt takes the first shortcut of an action as its primary one,
        // the one a menu shows beside the item.
        EXPECT_EQ(shown, c.keys);
    }
}

// Whether the keyboard is with the answer field or with START, a shortcut runs its command and
// costs nothing; Esc does nothing at all.
TEST_F(Shortcuts, AShortcutIsNeverJudgedAsAnAnswer) {
    // The two counts are what a single press must add, and a null menu means that no menu may be
    // open afterwards.
    struct Case {
        const char* what;
        Key key;
        int statistics, messages;
        const char* menu = nullptr;  // the menu of the bar it opens
    };
    const Case cases[] = {
        {"Ctrl+H shows the ranking", kCtrlH, 0, 1},
        {"Ctrl+T shows the statistics", kCtrlT, 1, 0},
        {"Esc", kEsc, 0, 0},
        {"Alt+G opens Game", kAltG, 0, 0, "&Game"},
        {"Alt+O opens Option", kAltO, 0, 0, "&Option"},
        {"Alt+H opens Help", kAltH, 0, 0, "&Help"},
        {"F10 opens the first menu", kF10, 0, 0, "&Game"},
        {"Ctrl++ zooms in", kCtrlPlus, 0, 0},
        {"Ctrl+= zooms in", kCtrlEqual, 0, 0},
        {"Ctrl+- zooms out", kCtrlMinus, 0, 0},
        {"Ctrl+0 resets the zoom", kCtrl0, 0, 0},
        {"Ctrl with the digit on the board is no answer", kCtrl5, 0, 0},
        {"F11 toggles full screen", kF11, 0, 0},
        {"Ctrl+Shift+F toggles full screen", kCtrlShiftF, 0, 0},
    };
    // Every key is tried from both places of the keyboard focus, 14 keys in 2 places, since a
    // focused button and the answer field can treat the same key differently.
    for (bool onStart : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (onStart ? " on START" : " in the answer field"));
            // The counter, the message history and the game start afresh in each round, so the
            // expected numbers are those of one key press alone.
            statisticsShown_ = 0;
            dialogs_.ClearHistory();
            Form().mnStart.Click();
            if (onStart)
                PeerOf(Form().BitBtnStart).setFocus();
            // The 5 makes both kinds of judgement visible: Ctrl+5 taken as an answer would score
            // and clear the value, and any other key taken as one would be a miss.
            Fill(Form().LBox1, {5});
            Press(c.key);
            EXPECT_EQ(Form().State.Score, 0);
            EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )");
            EXPECT_EQ(Form().LBox1.Items.Count(), 1);
            EXPECT_EQ(statisticsShown_, c.statistics);
            EXPECT_EQ(dialogs_.History().size(), static_cast<std::size_t>(c.messages));
            QAction* opened = Window().menuBar()->activeAction();
            // A QString made from a null pointer is a null string, which compares equal to an
            // empty one, so cases without a menu match when nothing is open.
            EXPECT_EQ(opened == nullptr ? QString() : opened->text(), QString(c.menu));
            // An open menu would take the next round's key press, so the popup is closed and the
            // bar's active item cleared before the loop goes on.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            Window().menuBar()->setActiveAction(nullptr);
            // A closed menu hands the activation back; the offscreen platform forgets to.
            QApplication::setActiveWindow(&Window());
            // Gives the keyboard back to the answer field for the next round; the rounds on START
            // move it to the button themselves.
            PeerOf(Form().EdScore).setFocus();
        }
    }
}

TEST_F(Shortcuts, CtrlNStartsANewGameWithoutAMiss) {
    Form().mnStart.Click();
    // A score of 7 keeps the outcomes apart: Ctrl+N judged as a wrong answer would leave 7 - 2 =
    // 5, while a new game leaves 0.
    Form().State.Score = 7;
    Fill(Form().LBox1, {5, 6});
    Press(kCtrlN);
    EXPECT_EQ(Form().State.Score, 0) << "a new game, not 7 - 2";
    EXPECT_EQ(Form().LBox1.Items.Count(), 0);
    EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )");
}

TEST_F(Shortcuts, CtrlQQuitsMidGameAndTheGameIsKeptAsUnfinished) {
    Form().mnStart.Click();
    Form().State.Score = 95;
    Fill(Form().LBox1, {5});
    Press(kCtrlQ);
    EXPECT_TRUE(Form().CloseRequested());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Form().State.Score, 95) << "no miss on the way out";
    // The score file is read only after the window and then the form are gone, so that anything
    // written as they end is already in it. The score 95 appears there padded to four digits, as
    // 0095.
    window_.reset();
    DestroyForm();
    EXPECT_EQ(ParseScoreFile(ReadBytes(ScoreFilePath())).Entries[0], "0095  ????");
}

// Seconds go by on the game's clock while it is paused, and nothing on the window moves.
TEST_F(Shortcuts, CtrlPAndPausePauseTheGameAndResumeIt) {
    for (const Key& key : {kCtrlP, kPause}) {
        SCOPED_TRACE(key.key);
        Form().SeedRandomWith(3);
        Form().mnStart.Click();
        // Three intervals of 1500 ms go by first, so the pause falls in a game already under way.
        // The column is filled after them, so that it holds exactly 5 and 9 when it is checked
        // later.
        clock_.Advance(3 * 1500);
        Fill(Form().LBox1, {5, 9});
        const QImage playing = ClientImage();

        Press(key);
        ASSERT_TRUE(Form().State.Paused);
        EXPECT_TRUE(Window().windowTitle().contains("paused"));
        EXPECT_TRUE(Window().MenuAction(Form().mnPause)->isChecked());
        // Repaints still waiting are handled before the picture is taken; otherwise a later one
        // could make two pictures of the same pause differ.
        QApplication::processEvents();
        const QImage paused = ClientImage();
        EXPECT_NE(paused, playing) << "the columns are covered";
        const int playTime = Form().State.PlayTime;
        // Ten seconds are more than six intervals of 1500 ms, so a game still running would show
        // it in the play time and the picture.
        clock_.Advance(10'000);
        // Both values are on the board, and one is answered by keyboard and the other by button.
        // Either would score in a running game, so a score of 0 with 5 and 9 still in place shows
        // that the pause stops both ways of answering.
        Type('5');
        Click(Form().SpdBtn9);
        QApplication::processEvents();
        EXPECT_EQ(ClientImage(), paused);
        EXPECT_EQ(Form().State.PlayTime, playTime);
        EXPECT_EQ(Form().State.Score, 0);
        EXPECT_EQ(ValuesOf(Form(), 0), (std::vector<int>{5, 9}));

        Press(key);
        EXPECT_FALSE(Form().State.Paused);
        EXPECT_EQ(Window().windowTitle(), "Nibblox");
        QApplication::processEvents();
        EXPECT_EQ(ClientImage(), playing) << "the same game, shown again";
        // One interval after resuming adds exactly 1500 ms to the play time: the ten seconds spent
        // paused are neither counted nor caught up.
        clock_.Advance(Form().State.Interval);
        EXPECT_EQ(Form().State.PlayTime, playTime + 1500);
    }
}

// The windows beside the game.
class SecondaryWindows : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        const QString folder = QString::fromStdString(dir_.string()) + "/";
        QFile file(folder + "Nibblox.hlp");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# Nibblox\n\nType the hex digit.\n");
        file.close();
        // The original edition is named outright, so the file without a language code is the one
        // opened, whatever the desktop's language.
        help_ = std::make_unique<nbx::qt::QtHelpViewer>(folder.toStdString(),
                                                        nbx::TextEdition::Original);
        help_->SetOwner(&Window(), [this] { return Window().ListBoxesOnScreen(); });
        statistics_ = std::make_unique<learning::qt::StatisticsAttachment>(
            app_->GetClock(), (dir_ / learning::kDatabaseFileName).string());
    }
    void TearDown() override {
        // Both go before the base class takes the window and application down: the help holds a
        // callback into the window, and the statistics were given the application's clock.
        help_.reset();
        statistics_.reset();
        WindowFixture::TearDown();
    }
    // Opens the help (false) or the statistics (true) window and makes it the active one.
    QWidget* Open(bool statistics) {
        QWidget* window = nullptr;
        if (statistics) {
            statistics_->ShowWindow();
            window = statistics_->Viewer().Window();
        } else {
            EXPECT_TRUE(help_->ShowContents("Nibblox.hlp"));
            window = help_->Window();
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // Made active here too: the statistics window leaves the keyboard to the game.
        QTest::qWait(20);
        // activateWindow() only asks the window system, which may not grant it; the next call
        // makes the window active within Qt itself.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // The caller does not own the window, and closing it deletes it. Whoever closes it should
        // hold it in a QPointer, which then turns null, and not in a plain pointer.
        return window;
    }

    std::unique_ptr<nbx::qt::QtHelpViewer> help_;
    std::unique_ptr<learning::qt::StatisticsAttachment> statistics_;
};

TEST_F(SecondaryWindows, EscAndCtrlWCloseHelpAndStatistics) {
    for (bool statistics : {false, true}) {
        // Each key needs a window of its own, because the one before was deleted when it closed.
        for (const Key& key : {kEsc, kCtrlW}) {
            SCOPED_TRACE(std::string(statistics ? "statistics" : "help") +
                         (key.key == Qt::Key_Escape ? " Esc" : " Ctrl+W"));
            QPointer<QWidget> window = Open(statistics);
            ASSERT_NE(window, nullptr);
            QTest::keyClick(window, key.key, key.modifiers);
            // Closed, and so gone: both windows go when closed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return window == nullptr; }, 2000));
        }
    }
}

TEST_F(SecondaryWindows, EachOpensWhereThePlayerLeftIt) {
    for (bool statistics : {false, true}) {
        SCOPED_TRACE(statistics ? "statistics" : "help");
        QPointer<QWidget> window = Open(statistics);
        ASSERT_NE(window, nullptr);
        // The help goes to (40, 30) and the statistics to (140, 30), so a place stored for the
        // wrong window would be noticed.
        const QPoint left(40 + (statistics ? 100 : 0), 30);
        window->move(left);
        // A size of the player's that fits the screen: a window is kept entirely on it.
        const QSize size = window->size().boundedTo(QSize(600, 500)) + QSize(20, 10);
        // The size is at most 620 by 510; a window of 700 by 400, for example, becomes 620 by 410.
        window->resize(size);
        // The move and the resize are handled before the window closes, so that the place it
        // leaves behind is the final one.
        QApplication::processEvents();
        window->close();
        // Waiting until the old window is deleted makes sure that the next one is new and can have
        // its place only from what was kept.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window == nullptr; }, 2000));

        window = Open(statistics);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->pos(), left);
        EXPECT_EQ(window->size(), size);
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window == nullptr; }, 2000));
    }
    // The places must also reach the options file, under a key for each window, so that they
    // outlast the program.
    const std::string config = ReadBytes(dir_ / "config/nibblox/nibblox.conf");
    EXPECT_NE(config.find("Help="), std::string::npos);
    EXPECT_NE(config.find("Statistics="), std::string::npos);
}

// On the real window system: opened three times, each window's frame lies on the screen's
// available area every time, and it opens where it was.
TEST_F(SecondaryWindows, OpenedAgainEachStaysOnTheScreenWhereItWas) {
    for (bool statistics : {false, true}) {
        SCOPED_TRACE(statistics ? "statistics" : "help");
        QRect first;
        for (int opening = 0; opening < 3; ++opening) {
            SCOPED_TRACE(opening);
            QPointer<QWidget> window = Open(statistics);
            ASSERT_NE(window, nullptr);
            // The window system may frame and place a window a little after it is shown, so the
            // geometry is read only after a pause.
            QTest::qWait(50);
            const QRect available = window->screen()->availableGeometry();
            EXPECT_TRUE(available.contains(window->frameGeometry()));
            // The two rectangles differ only where the window system draws a frame. Without one,
            // the checks here would say nothing about title bars and borders.
            EXPECT_NE(window->frameGeometry(), window->geometry()) << "framed";
            if (opening == 0)
                first = window->frameGeometry();
            // Trivially true for the first opening; the second and third carry the test. A frame's
            // corner restored as the corner of the contents would shift the window each time: with
            // a title bar of 30 pixels, by 30 at the second opening and 60 at the third.
            EXPECT_EQ(window->frameGeometry(), first);
            window->close();
            ASSERT_TRUE(QTest::qWaitFor([&] { return window == nullptr; }, 2000));
        }
    }
}

}  // namespace
