// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace nbx {

// How reading a file went: only "no such file" counts as Missing; every other failure, and a file
// that is no regular file or is too large, is Unreadable.
enum class ReadStatus { Read, Missing, Unreadable };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;   // the file's bytes, when Read
    std::string reason;  // why it could not be read, when Unreadable
};

// Reads the regular file at `path` when it holds at most `maxBytes` bytes. The file is opened
// without blocking, so a FIFO or a device in its place is reported, not waited on. Throws nothing
// but std::bad_alloc.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at `path` by `bytes` in one step: the bytes go to a temporary file beside the
// file, which is flushed to disk and then renamed over it. The new file keeps the former file's
// permission bits and, when running as root, its owner and group; a new file made by root in a
// folder of another user belongs to that user. A symbolic link is written
// through (its target is replaced) only when the link and its target, or the target's folder when
// the target does not exist, belong to the user running the program. A former file that this user
// may not write is not replaced. Throws std::runtime_error naming `path` and the reason when any
// step fails; the former file is then left as it was and no temporary file remains.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// True when no file can be made beside `path` (its folder is not writable) while `path` itself is
// a regular file, not a link, that may be written: a shared file in a folder of its own, which
// can only be rewritten in place.
bool OnlyWritableInPlace(const std::string& path);

// Rewrites the regular file at `path` in place: the bytes from its start, the file cut to their
// length, flushed to disk and read back. Room for the bytes is made before the first is written,
// so a full disk or a file-size limit leaves the former file as it was; a write that fails
// later puts the former bytes back. Not one step like WriteFileAtomically: a crash during the
// write can leave part of it, so it is only for files that cannot be replaced; hold a lock.
// Throws std::runtime_error naming `path` and the reason when any step fails.
void RewriteFileInPlace(const std::string& path, std::string_view bytes);

// Renames whatever is at `path` (a file, a folder, a link itself) to `path` followed by `suffix`,
// or by `suffix`, "-2", "-3" and so on when that name is taken, and returns the new path. Throws
// std::system_error with the system's error code when it cannot be renamed.
std::string MoveAside(const std::string& path, const std::string& suffix);

// Renames whatever is at `path` to `target` unless `target` is taken: true when it was renamed,
// false when something is at `target` (nothing changes then). Throws std::system_error with the
// system's error code when it cannot be renamed for another reason.
bool RenameUnlessTaken(const std::string& path, const std::string& target);

// Removes the temporary files that WriteFileAtomically leaves for `path` when the program is
// killed between writing and renaming: files of this user in the folder of `path`, named as those
// temporary files are, last changed more than `minAge` ago. Failures are ignored.
void RemoveStaleTemporaryFiles(const std::string& path, std::chrono::seconds minAge);

// "YYYYMMDD-HHMMSS" in local time, for names of files kept aside.
std::string FileTimeStamp(long long calendarSeconds);

}  // namespace nbx
