#include "DataFolders.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace nbx {

namespace {

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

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
    const QFileInfo data(folder.absoluteFilePath(fromFolder));
    if (!data.isDir())
        return std::nullopt;
    return WithSlash(QDir::cleanPath(data.absoluteFilePath()));
}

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

std::string PlayerDataFolder() {
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/") + QString::fromLatin1(kApplicationName));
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

void MakeFolder(const std::string& folder) {
    if (!QDir().mkpath(ToQ(folder)))
        throw std::runtime_error("Cannot create folder \"" + folder + "\".");
}

}  // namespace nbx
