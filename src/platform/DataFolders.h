// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Where the program finds its data files and keeps the player's: the executable's own folder, the
// data folder of an installed copy (<prefix>/share/nibblox beside <prefix>/bin or, as Debian
// places games, <prefix>/games), and the player's data folder. Folders are returned with a
// trailing "/".

namespace nbx {

// The program's name on the system: its command, its data folders, Qt's application name.
inline constexpr const char* kApplicationName = "nibblox";

// The data folder of an installed program whose executable lies in `exeFolder`: when that folder
// is a "bin" or "games" folder and the prefix's data folder for the game exists beside it. Empty
// otherwise (a build tree, an unpacked or portable copy).
std::optional<std::string> InstalledDataFolder(const std::string& exeFolder);

// Where a data file shipped with the program (the help file) is read from: beside the executable
// when it is there (the build tree copies it there), else in the installed data folder when that
// holds it, else beside the executable, where a viewer then reports it missing.
std::string DataFilePath(const std::string& exeFolder, const std::string& fileName);

// The player's own data folder for the game: kApplicationName in the user's data folder
// (XDG_DATA_HOME, normally ~/.local/share), which is Qt's AppDataLocation for this application. It
// does not depend on whether Qt's application name is set yet, and it may not exist yet.
std::string PlayerDataFolder();

// Facts of the file system the places above depend on.
bool PathExists(const std::string& path);
bool IsWritablePath(const std::string& path);
bool IsReadableFile(const std::string& path);

// Creates `folder` and its missing parents. Throws std::runtime_error naming it on failure.
void MakeFolder(const std::string& folder);

}  // namespace nbx
