// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the score file is read and written, decided once at start.
//
// A writable score file beside the executable (a portable copy, a build tree) is used in place.
// Otherwise a copy that runs from a folder it may write to, and is not installed, keeps its file
// beside it as well, unless every user may write there (/tmp). An installed program, or one whose
// folder the player cannot write, keeps the file in the player's data folder; until the player has
// one there, a readable file beside the executable, or else the one an earlier install kept in
// <prefix>/libexec/nibblox/, still gives the starting ranking.

struct ScoreFilePlace {
    std::string readPath;
    std::string writePath;
    // The folder that holds the written file, with a trailing "/". It may not exist until the
    // first save.
    std::string Folder() const;
    bool operator==(const ScoreFilePlace&) const = default;
};

// What the choice depends on.
struct ScoreFileSituation {
    std::string exeFolder;     // the executable's folder, with a trailing "/"
    std::string playerFolder;  // the player's data folder, with a trailing "/"
    bool installed = false;    // runs from <prefix>/bin or /games, its data in <prefix>/share
    bool exeFolderWritable = false;
    // A score file beside the executable that can be read, and that no other user left in a
    // folder every user may write.
    bool besideReadable = false;
    bool besideWritable = false;  // ... that can be written
    bool playerFileExists = false;
    // A readable score file that an earlier install kept beside its executable in
    // <prefix>/libexec/nibblox/; empty when there is none.
    std::string formerInstallFile;
};

ScoreFilePlace ChooseScoreFilePlace(const ScoreFileSituation& situation);

// The situation of the program whose executable is `exeName`, as the file system has it now.
ScoreFileSituation FindScoreFileSituation(const std::string& exeName,
                                          const std::string& playerFolder);

// The place for the running program: both steps above with the player's data folder.
ScoreFilePlace ScoreFilePlaceFor(const std::string& exeName);

// Where the files the program keeps for this player alone (the statistics) live, with a
// trailing "/": beside the score file when its folder is the player's own (the player owns it
// and nobody else may write there: a portable copy, the player's data folder), otherwise in
// `playerFolder`. A score file shared with other players (in a folder the player may not write,
// or a group's folder) never takes a player's statistics with it.
std::string PlayersOwnFolder(const ScoreFilePlace& place, const std::string& playerFolder);
// The same for the running program, with the player's data folder.
std::string PlayersOwnFolder(const ScoreFilePlace& place);
