// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace nbx {

// How long a lock waits for the flock of earlier versions once it holds the write lock.
inline constexpr std::chrono::milliseconds kOlderCopiesPatience{300};

// An advisory lock on a lock file, held from construction to destruction, so that two copies of
// the program take turns. It is a write lock on the open file description (fcntl F_OFD_SETLK),
// which only who may write the lock file can hold, then, briefly tried, a flock, which earlier
// versions take. Where the lock file can only be read, the flock alone is taken. The lock file
// is created when missing (as root in another user's folder, that user's) and left in place:
// removing it while another copy waits on it would let a third one lock a new file.
class FileLock {
  public:
    // Waits up to `patience` for the lock. Opened() is false when no lock file can be opened
    // or created (a read-only folder, a planted link); Held() is false then, and when another
    // process kept the lock all along.
    FileLock(const std::string& lockPath, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Opened() const { return opened_; }
    bool Held() const { return held_; }

  private:
    int fd_ = -1;
    bool opened_ = false;
    bool held_ = false;
};

}  // namespace nbx
