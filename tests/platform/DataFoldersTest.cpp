// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its shipped data and the player's folder, on real private folders.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/DataFolders.h"
#include "platform/Settings.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/ScopedEnvironment.h"
#include "testing/FormRig.h"

namespace {

// The Debian package puts the program in /usr/games, other installs in <prefix>/bin.
TEST(DataFolders, AnInstalledProgramIsOneInABinOrGamesFolderWithItsDataBesideIt) {
    PrivateFolder scratch;
    const std::string root = scratch.Path().string() + "/";
    const std::string installedData = MakePath(scratch.Path(), "usr/share/nibblox/");
    MakePath(scratch.Path(), "usr/bin/");
    MakePath(scratch.Path(), "usr/games/");
    MakePath(scratch.Path(), "usr/libexec/");
    MakePath(scratch.Path(), "build/src/ui/");
    MakePath(scratch.Path(), "lonely/bin/");
    MakePath(scratch.Path(), "lonely/games/");

    EXPECT_EQ(nbx::InstalledDataFolder(root + "usr/bin/"), installedData);
    EXPECT_EQ(nbx::InstalledDataFolder(root + "usr/games/"), installedData);
    EXPECT_EQ(nbx::InstalledDataFolder(root + "usr/libexec/"), std::nullopt);
    EXPECT_EQ(nbx::InstalledDataFolder(root + "build/src/ui/"), std::nullopt);
    EXPECT_EQ(nbx::InstalledDataFolder(root + "lonely/bin/"), std::nullopt);
    EXPECT_EQ(nbx::InstalledDataFolder(root + "lonely/games/"), std::nullopt);
}

TEST(DataFolders, AShippedFileIsTakenFromBesideTheProgramFirstThenFromTheDataFolder) {
    PrivateFolder scratch;
    const std::string bin = MakePath(scratch.Path(), "usr/bin/");
    const std::string data = MakePath(scratch.Path(), "usr/share/nibblox/");
    std::ofstream(data + "Nibblox.hlp") << "# Help\n";

    EXPECT_EQ(nbx::DataFilePath(bin, "Nibblox.hlp"), data + "Nibblox.hlp");
    EXPECT_EQ(nbx::DataFilePath(MakePath(scratch.Path(), "usr/games/"), "Nibblox.hlp"),
              data + "Nibblox.hlp");
    // Missing everywhere: beside the program, where the viewer reports it missing.
    EXPECT_EQ(nbx::DataFilePath(bin, "Other.hlp"), bin + "Other.hlp");
    std::ofstream(bin + "Nibblox.hlp") << "# Help of a portable copy\n";
    EXPECT_EQ(nbx::DataFilePath(bin, "Nibblox.hlp"), bin + "Nibblox.hlp");
}

// The player's folder follows XDG_DATA_HOME, and the configuration XDG_CONFIG_HOME. A relative
// one is ignored, as the XDG rules say; a data folder that cannot hold files falls back to the
// usual one in the home, and a missing HOME to the account's home.
TEST(DataFolders, ThePlayersFoldersFollowTheXdgRulesWithAFallback) {
    PrivateFolder scratch;
    const std::string root = scratch.Path().string();
    WriteBytes(scratch.Path() / "afile", "");
    const std::string home = MakePath(scratch.Path(), "home/");
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const std::string accountHome = account->pw_dir;
    struct Case {
        std::string dataHome, configHome, home, data, config;
    };
    const std::string usualConfig = home + ".config/nibblox/nibblox.conf";
    const Case cases[] = {
        {root + "/data", root + "/config", home, root + "/data/nibblox/",
         root + "/config/nibblox/nibblox.conf"},
        {"", "", home, home + ".local/share/nibblox/", usualConfig},
        {"relative/data", "relative/config", home, home + ".local/share/nibblox/", usualConfig},
        // A file named, or a folder below a file: the usual folders, which can hold files.
        {root + "/afile/data", root + "/afile", home, home + ".local/share/nibblox/", usualConfig},
        {root + "/afile", root + "/afile/config", home, home + ".local/share/nibblox/",
         usualConfig},
        // Nowhere better: the folder asked for, whose failure is then reported.
        {root + "/afile/data", root + "/afile/config", root + "/afile",
         root + "/afile/data/nibblox/", root + "/afile/config/nibblox/nibblox.conf"},
        {"", "", "", accountHome + "/.local/share/nibblox/",
         accountHome + "/.config/nibblox/nibblox.conf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome + " and " + c.configHome + " with HOME " + c.home);
        const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedEnvironment homeFolder("HOME", c.home);
        EXPECT_EQ(nbx::PlayerDataFolder(), c.data);
        EXPECT_EQ(nbx::ConfigFilePath(), c.config);
    }
}

// Root run with a player's HOME before the player ever ran the game: the folders made in the
// player's home are the player's, so the player's later saves can write there.
TEST(MakeFolder, AsRootFoldersMadeInAnotherUsersFolderAreThatUsers) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    const PrivateFolder folder;
    const std::filesystem::path home = folder.Path() / "home";
    std::filesystem::create_directory(home);
    ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
    nbx::MakeFolder((home / ".local/share/nibblox/").string());
    for (const char* made : {".local", ".local/share", ".local/share/nibblox"}) {
        struct stat status = {};
        ASSERT_EQ(stat((home / made).c_str(), &status), 0) << made;
        EXPECT_EQ(status.st_uid, kNobody) << made;
    }
    // Root's own folders stay root's.
    nbx::MakeFolder((folder.Path() / "root/owned/").string());
    struct stat status = {};
    ASSERT_EQ(stat((folder.Path() / "root/owned").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
}

}  // namespace
