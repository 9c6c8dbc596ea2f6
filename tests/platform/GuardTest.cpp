// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Application.h"
#include "platform/VirtualClock.h"
#include "testing/ScriptedDialogs.h"

namespace {

// Passes throwing and normal handlers through Guard while scripted dialogs record what would be
// shown. Each exception must end as one error dialog under the application's title, in the order
// thrown, and a later handler must still run.
TEST(Guard, ShowsWhatEscapesAHandlerAndLetsNothingThrough) {
    nbx::VirtualClock clock;
    nbx::ScriptedDialogs dialogs;
    nbx::RecordingHelpViewer help;
    nbx::Application app({dialogs, help, clock, clock, "/tmp/nibblox"});
    app.Title = "Nibblox";
    int reached = 0;

    app.Guard([&] {
        ++reached;
        throw std::runtime_error("Disk full");
    });
    app.Guard([&] { throw std::runtime_error("Already a sentence."); });
    // An int carries no message to show, so a fixed text is expected for it.
    EXPECT_NO_THROW(app.Guard([] { throw 42; }));
    app.Guard([&] { ++reached; });

    EXPECT_EQ(reached, 2) << "a handler after one that threw still runs";
    using Kind = nbx::ScriptedDialogs::Kind;
    ASSERT_EQ(dialogs.History().size(), 3u);
    for (const auto& shown : dialogs.History()) {
        EXPECT_EQ(shown.kind, Kind::Error);
        EXPECT_EQ(shown.title, "Nibblox");
    }
    // A full stop is added only where missing.
    EXPECT_EQ(dialogs.History()[0].text, "Disk full.");
    EXPECT_EQ(dialogs.History()[1].text, "Already a sentence.");
    EXPECT_EQ(dialogs.History()[2].text, "Unknown exception.");
}

}  // namespace
