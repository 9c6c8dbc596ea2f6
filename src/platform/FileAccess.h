// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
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
// std::system_error with the system's error code when it cannot be renamed, and as root when a
// link on the way may have been planted (RefusedAsRoot); RenameUnlessTaken likewise.
std::string MoveAside(const std::string& path, const std::string& suffix);

// Renames whatever is at `path` to `target` unless `target` is taken: true when it was renamed,
// false when something is at `target` (nothing changes then). Throws std::system_error with the
// system's error code when it cannot be renamed for another reason.
bool RenameUnlessTaken(const std::string& path, const std::string& target);

// Removes the temporary files that WriteFileAtomically leaves for `path` when the program is
// killed between writing and renaming: files of this user in the folder of `path`, named as those
// temporary files are, last changed more than `minAge` ago. Failures are ignored, and as root
// nothing is removed through a link that may have been planted.
void RemoveStaleTemporaryFiles(const std::string& path, std::chrono::seconds minAge);

// The folder part of `path`: up to and including its last "/", empty when it has none.
std::string FolderPart(const std::string& path);
// The folder that holds `path`, to open or look at: FolderPart, or "." when that is empty.
std::string FolderOf(const std::string& path);

// Run as root, what is made in a folder of another user (the player's, by root keeping the
// player's HOME) is given to that user, so that the player's own later runs can replace it:
// `fd`, just made in `folder`, gets the folder's owner and group. True when that is done or
// nothing is to be done (not root, root's own folder).
bool GiveToFolderOwner(int fd, const std::string& folder);

// Run as root, why `path` must not be used, empty when it may: a symbolic link anywhere on the
// way to it (itself included) that sits in a folder another user may write, or that belongs to
// another user. Such a link may have been planted by a player to have root make or change a
// file elsewhere. Nothing is refused when not running as root.
std::string RefusedAsRoot(const std::string& path);

// Run as root in a folder of another user: refuses `path` as RefusedAsRoot does, or when it or
// a file beside it named `path` plus one of `companions` is no regular file; otherwise makes
// `path` when missing, given to the folder's owner, so that a library that opens it by name
// creates nothing of root's. Empty when all is well, else why not. Does nothing when not root.
std::string PrepareFileForRoot(const std::string& path,
                               std::initializer_list<const char*> companions);

// Writes all of `bytes` to `fd`, going on after an interrupted write: false when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// "YYYYMMDD-HHMMSS" in local time, for names of files kept aside.
std::string FileTimeStamp(long long calendarSeconds);

}  // namespace nbx
