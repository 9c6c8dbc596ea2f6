// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreFilePlace.h"

#include "ScoreFile.h"
#include "platform/Application.h"
#include "platform/DataFolders.h"

std::string ScoreFilePlace::Folder() const {
    return nbx::ExtractFilePath(writePath);
}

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
    s.besideReadable = nbx::IsReadableFile(beside);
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
