// SPDX-License-Identifier: GPL-3.0-or-later
// Never lose a ranking: the score file as an unlucky or hostile player may leave it, loaded and
// saved by the window. Whatever the file is, the run ends with its content kept (in place, or
// moved aside with the player told where) or with the new content saved.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/FileLock.h"
#include "records/ScoreFile.h"
#include "records/ScoreFileStore.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/FormFixture.h"

namespace {

namespace fs = std::filesystem;
using Kind = nbx::ScriptedDialogs::Kind;
using ScoreFileSafety = FormFixture;

std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        const char high = static_cast<char>(c >> 8);
        const char low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The names in the folder that a save moved aside.
std::vector<fs::path> KeptAside(const fs::path& dir) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("Nibblox.ini.unreadable-"))
            kept.push_back(entry.path());
    }
    return kept;
}

// An endless device for the score file to point at. As root a private copy of /dev/zero (or a
// FIFO where devices cannot be made): should the save ever write through the link, it replaces
// that copy, never the system's device.
fs::path EndlessDevice(const fs::path& folder) {
    if (geteuid() != 0)
        return "/dev/zero";
    const fs::path device = folder / "zero";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
        mkfifo(device.c_str(), 0666);
    return device;
}

struct HostileCase {
    const char* row;
    // Puts the player's file in place.
    std::function<void(const fs::path& file)> make;
    // What the run saw and left, as Summary() tells it.
    std::string outcome;
    // Run in a child process without root, so that file permissions apply.
    bool withoutRoot = false;
};

class HostileFile : public FormFixture {
  protected:
    // One run: the load, an unfinished game of 7 points recorded at the close, and the save. Tells
    // what the load gave, what was kept aside and shown, and what the file holds afterwards.
    std::string RunAndSummarise() {
        CreateForm();
        std::string summary = "loaded " + Form().LabelHscore.Caption() + " [" + Places()[0] +
                              "] [" + Places()[1] + "]";
        Form().mnStart.Click();
        Form().State.Score = 7;
        DestroyForm();
        const std::vector<fs::path> aside = KeptAside(dir_);
        summary += "; kept aside " + std::to_string(aside.size());
        for (const auto& shown : Shown()) {
            summary += shown.kind == Kind::Message ? "; told" : "; error";
            if (aside.size() == 1 && shown.text.find(aside[0].string()) != std::string::npos)
                summary += " where";
        }
        const ScoreRecords saved = ParseScoreFile(ReadBytes(ScoreFilePath()));
        summary += "; saved " + std::to_string(saved.HighScore) + " [" + saved.Entries[0] + "] [" +
                   saved.Entries[1] + "]";
        return summary;
    }
};

TEST_F(HostileFile, EveryFileEndsKeptOrSaved) {
    const std::string moved =
        "loaded 0 [0000  ] [0000  ]; kept aside 1; told where; "
        "saved 0 [0007  ????] [0000  ]";
    const HostileCase cases[] = {
        {"1: a file that cannot be read",
         [](const fs::path& file) {
             WriteBytes(file, "HighScore=4321\r\n");
             fs::permissions(file, fs::perms::owner_write);
         },
         moved, true},
        {"2: UTF-16, little endian",
         [](const fs::path& file) {
             WriteBytes(file,
                        Utf16(u"HighScore=4321\r\nRank1Value=0398\r\nRank1Name=ニブ\r\n", false));
         },
         "loaded 4321 [0398  ニブ] [0000  ]; kept aside 0; saved 4321 [0398  ニブ] [0007  ????]"},
        {"2: UTF-16, big endian",
         [](const fs::path& file) {
             WriteBytes(file, Utf16(u"HighScore=4321\nRank1Value=0398\nRank1Name=ACE\n", true));
         },
         "loaded 4321 [0398  ACE] [0000  ]; kept aside 0; saved 4321 [0398  ACE] [0007  ????]"},
        {"3: a UTF-8 byte-order mark and no header",
         [](const fs::path& file) { WriteBytes(file, "\xEF\xBB\xBFHighScore=4321\r\n"); },
         "loaded 4321 [0000  ] [0000  ]; kept aside 0; saved 4321 [0007  ????] [0000  ]"},
        {"4: one invalid sequence in one name",
         [](const fs::path& file) {
             WriteBytes(file,
                        "Rank1Value=50\r\nRank1Name=ニブ\r\nRank2Value=40\r\n"
                        "Rank2Name=\x83\x6A\x83\x75\r\n");
         },
         "loaded 0 [0050  ニブ] [0040  ニブ]; kept aside 0; saved 0 [0050  ニブ] [0040  ニブ]"},
        {"5: a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         moved},
        {"6: 1 MiB of line ends and one more",
         [](const fs::path& file) { WriteBytes(file, std::string(kScoreFileMaxBytes + 1, '\n')); },
         moved},
        {"6: a link to /dev/zero",
         [](const fs::path& file) { fs::create_symlink(EndlessDevice(file.parent_path()), file); },
         moved},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, moved},
        {"no file at all", [](const fs::path&) {},
         "loaded 0 [0000  ] [0000  ]; kept aside 0; saved 0 [0007  ????] [0000  ]"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.row);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(ScoreFilePath());
        if (geteuid() == 0 && c.withoutRoot) {
            ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(chown(ScoreFilePath().c_str(), kNobody, kNobody), 0);
        }
        const std::string outcome = c.withoutRoot ? InChild([&] {
            DropRootPrivileges();
            return RunAndSummarise();
        })
                                                  : RunAndSummarise();
        EXPECT_EQ(outcome, c.outcome);
        dialogs_.ClearHistory();
    }
}

TEST_F(HostileFile, WhatIsMovedAsideIsKeptByteForByte) {
    const std::string former = "HighScore=4321\r\n" + std::string(kScoreFileMaxBytes, '\n');
    WriteBytes(ScoreFilePath(), former);
    EXPECT_EQ(RunAndSummarise(),
              "loaded 0 [0000  ] [0000  ]; kept aside 1; told where; "
              "saved 0 [0007  ????] [0000  ]");
    ASSERT_EQ(KeptAside(dir_).size(), 1u);
    EXPECT_EQ(ReadBytes(KeptAside(dir_)[0]), former);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "The score file \"" + ScoreFilePath().string() +
                                   "\" could not be read (It is larger than 1048576 bytes). It "
                                   "was kept as \"" +
                                   KeptAside(dir_)[0].string() +
                                   "\", and the ranking was saved in a new file.");
}

TEST_F(HostileFile, AnUnreadableFileThatCannotBeMovedAsideStaysAndNothingIsWritten) {
    WriteBytes(ScoreFilePath(), "HighScore=4321\r\n");
    fs::permissions(ScoreFilePath(), fs::perms::owner_write);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(ScoreFilePath().c_str(), kNobody, kNobody), 0);
    }
    const std::string shown = InChild([&] {
        DropRootPrivileges();
        CreateForm();
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        DestroyForm();
        fs::permissions(dir_, fs::perms::owner_all);
        fs::permissions(ScoreFilePath(), fs::perms::owner_all);
        return Shown().size() == 1 && Shown()[0].kind == Kind::Error ? Shown()[0].text : "";
    });
    EXPECT_EQ(shown, "Cannot write file \"" + ScoreFilePath().string() +
                         "\". It could not be read (Permission denied) and cannot be moved aside "
                         "(Permission denied), so it was left as it is.");
    EXPECT_EQ(ReadBytes(ScoreFilePath()), "HighScore=4321\r\n");
    EXPECT_TRUE(KeptAside(dir_).empty());
}

// Two windows open on one file, closed one after the other in either order: both new entries and
// the higher high score are kept. The other window runs in a real second process.
TEST_F(ScoreFileSafety, TwoInstancesClosedInEitherOrderKeepBothEntries) {
    for (const bool otherClosesFirst : {true, false}) {
        SCOPED_TRACE(otherClosesFirst ? "the other closes first" : "this one closes first");
        WriteBytes(ScoreFilePath(), TestData("example.ini"));
        CreateForm();
        dialogs_.QueueInput("This");
        PlayGameEndingWith(250);
        Form().State.HighScore = 500;
        auto closeOther = [&] {
            EXPECT_EQ(InChild([&] {
                          // A window of its own, loaded before this one closes.
                          form_.release();
                          CreateForm();
                          dialogs_.QueueInput("Other");
                          PlayGameEndingWith(300);
                          Form().State.HighScore = 900;
                          DestroyForm();
                          return std::string("closed");
                      }),
                      "closed");
        };
        if (otherClosesFirst) {
            closeOther();
            DestroyForm();
        } else {
            // The other window has loaded the file before this one closes.
            const Signal loaded;
            const Signal closed;
            const pid_t other = StartChild([&] {
                form_.release();
                CreateForm();
                loaded.Send();
                closed.Wait();
                dialogs_.QueueInput("Other");
                PlayGameEndingWith(300);
                Form().State.HighScore = 900;
                DestroyForm();
            });
            ASSERT_EQ(loaded.Wait(), 1);
            DestroyForm();
            closed.Send();
            AwaitChild(other);
        }
        const ScoreRecords saved = ParseScoreFile(ReadBytes(ScoreFilePath()));
        EXPECT_EQ(saved.HighScore, 900);
        EXPECT_EQ(
            std::vector<std::string>(saved.Entries.begin(), saved.Entries.begin() + 4),
            (std::vector<std::string>{"0398  ACE", "0300  Other", "0250  This", "0120  ????"}));
    }
}

// The save takes the lock before it reads the file again: a save of another copy that holds the
// lock is waited for, and what that copy wrote is kept.
TEST_F(ScoreFileSafety, TheSaveWaitsForTheLockAndMergesWhatWasWrittenMeanwhile) {
    WriteBytes(ScoreFilePath(), TestData("example.ini"));
    CreateForm();
    dialogs_.QueueInput("Waiter");
    PlayGameEndingWith(250);

    // The saver is forked before the lock is taken, so that it holds no copy of the lock.
    const Signal locked;
    const Signal saved;
    const pid_t saver = StartChild([&] {
        locked.Wait();
        DestroyForm();
        saved.Send();
    });
    std::optional<nbx::FileLock> lock;
    lock.emplace(ScoreFilePath().string() + ".lock", std::chrono::milliseconds(0));
    ASSERT_TRUE(lock->Held());
    locked.Send();
    // The saver waits for the lock; meanwhile the holder writes its own save.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ReadBytes(ScoreFilePath()), TestData("example.ini")) << "written without the lock";
    std::string holders = TestData("example.ini");
    holders.replace(holders.find("Rank1Name=ACE"), 13, "Rank1Name=Holder");
    WriteBytes(ScoreFilePath(), holders);
    lock.reset();
    EXPECT_EQ(saved.Wait(), 1);
    AwaitChild(saver);

    const ScoreRecords records = ParseScoreFile(ReadBytes(ScoreFilePath()));
    EXPECT_EQ(records.Entries[0], "0398  Holder");
    EXPECT_EQ(records.Entries[1], "0250  Waiter");
}

// Anyone who can read the lock file can hold a lock on it for ever. Three copies closed
// together (a logout) meanwhile still take turns: every entry is kept, none is dropped by a
// save that read and wrote the file without a lock. The holder and the copies are real
// processes.
TEST_F(ScoreFileSafety, ALockFileHeldByAnotherProcessNeverLeadsToAnUnlockedSave) {
    WriteBytes(ScoreFilePath(), TestData("example.ini"));
    const std::string lockPath = ScoreFilePath().string() + ".lock";
    WriteBytes(lockPath, "");
    fs::permissions(lockPath, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::others_read);
    const Signal held, release;
    const pid_t holder = StartChild([&] {
        DropRootPrivileges();
        const int fd = open(lockPath.c_str(), O_RDONLY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            _exit(4);
        held.Send();
        release.Wait();
    });
    ASSERT_EQ(held.Wait(), 1);

    const Signal loaded, close;
    std::vector<pid_t> copies;
    for (const auto& [name, score] : {std::pair{"First", 300}, {"Second", 250}, {"Third", 200}}) {
        copies.push_back(StartChild([&, name = std::string(name), score = score] {
            CreateForm();
            dialogs_.QueueInput(name);
            PlayGameEndingWith(score);
            loaded.Send();
            close.Wait();
            DestroyForm();
        }));
    }
    for (std::size_t i = 0; i < copies.size(); ++i) ASSERT_EQ(loaded.Wait(), 1);
    for (std::size_t i = 0; i < copies.size(); ++i) close.Send();
    for (const pid_t copy : copies) AwaitChild(copy);
    release.Send();
    AwaitChild(holder);

    const ScoreRecords saved = ParseScoreFile(ReadBytes(ScoreFilePath()));
    EXPECT_EQ(std::vector<std::string>(saved.Entries.begin(), saved.Entries.begin() + 5),
              (std::vector<std::string>{"0398  ACE", "0300  First", "0250  Second", "0200  Third",
                                        "0120  ????"}));
}

// The game run once as root in the player's folder: the file stays the player's, read-only
// stays read-only, and the player's later runs can still save.
TEST_F(ScoreFileSafety, AsRootTheSaveKeepsThePlayersOwnershipAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    WriteBytes(ScoreFilePath(), TestData("example.ini"));
    ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(ScoreFilePath().c_str(), kNobody, kNobody), 0);
    fs::permissions(ScoreFilePath(), fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::others_read);
    CreateForm();
    Form().State.HighScore = 777;
    DestroyForm();
    struct stat status = {};
    ASSERT_EQ(stat(ScoreFilePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(ParseScoreFile(ReadBytes(ScoreFilePath())).HighScore, 777);

    const std::string later = InChild([&] {
        DropRootPrivileges();
        CreateForm();
        Form().State.HighScore = 778;
        DestroyForm();
        return Shown().empty() ? std::string("saved") : Shown()[0].text;
    });
    EXPECT_EQ(later, "saved");
    EXPECT_EQ(ParseScoreFile(ReadBytes(ScoreFilePath())).HighScore, 778);
}

TEST_F(ScoreFileSafety, AsRootALinkToAnotherUsersFileIsNotWrittenThrough) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    const fs::path theirs = dir_ / "their-file";
    WriteBytes(theirs, "not a score file");
    ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);
    fs::create_symlink(theirs, ScoreFilePath());
    ASSERT_EQ(lchown(ScoreFilePath().c_str(), kNobody, kNobody), 0);
    CreateForm();
    DestroyForm();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, Kind::Error);
    EXPECT_NE(Shown()[0].text.find("symbolic link of another user"), std::string::npos);
    EXPECT_EQ(ReadBytes(theirs), "not a score file");
    struct stat status = {};
    ASSERT_EQ(stat(theirs.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
}

// A save killed between the temporary file and the rename leaves the temporary file; the next
// start removes it once it is a minute old.
TEST_F(ScoreFileSafety, StartRemovesStaleTemporaryFilesOfAKilledSave) {
    const fs::path stale = dir_ / "Nibblox.ini.tmp-Zz9Yy8";
    const fs::path fresh = dir_ / "Nibblox.ini.tmp-Aa1Bb2";
    WriteBytes(stale, TestData("example.ini"));
    WriteBytes(fresh, TestData("example.ini"));
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    CreateForm();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh)) << "a save of another copy may be writing it";
}

// Names from a file holding line and paragraph separators, a right-to-left override or 125 KB:
// each place stays on its own lines, no name can reorder another, a name longer than the prompt
// accepts is cut short in the display, and the save keeps the names whole with the breaks as
// blanks.
TEST_F(ScoreFileSafety, NamesNeitherBreakNorReorderNorOverflowTheRankingDisplay) {
    const std::string huge(125 * 1024, 'W');
    WriteBytes(ScoreFilePath(),
               "Rank1Value=9\r\nRank1Name=a\xE2\x80\xA8"
               "b\r\n"
               "Rank2Value=8\r\nRank2Name=c\xE2\x80\xA9"
               "d\xC2\x85"
               "e\r\n"
               "Rank3Value=7\r\nRank3Name=f\x0Bg\x0Ch\r\n"
               "Rank4Value=6\r\nRank4Name=\xE2\x80\xAE"
               "evil\r\n"
               "Rank5Value=5\r\nRank5Name=" +
                   huge + "\r\n");
    CreateForm();
    Form().mnRankDisp.Click();
    ASSERT_EQ(Shown().size(), 1u);
    const std::string& text = Shown()[0].text;
    const std::string fsi = "\u2068";
    const std::string pdi = "\u2069";
    EXPECT_EQ(text.substr(0, text.find("6 : ")),
              "<< RANKING >> \n\n"
              "1 : \t0009  " +
                  fsi + "a b" + pdi +
                  "\n"
                  "2 : \t0008  " +
                  fsi + "c d e" + pdi +
                  "\n"
                  "3 : \t0007  " +
                  fsi + "f g h" + pdi +
                  "\n"
                  "4 : \t0006  " +
                  fsi +
                  "\u202E"
                  "evil" +
                  pdi +
                  "\n"
                  "5 : \t0005  " +
                  fsi + std::string(40, 'W') + pdi + "\n\t      " + fsi + std::string(40, 'W') +
                  pdi + "\n\t      " + fsi + std::string(40, 'W') + pdi + "\n\t      " + fsi +
                  std::string(40, 'W') + pdi + "\n\t      " + fsi + std::string(40, 'W') + pdi +
                  "\n\t      " + fsi + std::string(40, 'W') + pdi + "\n\t      " + fsi +
                  std::string(14, 'W') + "\u2026" + pdi + "\n");
    EXPECT_EQ(Places()[4], "0005  " + huge) << "the name itself stays whole";

    DestroyForm();
    const ScoreRecords saved = ParseScoreFile(ReadBytes(ScoreFilePath()));
    EXPECT_EQ(saved.Entries[0], "0009  a b");
    EXPECT_EQ(saved.Entries[1], "0008  c d e");
    EXPECT_EQ(saved.Entries[2], "0007  f g h");
    EXPECT_EQ(saved.Entries[4], "0005  " + huge);
}

}  // namespace
