// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and clicks on the real widgets reach the window's handlers.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "WindowFixture.h"

namespace {

using WindowInput = WindowFixture;

// No click happens before the keys: starting from the menu item leaves the focus on EdScore, and
// that is what the focus check pins down before anything is typed.
TEST_F(WindowInput, TypedDigitsReachFormKeyPressWithoutAnyClick) {
    Form().mnStart.Click();
    Fill(Form().LBox1, {5, 10});
    EXPECT_EQ(QApplication::focusWidget(), &PeerOf(Form().EdScore));
    Type('5');
    // Letters count as hexadecimal digits: '5' takes the 5 and 'a' takes the 10, one point each,
    // which leaves the column empty at score 2.
    Type('a');
    EXPECT_EQ(Form().State.Score, 2);
    EXPECT_EQ(Form().LBox1.Items.Count(), 0);
    // A character that is no hexadecimal digit is still judged, as a miss worth two points: 2 goes
    // down to 0.
    Type('g');
    EXPECT_EQ(Form().State.Score, 0);
}

TEST_F(WindowInput, AfterStartWasClickedKeysStillJudgeAndEnterOrSpaceStartAgain) {
    // A real mouse click moves the focus to the button, unlike mnStart.Click() in the other tests.
    // Both Qt's focus and the form's own ActiveControl must agree on that.
    Click(Form().BitBtnStart);
    ASSERT_TRUE(Form().GameRunning());
    EXPECT_EQ(QApplication::focusWidget(), &PeerOf(Form().BitBtnStart));
    EXPECT_EQ(Form().ActiveControl(), &Form().BitBtnStart);

    // The button has the focus here, yet 'c' must still be judged against the column as 12.
    Fill(Form().LBox1, {12});
    Type('c');
    EXPECT_EQ(Form().State.Score, 1);

    // Qt reports the main Return key and the keypad's Enter as different keys, so both are tried.
    // The column is refilled in each pass because the score is already 0 after the first one; the
    // emptied column is then what proves a new game.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Fill(Form().LBox1, {3, 4});
        Type(key, key == Qt::Key_Space ? ' ' : '\r');
        EXPECT_EQ(Form().LBox1.Items.Count(), 0) << "a new game empties the columns";
        EXPECT_EQ(Form().State.Score, 0);
        EXPECT_TRUE(Form().GameRunning());
    }

    // Tab takes the keyboard back to the hidden edit, Shift+Tab brings it to START again.
    Type(Qt::Key_Tab, '\t');
    EXPECT_EQ(QApplication::focusWidget(), &PeerOf(Form().EdScore));
    EXPECT_EQ(Form().ActiveControl(), &Form().EdScore);
}

TEST_F(WindowInput, KeypadClickJudgesDuringAGameAndNeverTakesTheFocus) {
    Form().mnStart.Click();
    Fill(Form().LBox1, {7, 1});
    // The click takes the 7 and leaves the 1, so one value remains and the score is 1.
    Click(Form().SpdBtn7);
    EXPECT_EQ(Form().State.Score, 1);
    EXPECT_EQ(Form().LBox1.Items.Count(), 1);
    Click(Form().SpdBtn7, Qt::RightButton);
    EXPECT_EQ(Form().State.Score, 1) << "only the left button clicks";
    EXPECT_EQ(QApplication::focusWidget(), &PeerOf(Form().EdScore));
}

// No game is started here. While the button is held the label shows 7 in binary, 0111, and on
// release the face returns; either mouse button does it, unlike judging during a game.
TEST_F(WindowInput, HoldingSevenBetweenGamesShowsItsDigitsUntilRelease) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        Press(Form().SpdBtn7, button);
        EXPECT_EQ(Form().LabelChar.Caption(), "0111");
        Release(Form().SpdBtn7, button);
        EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )");
    }
    EXPECT_FALSE(Form().GameRunning());
    EXPECT_EQ(Form().State.Score, 0);
}

TEST_F(WindowInput, KeysThatTypeNoCharacterAndEscNeverJudgeWhileBackspaceStillDoes) {
    struct Case {
        Qt::Key key;
        char text;
        int score;  // after typing the key once into a fresh game
    };
    // Delete and Escape carry a control character as their text, so an empty text is not what
    // keeps them from being judged. Backspace carries one too, but counts as a miss: score -2 and
    // the other face.
    const Case cases[] = {
        {Qt::Key_Delete, '\x7f', 0},   {Qt::Key_F1, 0, 0},           {Qt::Key_Left, 0, 0},
        {Qt::Key_Backspace, '\b', -2}, {Qt::Key_Escape, '\x1b', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case needs its own new game, or the -2 from Backspace would carry over into the
        // Escape case.
        Form().mnStart.Click();
        Fill(Form().LBox1, {5});
        Type(c.key, c.text);
        EXPECT_EQ(Form().State.Score, c.score);
        EXPECT_EQ(Form().LabelChar.Caption(), c.score == 0 ? "(^^ )" : "(-- )");
        EXPECT_EQ(Form().LBox1.Items.Count(), 1);
    }
}

TEST_F(WindowInput, F1OpensTheHelpWithoutTouchingTheGame) {
    Form().mnStart.Click();
    Fill(Form().LBox1, {5});
    Type(Qt::Key_F1, 0);
    // Comparing the whole list also checks that the help was opened exactly once.
    EXPECT_EQ(help_.opened, std::vector<std::string>{"Nibblox.hlp"});
    EXPECT_EQ(Form().State.Score, 0);
    EXPECT_TRUE(Form().GameRunning());
    EXPECT_EQ(QApplication::focusWidget(), &PeerOf(Form().EdScore));
}

TEST_F(WindowInput, EscClosingAMenuGivesTheKeyboardBackSoSpacePressesStartAgain) {
    Click(Form().BitBtnStart);
    ASSERT_EQ(QApplication::focusWidget(), &PeerOf(Form().BitBtnStart));
    QMenuBar& bar = *Window().menuBar();
    QAction& game = *Window().MenuAction(Form().mnGame);
    // The click goes to the menu bar itself, at the middle of the Game entry in the bar's own
    // coordinates.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(&game).center());
    QMenu* menu = game.menu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    // Escape is sent straight to the menu, since Type() delivers to the main window's handle
    // instead.
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    QTest::qWait(20);
    // A closed menu hands the activation back to the window; the offscreen platform forgets to.
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));

    EXPECT_EQ(QApplication::focusWidget(), &PeerOf(Form().BitBtnStart));
    // Two values are put in so that a new game shows: the column can be empty afterwards because
    // START was pressed by Space, which the focused button must receive.
    Fill(Form().LBox1, {3, 4});
    Type(Qt::Key_Space, ' ');
    EXPECT_FALSE(menu->isVisible()) << "Space reopened the menu";
    EXPECT_EQ(Form().LBox1.Items.Count(), 0) << "Space did not press START";
}

}  // namespace
