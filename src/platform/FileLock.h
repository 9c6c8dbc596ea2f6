#pragma once

#include <chrono>
#include <string>

namespace nbx {

// An advisory lock (flock) on a lock file, held from construction to destruction, so that two
// copies of the program take turns. The lock file is created when missing and left in place:
// removing it while another copy waits on it would let a third one lock a new file.
class FileLock {
  public:
    // Waits up to `patience` for the lock. A lock that cannot be taken (a read-only folder, a
    // copy that never lets go) leaves Held() false; the caller goes on without it.
    FileLock(const std::string& lockPath, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace nbx
