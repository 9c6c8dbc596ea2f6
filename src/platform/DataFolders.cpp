// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "FileAccess.h"

namespace nbx {

namespace {

// Works out where the program's data and the player's files live, tests what can be done with a
// path, and creates missing folders. Lookups run from the specific to the general: beside the
// program before the installed data, an XDG variable before the home folder, HOME before the
// account entry. PlayerFolder joins these with CanHoldFiles to pick a folder, which MakeFolder can
// then create level by level.
QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

// Callers append a file name directly, so the slash has to be there; "/" stays as it is.
std::string WithSlash(const QString& folder) {
    std::string text = folder.toStdString();
    if (!text.empty() && text.back() != '/')
        text += '/';
    return text;
}

}  // namespace

std::optional<std::string> InstalledDataFolder(const std::string& exeFolder) {
    // NIBBLOX_DATA_FROM_BIN is the data folder relative to the binary folder, as installed
    // ("../share/nibblox" for the usual layout); NIBBLOX_DATA_FROM_GAMES the same from games/,
    // where an install under /usr puts the program.
    const QDir folder(ToQ(exeFolder));
    QString fromFolder;
    if (folder.dirName() == QStringLiteral(NIBBLOX_BIN_NAME))
        fromFolder = QStringLiteral(NIBBLOX_DATA_FROM_BIN);
    else if (folder.dirName() == QStringLiteral("games"))
        fromFolder = QStringLiteral(NIBBLOX_DATA_FROM_GAMES);
    else
        return std::nullopt;
    // The relative folder is resolved against the program's folder: "../share/nibblox" from
    // "/usr/bin" becomes "/usr/share/nibblox/".
    const QFileInfo data(folder.absoluteFilePath(fromFolder));
    if (!data.isDir())
        return std::nullopt;
    return WithSlash(QDir::cleanPath(data.absoluteFilePath()));
}

// `exeFolder` must end in "/", as the name is simply appended. When the file is in neither place
// the path beside the program is returned, so the result alone does not prove that the file
// exists.
std::string DataFilePath(const std::string& exeFolder, const std::string& fileName) {
    const std::string beside = exeFolder + fileName;
    if (PathExists(beside))
        return beside;
    if (const std::optional<std::string> data = InstalledDataFolder(exeFolder)) {
        if (PathExists(*data + fileName))
            return *data + fileName;
    }
    return beside;
}

std::string HomeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home).toStdString();
    // Reached when HOME is unset, empty or relative. The entry is that of the real user ID, and
    // "/" is the last resort.
    const passwd* account = getpwuid(getuid());
    if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/')
        return QDir::cleanPath(QString::fromLocal8Bit(account->pw_dir)).toStdString();
    return "/";
}

std::string XdgFolder(const char* variable, const char* belowHome) {
    const QString set = qEnvironmentVariable(variable);
    // An unset or relative variable is ignored in favour of the default below the home folder.
    if (QDir::isAbsolutePath(set))
        return QDir::cleanPath(set).toStdString();
    return QDir::cleanPath(ToQ(HomeFolder() + "/" + belowHome)).toStdString();
}

bool CanHoldFiles(const std::string& folder) {
    QString path = QDir::cleanPath(QDir().absoluteFilePath(ToQ(folder)));
    // Climbs to the nearest existing ancestor, because that is where the first missing folder
    // would be made: if just "/home/a" exists, "/home/a/.local/share" is judged by "/home/a". A
    // plain file in the way gives false.
    for (;;) {
        const QFileInfo info(path);
        // Making an entry in a folder takes both write and search permission.
        if (info.exists())
            return info.isDir() && access(path.toLocal8Bit().constData(), W_OK | X_OK) == 0;
        const QString parent = info.path();
        // The root is its own parent, which ends the climb.
        if (parent == path)
            return false;
        path = parent;
    }
}

std::string PlayerFolder(const char* variable, const char* belowHome) {
    const std::string name = std::string("/") + kApplicationName;
    const std::string chosen = XdgFolder(variable, belowHome) + name;
    const std::string usual =
        QDir::cleanPath(ToQ(HomeFolder() + "/" + belowHome)).toStdString() + name;
    // The usual folder is taken just when the chosen one cannot hold files and the usual one can.
    // If neither can, the chosen one stays, so that a later error names the folder that was set.
    return WithSlash(ToQ(CanHoldFiles(chosen) || !CanHoldFiles(usual) ? chosen : usual));
}

std::string PlayerDataFolder() {
    return PlayerFolder("XDG_DATA_HOME", ".local/share");
}

bool PathExists(const std::string& path) {
    return QFileInfo::exists(ToQ(path));
}

bool IsWritablePath(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

bool IsReadableFile(const std::string& path) {
    const QFileInfo info(ToQ(path));
    return info.isFile() && access(path.c_str(), R_OK) == 0;
}

bool IsSharedFolder(const std::string& folder) {
    struct stat info = {};
    // World-writable with the sticky bit, as "/tmp" usually is (mode 1777).
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) != 0;
}

void MakeFolder(const std::string& folder) {
    // Each missing folder from the top down. Run as root (sudo keeping HOME) in a folder of
    // another user, each new folder is given to the owner of the folder it is made in, so that
    // the player's own later runs can write there; a link planted on the way is not followed.
    if (const std::string refused = RefusedAsRoot(folder); !refused.empty())
        throw std::runtime_error("Cannot create folder \"" + folder + "\". " + refused);
    const std::string absolute =
        QDir::cleanPath(QDir().absoluteFilePath(ToQ(folder))).toStdString();
    std::string path;
    // Starts past the leading "/". For "/home/a" the passes make "/home" in "/", then "/home/a" in
    // "/home"; the last find returns npos, which min turns into the full length.
    std::size_t start = 1;
    while (start <= absolute.size()) {
        const std::size_t cut = std::min(absolute.find('/', start), absolute.size());
        const std::string parent = path.empty() ? "/" : path;
        path = absolute.substr(0, cut);
        start = cut + 1;
        if (mkdir(path.c_str(), 0777) != 0) {
            // EEXIST also covers a file or a link of that name, hence the folder test after the
            // loop.
            if (errno == EEXIST)
                continue;
            throw std::runtime_error("Cannot create folder \"" + folder + "\". " +
                                     std::strerror(errno));
        }
        const int made = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Ownership is passed through the open descriptor, so it applies to the folder that was
        // opened even if the name is changed meanwhile.
        const bool given = made >= 0 && GiveToFolderOwner(made, parent);
        // Saved now because close and rmdir may overwrite errno before the message is built.
        const int error = errno;
        if (made >= 0)
            close(made);
        if (!given) {
            // Left in place, the folder would pass as an existing one on the next call, still with
            // the wrong owner. Levels made earlier in the loop remain.
            rmdir(path.c_str());
            throw std::runtime_error("Cannot create folder \"" + folder +
                                     "\". It cannot be given to the owner of its parent folder: " +
                                     std::strerror(error));
        }
    }
    if (!QFileInfo(ToQ(folder)).isDir())
        throw std::runtime_error("Cannot create folder \"" + folder + "\".");
}

}  // namespace nbx
