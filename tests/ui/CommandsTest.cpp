// SPDX-License-Identifier: GPL-3.0-or-later
// Quit, About and Help, and the application's main window and message loop.
#include "support/FormFixture.h"

namespace {

using Commands = FormFixture;

TEST_F(Commands, AboutShowsTheTitleAndCreditsInABoxCaptionedNibblox) {
    CreateForm();
    Form().mnAbout.Click();
    ASSERT_EQ(dialogs_.History().size(), 1u);
    const auto& shown = dialogs_.History().front();
    EXPECT_EQ(shown.kind, nbx::ScriptedDialogs::Kind::Message);
    EXPECT_EQ(shown.title, "Nibblox");
    // With position 0, rfind can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(shown.text.rfind("<< Nibblox >> ver.0.03\n\nBIN to HEX Conversion Trainer\n\n", 0),
              0u);
    // The prefix above is 55 characters long, so more than five must follow it.
    EXPECT_GT(shown.text.size(), 60u) << "the credit line follows";
}

TEST_F(Commands, HelpOpensTheBareHelpFileNameWhateverWasSetBefore) {
    CreateForm();
    // A full path is set first, so the test fails if the click keeps an earlier value instead of
    // setting the bare name.
    app_->HelpFile = "/home/dev/nibblox/Nibblox.hlp";
    Form().mnUsage.Click();
    EXPECT_EQ(app_->HelpFile, "Nibblox.hlp");
    EXPECT_EQ(help_.opened, std::vector<std::string>{"Nibblox.hlp"});
}

TEST_F(Commands, QuitAsksTheWindowToClose) {
    CreateForm();
    bool closed = false;
    Form().OnCloseRequested = [&] { closed = true; };
    Form().mnQuit.Click();
    EXPECT_TRUE(closed);
}

// Both forms stay alive until Run returns, so the two addresses are distinct. The message loop is
// replaced by one that notes its form and returns at once; without a call to it, `shown` stays
// null and the comparison fails.
TEST_F(Commands, TheFirstFormCreatedIsTheOneRunShows) {
    std::unique_ptr<TNibbloxForm> first, second;
    app_->CreateForm(first);
    app_->CreateForm(second);
    nbx::Form* shown = nullptr;
    app_->MessageLoop = [&](nbx::Form& form) { shown = &form; };
    app_->Run();
    EXPECT_EQ(shown, first.get());
}

}  // namespace
