// SPDX-License-Identifier: GPL-3.0-or-later
// Where the score file is read and written: the choice from the situation, and the situation as
// the file system has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/ScoreFilePlace.h"
#include "support/Files.h"
#include "testing/FormRig.h"

namespace {

const std::string kExe = "/opt/game/bin/";
const std::string kPlayer = "/home/ann/.local/share/nibblox/";
const std::string kBeside = kExe + "Nibblox.ini";
const std::string kPlayers = kPlayer + "Nibblox.ini";
const std::string kFormer = "/opt/game/libexec/nibblox/Nibblox.ini";

struct PlaceCase {
    const char* situation;
    bool installed, exeFolderWritable, besideReadable, besideWritable, playerFileExists;
    std::string read, write;
    std::string formerInstallFile = {};
};

TEST(ScoreFilePlace, ChosenFromTheSituation) {
    const PlaceCase cases[] = {
        // situation                                inst  dirW   besR   besW   player
        {"portable copy with a writable file", false, false, true, true, false, kBeside, kBeside},
        {"installed, with a writable file beside", true, true, true, true, true, kBeside, kBeside},
        {"installed, first run", true, false, false, false, false, kPlayers, kPlayers},
        {"installed, run by root", true, true, false, false, false, kPlayers, kPlayers},
        {"installed, the player has a file", true, false, false, false, true, kPlayers, kPlayers},
        {"installed, a read-only file beside", true, false, true, false, false, kBeside, kPlayers},
        {"installed, both files", true, false, true, false, true, kPlayers, kPlayers},
        {"build tree", false, true, false, false, false, kBeside, kBeside},
        {"build tree, a read-only file", false, true, true, false, false, kBeside, kBeside},
        {"unwritable copy, first run", false, false, false, false, false, kPlayers, kPlayers},
        {"unwritable copy with a file", false, false, true, false, false, kBeside, kPlayers},
        {"unwritable copy, both files", false, false, true, false, true, kPlayers, kPlayers},
        // An earlier install's file in <prefix>/libexec/nibblox starts the player's ranking.
        {"upgraded install", true, false, false, false, false, kFormer, kPlayers, kFormer},
        {"upgraded, the player has a file", true, false, false, false, true, kPlayers, kPlayers,
         kFormer},
        {"upgraded, a file beside", true, false, true, false, false, kBeside, kPlayers, kFormer},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.situation);
        const ScoreFilePlace place =
            ChooseScoreFilePlace({kExe, kPlayer, c.installed, c.exeFolderWritable, c.besideReadable,
                                  c.besideWritable, c.playerFileExists, c.formerInstallFile});
        EXPECT_EQ(place.readPath, c.read);
        EXPECT_EQ(place.writePath, c.write);
        EXPECT_EQ(place.Folder(), c.write == kBeside ? kExe : kPlayer);
    }
}

// The facts read from real folders. Permissions do not stop root, so an unwritable folder is
// left to the table above.
TEST(ScoreFilePlace, TheSituationComesFromTheFileSystem) {
    PrivateFolder scratch;
    const std::string player = MakePath(scratch.Path(), "home/nibblox/");
    const std::string prefixBin = MakePath(scratch.Path(), "usr/bin/");
    MakePath(scratch.Path(), "usr/share/nibblox/");
    const std::string buildTree = MakePath(scratch.Path(), "build/src/ui/");

    const ScoreFileSituation build = FindScoreFileSituation(buildTree + "Nibblox", player);
    EXPECT_FALSE(build.installed);
    EXPECT_TRUE(build.exeFolderWritable);
    EXPECT_FALSE(build.besideReadable);
    EXPECT_EQ(build.exeFolder, buildTree);

    const ScoreFileSituation installed = FindScoreFileSituation(prefixBin + "nibblox", player);
    EXPECT_TRUE(installed.installed);
    EXPECT_FALSE(installed.playerFileExists);
    // The Debian package's place for a game.
    const std::string prefixGames = MakePath(scratch.Path(), "usr/games/");
    EXPECT_TRUE(FindScoreFileSituation(prefixGames + "nibblox", player).installed);
    EXPECT_EQ(ScoreFilePlaceFor(prefixGames + "nibblox").readPath.rfind(prefixGames, 0),
              std::string::npos);

    EXPECT_EQ(installed.formerInstallFile, "");
    const std::string former = MakePath(scratch.Path(), "usr/libexec/nibblox/Nibblox.ini");
    std::ofstream(former) << "HighScore=3\r\n";
    EXPECT_EQ(FindScoreFileSituation(prefixBin + "nibblox", player).formerInstallFile,
              prefixBin + "../libexec/nibblox/Nibblox.ini");

    std::ofstream(prefixBin + "Nibblox.ini") << "HighScore=5\r\n";
    std::ofstream(player + "Nibblox.ini") << "HighScore=7\r\n";
    const ScoreFileSituation withFiles = FindScoreFileSituation(prefixBin + "nibblox", player);
    EXPECT_TRUE(withFiles.besideReadable);
    EXPECT_TRUE(withFiles.playerFileExists);

    // A folder every user may write to, such as /tmp: another user could hold the lock file or
    // read the statistics there, so a copy run from it keeps the player's files in the player's
    // folder, starting from the ranking beside it.
    const std::string shared = MakePath(scratch.Path(), "shared/");
    std::filesystem::permissions(shared,
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::ofstream(shared + "Nibblox.ini") << "HighScore=9\r\n";
    std::filesystem::permissions(shared + "Nibblox.ini", std::filesystem::perms::all);
    const ScoreFileSituation inShared = FindScoreFileSituation(shared + "Nibblox", player);
    EXPECT_FALSE(inShared.exeFolderWritable);
    EXPECT_FALSE(inShared.besideWritable);
    EXPECT_EQ(ChooseScoreFilePlace(inShared).writePath, player + "Nibblox.ini");
}

// The statistics stay beside the score file only in a folder that is the player's alone.
TEST(ScoreFilePlace, ThePlayersOwnFilesStayBesideTheScoreFileOnlyInAFolderOfThePlayersAlone) {
    namespace fs = std::filesystem;
    PrivateFolder scratch;
    const std::string player = MakePath(scratch.Path(), "home/nibblox/");
    struct Case {
        const char* name;
        fs::perms mode;
        bool beside;
    };
    const fs::perms mine = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    for (const Case& c : {Case{"the player's folder", mine, true},
                          Case{"a group's folder", mine | fs::perms::group_write, false},
                          Case{"a folder all may write", fs::perms::all, false}}) {
        SCOPED_TRACE(c.name);
        const std::string folder = MakePath(scratch.Path(), std::string(c.name) + "/");
        fs::permissions(folder, c.mode);
        const ScoreFilePlace beside{folder + "Nibblox.ini", folder + "Nibblox.ini"};
        EXPECT_EQ(PlayersOwnFolder(beside, player), c.beside ? folder : player);
    }
    const ScoreFilePlace inPlayers{player + "Nibblox.ini", player + "Nibblox.ini"};
    EXPECT_EQ(PlayersOwnFolder(inPlayers, player), player);
}

}  // namespace
