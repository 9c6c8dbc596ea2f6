#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace nbx {

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds patience) {
    // Read-only is enough for flock; O_NOFOLLOW keeps a planted link from creating files
    // elsewhere.
    fd_ = open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!(held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0)) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        close(fd_);  // also lets go of the lock
}

}  // namespace nbx
