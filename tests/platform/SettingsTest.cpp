// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file: where it lives, and that what is written is read by the next run.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/KeptMessages.h"
#include "platform/Settings.h"
#include "support/Files.h"
#include "support/ScopedEnvironment.h"
#include "testing/FormRig.h"

namespace {

namespace fs = std::filesystem;

TEST(ConfigFile, LivesInTheConfigurationFolderAndIsReadByTheNextRun) {
    PrivateFolder folder;
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", (folder.Path() / "config").string());
    const fs::path expected = folder.Path() / "config/nibblox/nibblox.conf";
    EXPECT_EQ(nbx::ConfigFilePath(), expected.string());
    {
        nbx::ConfigFile settings;
        EXPECT_EQ(settings.Value("Options/NoColor"), std::nullopt);
        settings.SetValue("Options/NoColor", "true");
        settings.SetValue("Options/NoColor", "false");
        settings.SetValue("Options/HighContrast", "true");
        EXPECT_TRUE(fs::exists(expected)) << "written at each change, not only at the end";
    }
    const nbx::ConfigFile next;
    EXPECT_EQ(next.Value("Options/NoColor"), "false");
    EXPECT_EQ(next.Value("Options/HighContrast"), "true");
    EXPECT_NE(ReadBytes(expected).find("[Options]"), std::string::npos);
}

TEST(ConfigFile, AFolderThatCannotBeWrittenKeepsTheValuesForTheRun) {
    nbx::ConfigFile settings("/dev/null/nibblox/nibblox.conf");
    settings.SetValue("Options/NoColor", "true");
    EXPECT_EQ(settings.Value("Options/NoColor"), "true");
}

// Messages given with nobody at the screen wait in the configuration file for the next start,
// are read there once, oldest first, and stay bounded: the first causes are kept, multi-line and
// non-ASCII texts come back as they were, and a long text is cut between characters.
TEST(KeptMessages, WaitForTheNextRunAndAreReadOnce) {
    PrivateFolder folder;
    const std::string path = (folder.Path() / "nibblox.conf").string();
    const std::string longText = std::string(nbx::kLongestKeptText - 1, 'x') + "é";
    {
        nbx::ConfigFile settings(path);
        nbx::KeepForNextStart(settings, {"Nibblox", "moved aside\nto \"Nibblox.ini.bad\""});
        nbx::KeepForNextStart(settings, {"ニブロックス", longText});
        for (int i = 0; i < 2 * nbx::kMostKeptMessages; ++i)
            nbx::KeepForNextStart(settings, {"later", std::to_string(i)});
    }
    nbx::ConfigFile next(path);
    const std::vector<nbx::KeptMessage> kept = nbx::TakeKeptMessages(next);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(nbx::kMostKeptMessages));
    EXPECT_EQ(kept[0], (nbx::KeptMessage{"Nibblox", "moved aside\nto \"Nibblox.ini.bad\""}));
    EXPECT_EQ(kept[1],
              (nbx::KeptMessage{"ニブロックス", std::string(nbx::kLongestKeptText - 1, 'x')}));
    EXPECT_EQ(kept[2].text, "0");
    EXPECT_EQ(kept.back().text, std::to_string(2 * nbx::kMostKeptMessages - 1));
    EXPECT_TRUE(nbx::TakeKeptMessages(next).empty()) << "shown once";
    EXPECT_TRUE(nbx::TakeKeptMessages(*std::make_unique<nbx::ConfigFile>(path)).empty());
}

// Two copies read the file as they start and keep a message each as they close: the second
// message joins the first instead of taking its place.
TEST(KeptMessages, ACopyAddsToWhatAnotherKeptSinceItStarted) {
    PrivateFolder folder;
    const std::string path = (folder.Path() / "nibblox.conf").string();
    {
        nbx::ConfigFile first(path);
        nbx::ConfigFile second(path);
        nbx::KeepForNextStart(first, {"Nibblox", "first"});
        nbx::KeepForNextStart(second, {"Nibblox", "second"});
    }
    nbx::ConfigFile next(path);
    const std::vector<nbx::KeptMessage> kept = nbx::TakeKeptMessages(next);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].text, "first");
    EXPECT_EQ(kept[1].text, "second");
}

}  // namespace
