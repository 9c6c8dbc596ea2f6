// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreFilePlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include "ScoreFile.h"
#include "platform/Application.h"
#include "platform/DataFolders.h"

std::string ScoreFilePlace::Folder() const {
    return nbx::ExtractFilePath(writePath);
}

namespace {

// True when `path` was left by another user in a folder every user may write (/tmp): its
// entries and high score are not the player's, and must not become the player's ranking. Root's
// files count as the player's own; so does any file while the folder is the player's alone.
bool LeftByAnotherUser(const std::string& folder, const std::string& path) {
    struct stat folderStatus = {};
    struct stat fileStatus = {};
    if (stat(folder.c_str(), &folderStatus) != 0 || (folderStatus.st_mode & S_IWOTH) == 0)
        return false;
    // The entry itself, so that a link another user planted counts as theirs.
    return lstat(path.c_str(), &fileStatus) != 0 ||
           (fileStatus.st_uid != geteuid() && fileStatus.st_uid != 0);
}

}  // namespace

ScoreFilePlace ChooseScoreFilePlace(const ScoreFileSituation& s) {
    const std::string beside = s.exeFolder + kScoreFileName;
    const std::string player = s.playerFolder + kScoreFileName;
    if (s.besideWritable || (!s.installed && s.exeFolderWritable))
        return {beside, beside};
    if (s.playerFileExists)
        return {player, player};
    if (s.besideReadable)
        return {beside, player};
    if (s.installed && !s.formerInstallFile.empty())
        return {s.formerInstallFile, player};
    return {player, player};
}

ScoreFileSituation FindScoreFileSituation(const std::string& exeName,
                                          const std::string& playerFolder) {
    ScoreFileSituation s;
    s.exeFolder = nbx::ExtractFilePath(exeName);
    s.playerFolder = playerFolder;
    s.installed = nbx::InstalledDataFolder(s.exeFolder).has_value();
    // A folder that every user may write to (/tmp) is no place for the player's files: another
    // user could hold their lock or read the statistics kept beside them.
    const bool shared = nbx::IsSharedFolder(s.exeFolder);
    s.exeFolderWritable = !shared && nbx::IsWritablePath(s.exeFolder);
    const std::string beside = s.exeFolder + kScoreFileName;
    s.besideReadable = nbx::IsReadableFile(beside) && !LeftByAnotherUser(s.exeFolder, beside);
    s.besideWritable = !shared && s.besideReadable && nbx::IsWritablePath(beside);
    s.playerFileExists = nbx::PathExists(playerFolder + kScoreFileName);
    const std::string former = s.exeFolder + "../libexec/nibblox/" + kScoreFileName;
    if (s.installed && nbx::IsReadableFile(former))
        s.formerInstallFile = former;
    return s;
}

ScoreFilePlace ScoreFilePlaceFor(const std::string& exeName) {
    return ChooseScoreFilePlace(FindScoreFileSituation(exeName, nbx::PlayerDataFolder()));
}

std::string PlayersOwnFolder(const ScoreFilePlace& place, const std::string& playerFolder) {
    const std::string folder = place.Folder();
    if (folder == playerFolder)
        return playerFolder;
    struct stat status = {};
    const bool own = stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                     status.st_uid == geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    return own ? folder : playerFolder;
}

std::string PlayersOwnFolder(const ScoreFilePlace& place) {
    return PlayersOwnFolder(place, nbx::PlayerDataFolder());
}
