// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace nbx {

namespace {

// Temporary files are named after the file they replace: "Nibblox.ini.tmp-" and six letters or
// digits. The pattern is our own, so that the clean-up at start never meets a player's file.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryRandomChars = 6;
constexpr std::string_view kTemporaryAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Links followed at most, as the system itself does.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void Fail(const char* what, const std::string& path, const std::string& reason) {
    throw std::runtime_error(std::string(what) + " \"" + path + "\". " + reason);
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

std::string NameOf(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports the result.
    int Close() { return ::close(std::exchange(fd_, -1)); }

  private:
    int fd_;
};

// The file that a write to `path` replaces, once symbolic links are followed, and its status
// when it exists.
struct WriteTarget {
    std::string path;
    bool exists = false;
    struct stat status = {};
};

WriteTarget ResolveWriteTarget(const std::string& path) {
    const uid_t user = geteuid();
    WriteTarget target{path};
    for (int hop = 0;; ++hop) {
        if (lstat(target.path.c_str(), &target.status) != 0) {
            if (errno != ENOENT)
                Fail("Cannot create file", path, ErrnoText(errno));
            if (hop > 0) {
                // A dangling link creates its target, but only in a folder of this user.
                struct stat folder = {};
                const std::string folderPath = FolderOf(target.path);
                if (stat(folderPath.c_str(), &folder) != 0)
                    Fail("Cannot create file", path,
                         "The symbolic link points into a missing folder \"" + folderPath + "\"");
                if (folder.st_uid != user)
                    Fail("Cannot create file", path,
                         "The symbolic link points into a folder of another user \"" + folderPath +
                             "\"");
            }
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            if (hop > 0 && target.status.st_uid != user)
                Fail("Cannot create file", path,
                     "The symbolic link points to a file of another user \"" + target.path + "\"");
            target.exists = true;
            return target;
        }
        if (target.status.st_uid != user)
            Fail("Cannot create file", path,
                 "It is a symbolic link of another user \"" + target.path + "\"");
        if (hop == kMaxLinkHops)
            Fail("Cannot create file", path, ErrnoText(ELOOP));
        std::string destination(static_cast<std::size_t>(target.status.st_size) + 1, '\0');
        const ssize_t length =
            readlink(target.path.c_str(), destination.data(), destination.size());
        if (length < 0 || static_cast<std::size_t>(length) >= destination.size())
            Fail("Cannot create file", path, ErrnoText(length < 0 ? errno : EIO));
        destination.resize(static_cast<std::size_t>(length));
        target.path =
            destination.starts_with('/') ? destination : FolderPart(target.path) + destination;
    }
}

std::string RandomChars(std::size_t count) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTemporaryAlphabet.size() - 1);
    std::string chars;
    for (std::size_t i = 0; i < count; ++i) chars += kTemporaryAlphabet[pick(generator)];
    return chars;
}

// Creates a new temporary file beside `target`, readable and writable by this user alone when it
// replaces a file (the former file's mode follows), with the usual mode for a new file otherwise.
int CreateTemporaryFile(const std::string& target, bool replacing, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + std::string(kTemporaryInfix) + RandomChars(kTemporaryRandomChars);
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                            replacing ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the new file the former file's mode, and as root its owner and group, so that a run as
// root leaves a player's file the player's.
bool KeepOwnershipAndMode(int fd, const struct stat& former) {
    if (geteuid() == 0 && fchown(fd, former.st_uid, former.st_gid) != 0) {
        // A file system without owners (FAT) gives every file the same one: nothing to keep.
        struct stat now = {};
        if (fstat(fd, &now) != 0 || now.st_uid != former.st_uid || now.st_gid != former.st_gid)
            return false;
    }
    return fchmod(fd, former.st_mode & 07777) == 0;
}

void SyncFolder(const std::string& folder) {
    const Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        fsync(fd.Get());
}

bool IsTemporaryNameFor(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName))
        return false;
    name.remove_prefix(fileName.size());
    if (!name.starts_with(kTemporaryInfix))
        return false;
    name.remove_prefix(kTemporaryInfix.size());
    return name.size() == kTemporaryRandomChars &&
           name.find_first_not_of(kTemporaryAlphabet) == std::string_view::npos;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string FolderPart(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string FolderOf(const std::string& path) {
    const std::string folder = FolderPart(path);
    return folder.empty() ? std::string(".") : folder;
}

bool GiveToFolderOwner(int fd, const std::string& folder) {
    struct stat status = {};
    if (geteuid() != 0 || stat(folder.c_str(), &status) != 0 || status.st_uid == 0)
        return true;
    return fchown(fd, status.st_uid, status.st_gid) == 0;
}

std::string RefusedAsRoot(const std::string& path) {
    if (geteuid() != 0 || path.empty())
        return {};
    std::string absolute = path;
    if (!path.starts_with('/')) {
        char here[4096];
        if (getcwd(here, sizeof here) == nullptr)
            return "The current folder cannot be found";
        absolute = std::string(here) + "/" + path;
    }
    // Each step of the way as the system takes it: a link met is looked at in the folder that
    // holds it, then followed by the system for the steps after it.
    std::string walked;
    std::size_t start = 1;
    while (start <= absolute.size()) {
        const std::size_t cut = std::min(absolute.find('/', start), absolute.size());
        const std::string name = absolute.substr(start, cut - start);
        start = cut + 1;
        if (name.empty() || name == ".")
            continue;
        const std::string parent = walked.empty() ? std::string("/") : walked;
        walked += "/" + name;
        struct stat link = {};
        if (lstat(walked.c_str(), &link) != 0)
            return {};  // what is missing is made later, under these same rules
        if (!S_ISLNK(link.st_mode))
            continue;
        struct stat folder = {};
        if (stat(parent.c_str(), &folder) != 0)
            return "\"" + parent + "\" cannot be looked at: " + ErrnoText(errno);
        const bool othersMayWrite = folder.st_uid != 0 || (folder.st_mode & S_IWOTH) != 0 ||
                                    ((folder.st_mode & S_IWGRP) != 0 && folder.st_gid != 0);
        if (link.st_uid != 0 || othersMayWrite)
            return "\"" + walked +
                   "\" is a symbolic link of another user or in a folder another user may write, "
                   "so it is not followed";
    }
    return {};
}

std::string PrepareFileForRoot(const std::string& path,
                               std::initializer_list<const char*> companions) {
    struct stat folder = {};
    if (geteuid() != 0 || stat(FolderOf(path).c_str(), &folder) != 0 || folder.st_uid == 0)
        return {};
    if (std::string refused = RefusedAsRoot(path); !refused.empty())
        return refused;
    std::vector<std::string> files{path};
    for (const char* suffix : companions) files.push_back(path + suffix);
    for (const std::string& file : files) {
        struct stat status = {};
        if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return "\"" + file + "\" is no regular file, so it was not opened";
    }
    Descriptor fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
        return errno == EEXIST ? std::string() : ErrnoText(errno);
    if (!GiveToFolderOwner(fd.Get(), FolderOf(path))) {
        fd.Close();
        unlink(path.c_str());
        return "It cannot be given to the folder's owner";
    }
    return {};
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    if (std::string refused = RefusedAsRoot(path); !refused.empty()) {
        result.status = ReadStatus::Unreadable;
        result.reason = std::move(refused);
        return result;
    }
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        result.reason = ErrnoText(errno);
        return result;
    }
    result.status = ReadStatus::Unreadable;
    struct stat status = {};
    if (fstat(fd.Get(), &status) != 0) {
        result.reason = ErrnoText(errno);
        return result;
    }
    if (S_ISDIR(status.st_mode)) {
        result.reason = ErrnoText(EISDIR);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.reason = "It is not a regular file";
        return result;
    }
    const std::string tooLarge = "It is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result.reason = tooLarge;
        return result;
    }
    // The size may change while the file is read: the limit holds for what is read.
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.reason = ErrnoText(errno);
            return result;
        }
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.reason = tooLarge;
            return result;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    result.status = ReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (const std::string refused = RefusedAsRoot(path); !refused.empty())
        Fail("Cannot create file", path, refused);
    const WriteTarget target = ResolveWriteTarget(path);
    if (const std::string refused = RefusedAsRoot(target.path); !refused.empty())
        Fail("Cannot create file", path, refused);
    if (target.exists && faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
        Fail("Cannot create file", path,
             errno == EACCES ? std::string("The file is not writable") : ErrnoText(errno));

    std::string tempPath;
    Descriptor fd(CreateTemporaryFile(target.path, target.exists, tempPath));
    if (fd.Get() < 0)
        Fail("Cannot create file", path, ErrnoText(errno));
    auto failAfterCreating = [&](const char* what, int error) {
        fd.Close();
        unlink(tempPath.c_str());
        Fail(what, path, ErrnoText(error));
    };
    if (!WriteAll(fd.Get(), bytes))
        failAfterCreating("Cannot write file", errno);
    if (target.exists ? !KeepOwnershipAndMode(fd.Get(), target.status)
                      : !GiveToFolderOwner(fd.Get(), FolderOf(target.path)))
        failAfterCreating("Cannot write file", errno);
    if (fsync(fd.Get()) != 0)
        failAfterCreating("Cannot write file", errno);
    if (fd.Close() != 0) {
        const int error = errno;
        unlink(tempPath.c_str());
        Fail("Cannot write file", path, ErrnoText(error));
    }
    if (rename(tempPath.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        unlink(tempPath.c_str());
        Fail("Cannot write file", path, ErrnoText(error));
    }
    SyncFolder(FolderOf(target.path));
}

bool OnlyWritableInPlace(const std::string& path) {
    struct stat status = {};
    return faccessat(AT_FDCWD, FolderOf(path).c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES &&
           lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

namespace {

// What the file at `fd` holds from its start, up to `limit` bytes; false when it cannot be read.
bool ReadFromStart(int fd, std::size_t limit, std::string& bytes) {
    bytes.assign(limit, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n =
            pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// Writes `bytes` at the start of the file at `fd` and cuts the file to their length.
bool WriteFromStart(int fd, std::string_view bytes) {
    return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
           ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
}

}  // namespace

void RewriteFileInPlace(const std::string& path, std::string_view bytes) {
    if (const std::string refused = RefusedAsRoot(path); !refused.empty())
        Fail("Cannot write file", path, refused);
    Descriptor fd(open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        Fail("Cannot write file", path, ErrnoText(errno));
    struct stat status = {};
    if (fstat(fd.Get(), &status) != 0)
        Fail("Cannot write file", path, ErrnoText(errno));
    if (!S_ISREG(status.st_mode))
        Fail("Cannot write file", path, "It is not a regular file");
    // What the file holds now, to put back if the new bytes cannot all be written.
    std::string former;
    if (!ReadFromStart(fd.Get(), static_cast<std::size_t>(status.st_size), former))
        Fail("Cannot write file", path, ErrnoText(errno));
    // Room first: the file is made long enough for the new bytes before any of them is written,
    // so that a full disk or a file-size limit stops the save with the former file untouched.
    if (bytes.size() > former.size()) {
        const int error = posix_fallocate(fd.Get(), 0, static_cast<off_t>(bytes.size()));
        if (error != 0) {
            // A failed allocation may have grown the file: it goes back to its former length.
            [[maybe_unused]] const int cut = ftruncate(fd.Get(), static_cast<off_t>(former.size()));
            Fail("Cannot write file", path, ErrnoText(error));
        }
    }
    if (!WriteFromStart(fd.Get(), bytes)) {
        const int error = errno;
        // Whatever went wrong within the room made, the former bytes go back.
        const bool restored = WriteFromStart(fd.Get(), former);
        Fail("Cannot write file", path,
             ErrnoText(error) + (restored ? "" : ". Its former content could not be put back"));
    }
    // Read back: what the file holds now is what was meant.
    std::string back;
    if (!ReadFromStart(fd.Get(), bytes.size() + 1, back))
        Fail("Cannot write file", path, ErrnoText(errno));
    if (back != bytes)
        Fail("Cannot write file", path, "It does not hold what was written");
    if (fd.Close() != 0)
        Fail("Cannot write file", path, ErrnoText(errno));
}

namespace {

// Renames `path` to `target` unless `target` is taken: 0 when renamed, EEXIST when taken, the
// error number otherwise.
int RenameWithoutReplacing(const std::string& path, const std::string& target) {
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without RENAME_NOREPLACE: look first, then rename.
    struct stat taken = {};
    if (lstat(target.c_str(), &taken) == 0)
        return EEXIST;
    return rename(path.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string MoveAside(const std::string& path, const std::string& suffix) {
    if (const std::string refused = RefusedAsRoot(path); !refused.empty())
        throw std::system_error(EPERM, std::generic_category(), refused);
    int error = EEXIST;
    for (int n = 1; n <= 100; ++n) {
        const std::string aside = path + suffix + (n == 1 ? "" : "-" + std::to_string(n));
        // Never over another file: a name that is taken is skipped.
        error = RenameWithoutReplacing(path, aside);
        if (error == 0)
            return aside;
        if (error != EEXIST)
            break;
    }
    throw std::system_error(error, std::generic_category(), "Cannot move aside \"" + path + "\"");
}

bool RenameUnlessTaken(const std::string& path, const std::string& target) {
    if (const std::string refused = RefusedAsRoot(target); !refused.empty())
        throw std::system_error(EPERM, std::generic_category(), refused);
    const int error = RenameWithoutReplacing(path, target);
    if (error != 0 && error != EEXIST)
        throw std::system_error(error, std::generic_category(),
                                "Cannot rename \"" + path + "\" to \"" + target + "\"");
    return error == 0;
}

void RemoveStaleTemporaryFiles(const std::string& path, std::chrono::seconds minAge) {
    const std::string folder = FolderOf(path);
    const std::string fileName = NameOf(path);
    if (!RefusedAsRoot(folder).empty())
        return;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const uid_t user = geteuid();
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTemporaryNameFor(entry->d_name, fileName))
            continue;
        struct stat status = {};
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode) && status.st_uid == user &&
            now - status.st_mtime > minAge.count())
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

std::string FileTimeStamp(long long calendarSeconds) {
    const auto seconds = static_cast<std::time_t>(calendarSeconds);
    std::tm local = {};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace nbx
