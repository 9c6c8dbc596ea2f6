// SPDX-License-Identifier: GPL-3.0-or-later
// Typed characters, the keypad, the options and the focus that routes keys to FormKeyPress.
#include <string>
#include <vector>

#include "support/Columns.h"
#include "support/FormFixture.h"

namespace {

// Feeds typed characters, keypad presses, menu clicks and focus changes to the form, and checks
// which of them count during a game and which between games. Tests usually call StartWithValue for
// a running game with one known value, then EndGame to repeat the input with no game running. The
// score, the face in LabelChar and the items left in LBox1 show whether an input was judged.
class PlayInput : public FormFixture {
  protected:
    // A running game whose only value is `value`, in LBox1.
    void StartWithValue(int value) {
        // A new window for each call, so a test that loops over cases starts each one with a score
        // of 0.
        CreateForm();
        Form().mnStart.Click();
        SetColumn(Form(), 0, {value});
    }
    void EndGame() {
        // The fixed seed makes the values that fill the columns the same on each run.
        Form().SeedRandomWith(7);
        RunUntilGameOver();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_FALSE(Form().GameRunning());
    }
    // The button's index is the value it stands for, so value must lie within the keypad's range:
    // Key(11) answers 11.
    nbx::SpeedButton& Key(int value) { return *Form().KeypadButtons()[value]; }
};

struct TypedCase {
    char typed;
    int valueInColumn;
    int expectedScore;
    const char* expectedFace;
};

TEST_F(PlayInput, TypedCharacterJudgesItsHexValueDuringAGame) {
    // A right answer scores 1 and a wrong one -2. Letters count in either case, so 'a' and 'A'
    // both answer 10. Characters that are no hex digit are not ignored: 'G', a blank and Enter
    // cost 2 points even though the column holds 0.
    const TypedCase cases[] = {
        {'0', 0, 1, "(^^ )"},  {'9', 9, 1, "(^^ )"},  {'a', 10, 1, "(^^ )"},  {'A', 10, 1, "(^^ )"},
        {'f', 15, 1, "(^^ )"}, {'F', 15, 1, "(^^ )"}, {'1', 15, -2, "(-- )"}, {'G', 0, -2, "(-- )"},
        {' ', 0, -2, "(-- )"}, {'-', 0, -2, "(-- )"}, {'\r', 0, -2, "(-- )"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        StartWithValue(c.valueInColumn);
        Form().DeliverKey(c.typed);
        EXPECT_EQ(Form().State.Score, c.expectedScore);
        EXPECT_EQ(Form().LabelChar.Caption(), c.expectedFace);
        // A right answer takes the value out of the column; a wrong one leaves it there.
        EXPECT_EQ(Form().LBox1.Items.Count(), c.expectedScore > 0 ? 0 : 1);
    }
}

TEST_F(PlayInput, TypingBetweenGamesChangesNothing) {
    StartWithValue(5);
    EndGame();
    const int score = Form().State.Score;
    const std::string face = Form().LabelChar.Caption();
    const int items = Form().LBox1.Items.Count();
    for (char typed : {'5', 'a', 'x'}) Form().DeliverKey(typed);
    EXPECT_EQ(Form().State.Score, score);
    EXPECT_EQ(Form().LabelChar.Caption(), face);
    EXPECT_EQ(Form().LBox1.Items.Count(), items);
}

TEST_F(PlayInput, KeypadClickJudgesItsTagOnlyDuringAGame) {
    StartWithValue(11);
    Key(11).MouseDown(nbx::MouseButton::Left);
    EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )") << "a press during a game shows nothing";
    Key(11).MouseUp(nbx::MouseButton::Left);
    // The press and release above judge nothing; the answer comes from Click alone, hence a score
    // of 1.
    Key(11).Click();
    EXPECT_EQ(Form().State.Score, 1);
    EXPECT_EQ(Form().LBox1.Items.Count(), 0);

    EndGame();
    const int score = Form().State.Score;
    Key(3).Click();
    EXPECT_EQ(Form().State.Score, score);
}

TEST_F(PlayInput, KeypadPreviewsBinaryDigitsWhileHeldBetweenGames) {
    CreateForm();
    for (nbx::MouseButton button :
         {nbx::MouseButton::Left, nbx::MouseButton::Right, nbx::MouseButton::Middle}) {
        Key(7).MouseDown(button);
        // The preview is the value in four binary digits with leading zeros: 7 is 0111 and 10 is
        // 1010.
        EXPECT_EQ(Form().LabelChar.Caption(), "0111");
        Key(7).MouseUp(button);
        EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )");
    }
    Key(10).MouseDown(nbx::MouseButton::Left);
    EXPECT_EQ(Form().LabelChar.Caption(), "1010");
}

TEST_F(PlayInput, KeyPressedDuringAGameAndReleasedAfterItShowsTheHappyFace) {
    StartWithValue(4);
    // The press falls within the game and the release after it, so the release is handled as one
    // between games although no preview was shown.
    Key(4).MouseDown(nbx::MouseButton::Left);
    EndGame();
    const int score = Form().State.Score;
    Key(4).MouseUp(nbx::MouseButton::Left);
    Key(4).Click();
    EXPECT_EQ(Form().LabelChar.Caption(), "(^^ )");
    EXPECT_EQ(Form().State.Score, score);
}

TEST_F(PlayInput, HighContrastStartsOffAndSwitchesOnlyBetweenGames) {
    StartWithValue(1);
    EXPECT_FALSE(Form().mnHighContrast.Checked());
    EXPECT_TRUE(Form().mnHighContrast.Visible());
    const std::vector<nbx::MenuItem*> options{&Form().mnNoColor, &Form().mnHighContrast,
                                              &Form().mnPractice, &Form().mnSound, &Form().mnRensa};
    EXPECT_EQ(Form().mnOption.Items(), options) << "right after No Color";
    // StartWithValue has left a game running, so this click must change nothing; the same click
    // after EndGame does.
    Form().mnHighContrast.Click();
    EXPECT_FALSE(Form().mnHighContrast.Checked());

    EndGame();
    Form().mnHighContrast.Click();
    EXPECT_TRUE(Form().mnHighContrast.Checked());
    Form().mnHighContrast.Click();
    EXPECT_FALSE(Form().mnHighContrast.Checked());
}

TEST_F(PlayInput, NoColorSwitchesOnlyBetweenGamesRensaAlways) {
    StartWithValue(1);
    Form().mnNoColor.Click();
    EXPECT_FALSE(Form().mnNoColor.Checked());
    Form().mnRensa.Click();
    // One click during the game has switched it off, so unlike the other options it starts checked
    // and obeys at any time.
    EXPECT_FALSE(Form().mnRensa.Checked());

    EndGame();
    Form().mnNoColor.Click();
    EXPECT_TRUE(Form().mnNoColor.Checked());
    Form().mnNoColor.Click();
    EXPECT_FALSE(Form().mnNoColor.Checked());
    Form().mnRensa.Click();
    EXPECT_TRUE(Form().mnRensa.Checked());
}

TEST_F(PlayInput, OnlyTheHiddenEditAndStartTakeTheFocusAndBothPassKeysOn) {
    StartWithValue(12);
    TNibbloxForm& form = Form();
    EXPECT_EQ(form.ActiveControl(), &form.EdScore);
    const std::vector<nbx::Control*> expected{&form.EdScore, &form.BitBtnStart};
    EXPECT_EQ(form.TabOrderList(), expected);

    form.SelectNext();
    EXPECT_EQ(form.ActiveControl(), &form.BitBtnStart);
    // 'c' is 12, the value in the column, so a score of 1 shows that the key reached the game
    // while the button had the focus.
    form.DeliverKey('c');
    EXPECT_EQ(form.State.Score, 1) << "START passes typed characters to FormKeyPress";
    form.SelectNext();
    EXPECT_EQ(form.ActiveControl(), &form.EdScore);
    // With only two stops the order wraps round: going back from EdScore, the first, leads to
    // BitBtnStart, the last.
    form.SelectNext(false);
    EXPECT_EQ(form.ActiveControl(), &form.BitBtnStart);
}

}  // namespace
