// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "FileAccess.h"

namespace nbx {

namespace {

constexpr std::chrono::milliseconds kPoll{20};

// Tries `attempt` until it succeeds, fails for another reason than a lock held elsewhere, or
// `giveUp` passes.
template <typename Attempt>
bool Retry(Attempt attempt, std::chrono::steady_clock::time_point giveUp) {
    for (;;) {
        if (attempt())
            return true;
        if ((errno != EWOULDBLOCK && errno != EAGAIN && errno != EACCES && errno != EINTR) ||
            std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
}

bool TakeWriteLock(int fd) {
    struct flock region = {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &region) == 0;
}

}  // namespace

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds patience) {
    if (!RefusedAsRoot(lockPath).empty())
        return;
    const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    fd_ = open(lockPath.c_str(), O_RDWR | flags | O_EXCL, 0644);
    // As root in a folder of another user, the lock file is that user's, so that the player's
    // own later runs can open it for writing.
    if (fd_ >= 0)
        GiveToFolderOwner(fd_, FolderOf(lockPath));
    else if (errno == EEXIST)
        fd_ = open(lockPath.c_str(), O_RDWR | flags, 0644);
    const bool writable = fd_ >= 0;
    if (!writable)
        fd_ = open(lockPath.c_str(), O_RDONLY | flags, 0644);
    if (fd_ < 0)
        return;
    opened_ = true;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    if (!writable) {
        // Only a lock for everyone who can read the file: as good as it gets here.
        held_ = Retry([this] { return flock(fd_, LOCK_EX | LOCK_NB) == 0; }, giveUp);
        return;
    }
    // A write lock on the file description: only someone who may write the lock file can hold
    // it, so a stranger who can merely read it cannot stop the saves.
    held_ = Retry([this] { return TakeWriteLock(fd_); }, giveUp);
    if (!held_)
        return;
    // The flock as well, for earlier versions of the game that take only that one. Anyone who
    // can read the file can hold it, so it is waited for only briefly.
    Retry([this] { return flock(fd_, LOCK_EX | LOCK_NB) == 0; },
          std::chrono::steady_clock::now() + kOlderCopiesPatience);
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        close(fd_);  // also lets go of the locks
}

}  // namespace nbx
