// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file: where it lives, and that what is written is read by the next run.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
