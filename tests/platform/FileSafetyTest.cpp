// SPDX-License-Identifier: GPL-3.0-or-later
// Files as an unlucky or hostile player may leave them: only a regular file of bounded size is
// read, never waiting on it; a replacement keeps the former file's mode (and, as root, its owner)
// and follows only the user's own links; names taken are never overwritten when a file is moved
// aside; stale temporary files of ours go; and two processes take turns through the lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <system_error>

#include "platform/FileAccess.h"
#include "platform/FileLock.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "testing/FormRig.h"

namespace {

namespace fs = std::filesystem;
using nbx::ReadStatus;

// Sets the last change of a file `age` into the past.
void Age(const fs::path& path, std::chrono::seconds age) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// A private temporary folder per test.
class Files : public ::testing::Test {
  protected:
    std::string At(const char* name) const { return (dir_ / name).string(); }

    PrivateFolder folder_;
    const fs::path dir_ = folder_.Path();
};

struct ReadCase {
    const char* what;
    std::function<void(const fs::path&)> make;
    ReadStatus status;
    const char* bytes;
};

TEST_F(Files, ReadsOnlyARegularFileOfBoundedSizeWithoutWaiting) {
    constexpr std::size_t kLimit = 16;
    const ReadCase cases[] = {
        {"regular file", [](const fs::path& p) { WriteBytes(p, "HighScore=5"); }, ReadStatus::Read,
         "HighScore=5"},
        {"empty file", [](const fs::path& p) { WriteBytes(p, ""); }, ReadStatus::Read, ""},
        {"exactly the limit", [](const fs::path& p) { WriteBytes(p, std::string(kLimit, '\n')); },
         ReadStatus::Read, "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"},
        {"missing", [](const fs::path&) {}, ReadStatus::Missing, ""},
        {"dangling link", [](const fs::path& p) { fs::create_symlink("nowhere", p); },
         ReadStatus::Missing, ""},
        {"one byte over the limit",
         [](const fs::path& p) { WriteBytes(p, std::string(kLimit + 1, '\n')); },
         ReadStatus::Unreadable, ""},
        {"a huge sparse file",
         [](const fs::path& p) {
             WriteBytes(p, "");
             fs::resize_file(p, 100u << 20);
         },
         ReadStatus::Unreadable, ""},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, ReadStatus::Unreadable, ""},
        // Opened for reading, a FIFO without a writer would block for ever.
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         ReadStatus::Unreadable, ""},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         ReadStatus::Unreadable, ""},
    };
    int n = 0;
    for (const ReadCase& c : cases) {
        const fs::path path = dir_ / ("case-" + std::to_string(++n));
        c.make(path);
        const nbx::FileRead read = nbx::ReadRegularFile(path.string(), kLimit);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.bytes, c.bytes) << c.what;
        EXPECT_EQ(read.reason.empty(), c.status == ReadStatus::Read)
            << c.what << ": " << read.reason;
    }
}

TEST_F(Files, AFileThatCannotBeOpenedIsUnreadableNotMissing) {
    const std::string path = At("Nibblox.ini");
    WriteBytes(path, "HighScore=5");
    fs::permissions(path, fs::perms::owner_write);  // mode 0200
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    }
    const std::string seen = InChild([&] {
        DropRootPrivileges();
        const nbx::FileRead read = nbx::ReadRegularFile(path, 1024);
        return std::to_string(static_cast<int>(read.status)) + " " + read.reason;
    });
    EXPECT_EQ(seen,
              std::to_string(static_cast<int>(ReadStatus::Unreadable)) + " Permission denied");
}

TEST_F(Files, ReplacementKeepsTheModeOfTheFormerFile) {
    const std::string former = At("former");
    WriteBytes(former, "old");
    fs::permissions(former, fs::perms::owner_read | fs::perms::owner_write);  // 0600
    nbx::WriteFileAtomically(former, "new");
    EXPECT_EQ(ReadBytes(former), "new");
    EXPECT_EQ(fs::status(former).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A new file takes the usual mode of new files.
    const std::string fresh = At("fresh");
    nbx::WriteFileAtomically(fresh, "new");
    WriteBytes(At("reference"), "x");
    EXPECT_EQ(fs::status(fresh).permissions(), fs::status(At("reference")).permissions());
}

// The game run once as root in the player's folder leaves the player's file the player's.
TEST_F(Files, AsRootFilesStayThePlayers) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    const std::string path = At("Nibblox.ini");
    WriteBytes(path, "old");
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    nbx::WriteFileAtomically(path, "new");
    struct stat status = {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0444u);

    // A first save as root in a player's folder makes the player's file.
    ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    const std::string fresh = At("fresh");
    nbx::WriteFileAtomically(fresh, "new");
    ASSERT_EQ(stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
}

TEST_F(Files, OwnLinksAreWrittenThrough) {
    fs::create_directory(dir_ / "elsewhere");
    const std::string link = At("Nibblox.ini");

    fs::create_symlink(dir_ / "elsewhere" / "scores", link);
    WriteBytes(dir_ / "elsewhere" / "scores", "old");
    nbx::WriteFileAtomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(ReadBytes(dir_ / "elsewhere" / "scores"), "new");

    // A dangling link of ours creates its target in a folder of ours.
    fs::remove(link);
    fs::create_symlink("elsewhere/created", link);
    nbx::WriteFileAtomically(link, "made");
    EXPECT_EQ(ReadBytes(dir_ / "elsewhere" / "created"), "made");
}

struct LinkCase {
    const char* what;
    std::function<void(const fs::path& dir, const fs::path& link)> make;
    const char* reason;
};

// Run as root, the game must not write a file of another user through a link.
TEST_F(Files, AsRootLinksOfOrToAnotherUserAreNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    auto ownedByNobody = [](const fs::path& p) {
        ASSERT_EQ(lchown(p.c_str(), kNobody, kNobody), 0);
    };
    const LinkCase cases[] = {
        {"link to another user's file",
         [&](const fs::path& dir, const fs::path& link) {
             WriteBytes(dir / "theirs", "theirs");
             ownedByNobody(dir / "theirs");
             fs::create_symlink(dir / "theirs", link);
         },
         "points to a file of another user"},
        {"another user's link to a file of ours",
         [&](const fs::path& dir, const fs::path& link) {
             WriteBytes(dir / "ours", "ours");
             fs::create_symlink(dir / "ours", link);
             ownedByNobody(link);
         },
         "symbolic link of another user"},
        {"dangling link into another user's folder",
         [&](const fs::path& dir, const fs::path& link) {
             fs::create_directory(dir / "their-folder");
             ownedByNobody(dir / "their-folder");
             fs::create_symlink(dir / "their-folder" / "planted", link);
         },
         "points into a folder of another user"},
    };
    for (const LinkCase& c : cases) {
        const fs::path dir = dir_ / c.what;
        fs::create_directory(dir);
        const fs::path link = dir / "Nibblox.ini";
        c.make(dir, link);
        try {
            nbx::WriteFileAtomically(link.string(), "new");
            ADD_FAILURE() << c.what << ": written";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.what << ": " << e.what();
        }
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_FALSE(fs::exists(dir / "their-folder" / "planted")) << c.what;
        if (fs::exists(dir / "theirs")) {
            EXPECT_EQ(ReadBytes(dir / "theirs"), "theirs") << c.what;
        }
        if (fs::exists(dir / "ours")) {
            EXPECT_EQ(ReadBytes(dir / "ours"), "ours") << c.what;
        }
    }
}

// As root, a link that another user may have made or replaced, anywhere on the way, is refused;
// root's own links in root's own folders are followed as usual.
TEST_F(Files, AsRootALinkAnotherUserMayHavePlantedOnTheWayIsRefused) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    struct Case {
        const char* what;
        const char* path;  // below the test's folder
        bool refused;
    };
    // roots/ is root's; players/ a player's; shared/ root's but writable by all, as /tmp is.
    fs::create_directories(dir_ / "roots/real");
    fs::create_directories(dir_ / "players/real");
    fs::create_directories(dir_ / "shared");
    ASSERT_EQ(chown((dir_ / "players").c_str(), kNobody, kNobody), 0);
    fs::permissions(dir_ / "shared", fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(dir_ / "roots/real", dir_ / "roots/link");
    fs::create_symlink(dir_ / "roots/real", dir_ / "players/roots-link");
    fs::create_symlink(dir_ / "roots/real", dir_ / "players/link");
    ASSERT_EQ(lchown((dir_ / "players/link").c_str(), kNobody, kNobody), 0);
    fs::create_symlink(dir_ / "roots/real", dir_ / "shared/link");
    fs::create_symlink(dir_ / "players", dir_ / "roots/to-players");
    const Case cases[] = {
        {"no link", "players/real/file", false},
        {"root's link in root's folder", "roots/link/file", false},
        {"missing folders after root's link", "roots/link/a/b/file", false},
        {"a player's link as the file", "players/link", true},
        {"a player's link as a folder", "players/link/file", true},
        {"root's link in a player's folder", "players/roots-link/file", true},
        {"root's link in a folder all may write", "shared/link/file", true},
        {"a player's link reached through root's", "roots/to-players/link/file", true},
        {"a player's folder reached through root's link", "roots/to-players/real/file", false},
    };
    for (const Case& c : cases) {
        const std::string refused = nbx::RefusedAsRoot((dir_ / c.path).string());
        EXPECT_EQ(!refused.empty(), c.refused) << c.what << ": " << refused;
    }
    // Relative paths are taken from the current folder.
    const fs::path here = fs::current_path();
    fs::current_path(dir_ / "players");
    EXPECT_FALSE(nbx::RefusedAsRoot("link/file").empty());
    EXPECT_TRUE(nbx::RefusedAsRoot("real/file").empty());
    fs::current_path(here);
}

TEST_F(Files, MovingAsideNeverOverwritesAndKeepsWhatIsMoved) {
    const std::string path = At("Nibblox.ini");
    WriteBytes(path, "first");
    EXPECT_EQ(nbx::MoveAside(path, ".unreadable-x"), path + ".unreadable-x");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(nbx::MoveAside(path, ".unreadable-x"), path + ".unreadable-x-2");
    fs::create_symlink("/dev/zero", path);
    EXPECT_EQ(nbx::MoveAside(path, ".unreadable-x"), path + ".unreadable-x-3");

    EXPECT_EQ(ReadBytes(path + ".unreadable-x"), "first");
    EXPECT_TRUE(fs::is_fifo(path + ".unreadable-x-2"));
    EXPECT_TRUE(fs::is_symlink(path + ".unreadable-x-3"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_THROW(nbx::MoveAside(path, ".unreadable-x"), std::system_error);
}

TEST_F(Files, OnlyOurOwnStaleTemporaryFilesAreRemoved) {
    const std::string path = At("Nibblox.ini");
    const char* const stale = "Nibblox.ini.tmp-Ab12Cd";
    const char* const kept[] = {
        "Nibblox.ini.tmp-Fresh1",  // another save may be writing it right now
        "Nibblox.ini.backup",      // a player's file
        "Nibblox.ini.tmp-short",   // not our pattern
        "Other.ini.tmp-Ab12Cd",    // another file's
    };
    WriteBytes(dir_ / stale, "// Nibblox ini\r\n");
    Age(dir_ / stale, std::chrono::minutes(5));
    for (const char* name : kept) {
        WriteBytes(dir_ / name, "x");
        if (std::string_view(name) != "Nibblox.ini.tmp-Fresh1")
            Age(dir_ / name, std::chrono::minutes(5));
    }
    nbx::RemoveStaleTemporaryFiles(path, std::chrono::seconds(60));
    EXPECT_FALSE(fs::exists(dir_ / stale));
    for (const char* name : kept) EXPECT_TRUE(fs::exists(dir_ / name)) << name;

    if (geteuid() == 0) {  // another user's is not ours to remove
        WriteBytes(dir_ / stale, "x");
        ASSERT_EQ(chown((dir_ / stale).c_str(), kNobody, kNobody), 0);
        Age(dir_ / stale, std::chrono::minutes(5));
        nbx::RemoveStaleTemporaryFiles(path, std::chrono::seconds(60));
        EXPECT_TRUE(fs::exists(dir_ / stale));
    }
}

TEST_F(Files, TheLockIsHeldAgainstAnotherProcessUntilReleased) {
    const std::string lockPath = At("Nibblox.ini.lock");
    const Signal held;
    const Signal release;
    const pid_t holder = StartChild([&] {
        const nbx::FileLock lock(lockPath, std::chrono::milliseconds(0));
        held.Send(lock.Held() ? 'L' : 'x');
        release.Wait();
    });
    ASSERT_EQ(held.Wait(), 'L');
    EXPECT_FALSE(nbx::FileLock(lockPath, std::chrono::milliseconds(100)).Held());
    release.Send();
    EXPECT_TRUE(nbx::FileLock(lockPath, std::chrono::seconds(10)).Held());
    AwaitChild(holder);
}

}  // namespace
