#include "FileAccess.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace nbx {

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, const std::string& reason) {
    throw std::runtime_error(std::string(what) + " \"" + path + "\". " + reason);
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        Fail("Cannot open file", path, file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail("Cannot read file", path, file.errorString().toStdString());
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, so that a failed write shows in write()'s result: a buffered QSaveFile leaves
    // the failure to the flush in commit(), which then renames a truncated file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("Cannot create file", path, file.errorString().toStdString());
    errno = 0;
    if (file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) {
        // A short write (a full disk, a size limit) sets no error on the file; errno tells why.
        const int writeErrno = errno;
        const std::string reason = file.error() != QFileDevice::NoError
                                       ? file.errorString().toStdString()
                                       : std::strerror(writeErrno != 0 ? writeErrno : EIO);
        file.cancelWriting();
        Fail("Cannot write file", path, reason);
    }
    if (!file.commit())
        Fail("Cannot write file", path, file.errorString().toStdString());
}

}  // namespace nbx
