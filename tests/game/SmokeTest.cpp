/*
 * Starts a seeded game from the form's menu and checks that it ends with status text.
 */
#include "support/FormFixture.h"

using Smoke = FormFixture;

TEST_F(Smoke, StartedGameEndsWithMessage) {
    CreateForm();
    Form().SeedRandomWith(1);
    Form().mnStart.Click();
    EXPECT_TRUE(Form().GameRunning());
    RunUntilGameOver();
    EXPECT_FALSE(Form().GameRunning());
    EXPECT_FALSE(Form().StsBar.SimpleText().empty());
}
