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

// The user's home folder: HOME when it holds an absolute path, else the account's home.
std::string HomeFolder();
// A folder of the user's base folders: the environment `variable` (XDG_DATA_HOME,
// XDG_CONFIG_HOME) when it holds an absolute path, as the XDG rules ask (a relative one is
// ignored), else `belowHome` (".local/share", ".config") in the home folder.
std::string XdgFolder(const char* variable, const char* belowHome);
// Whether files can be kept in `folder`: it is a folder this process may write, or the nearest
// existing folder above it is, so that it can be made.
bool CanHoldFiles(const std::string& folder);

// The player's own folder for the game: kApplicationName in the user's base folder named by
// `variable`, else `belowHome` in the home folder (XdgFolder). When the variable names a place
// that cannot hold files (below a file, in a folder the player may not write), the usual one in
// the home folder is taken instead, so that what the player keeps still has a home. It may not
// exist yet.
std::string PlayerFolder(const char* variable, const char* belowHome);
// PlayerFolder for data (XDG_DATA_HOME, normally ~/.local/share/nibblox/).
std::string PlayerDataFolder();

// Facts of the file system the places above depend on.
bool PathExists(const std::string& path);
bool IsWritablePath(const std::string& path);
bool IsReadableFile(const std::string& path);
// Whether `folder` is one that every user may write to, with the sticky bit (/tmp, /var/tmp).
bool IsSharedFolder(const std::string& folder);

// Creates `folder` and its missing parents; as root, folders made in a folder of another user
// are that user's, and a path with a link another user may have planted is refused
// (RefusedAsRoot). Throws std::runtime_error naming it on failure.
void MakeFolder(const std::string& folder);

}  // namespace nbx
