// SPDX-License-Identifier: GPL-3.0-or-later
// A save that fails leaves the former file byte for byte and no temporary file behind, and the
// failure is shown by the window's destruction. Tests run as root in CI, where permissions stop
// nothing: the permission cases run in a child process that drops to an unprivileged user.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "records/ScoreFile.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/FormFixture.h"

namespace {

namespace fs = std::filesystem;
using Kind = nbx::ScriptedDialogs::Kind;

// The names in a folder, but for the save's lock file, which stays.
std::vector<std::string> NamesBesideTheLock(const fs::path& folder) {
    std::vector<std::string> names = FolderContents(folder);
    std::erase(names, "Nibblox.ini.lock");
    return names;
}

class SaveFailure : public FormFixture {
  protected:
    void SetUp() override {
        WriteBytes(ScoreFilePath(), kFormer);
        CreateForm();
        Form().State.HighScore = 99;  // something new to save
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::permissions(ScoreFilePath(), fs::perms::owner_all);
    }

    // Destroys the window in a child process and returns the dialogs it showed there.
    std::string DestroyInChild(const std::function<void()>& prepare) {
        return InChild([&] {
            prepare();
            DestroyForm();
            std::string shown;
            for (const auto& dialog : Shown()) {
                shown += dialog.kind == Kind::Error ? "Error" : "Other";
                shown += "|" + dialog.title + "|" + dialog.text + "\n";
            }
            return shown;
        });
    }

    void ExpectFormerFileKept() {
        EXPECT_EQ(ReadBytes(ScoreFilePath()), kFormer);
        EXPECT_EQ(NamesBesideTheLock(dir_), std::vector<std::string>{"Nibblox.ini"});
    }

    const std::string kFormer = TestData("example.ini");
};

// A shared score file, writable by all in a folder the player cannot write (the classic set-up
// of Unix games): no file can be made beside it, so it is rewritten in place, under a lock on
// the file itself, and read back.
TEST_F(SaveFailure, ReadOnlyFolderWithAWritableFileIsRewrittenInPlace) {
    fs::permissions(ScoreFilePath(), fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::group_write |
                                         fs::perms::others_read | fs::perms::others_write);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    const auto mode = fs::status(ScoreFilePath()).permissions();
    struct stat before = {};
    ASSERT_EQ(stat(ScoreFilePath().c_str(), &before), 0);
    const std::string shown = DestroyInChild(DropRootPrivileges);
    EXPECT_EQ(shown, "");
    const std::string saved = ReadBytes(ScoreFilePath());
    EXPECT_EQ(saved.rfind("// Nibblox ini\r\n\r\nHighScore=99\r\n", 0), 0u) << saved;
    EXPECT_EQ(ParseScoreFile(saved).Entries, ParseScoreFile(kFormer).Entries);
    struct stat after = {};
    ASSERT_EQ(stat(ScoreFilePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, rewritten";
    EXPECT_EQ(fs::status(ScoreFilePath()).permissions(), mode);
    EXPECT_EQ(FolderContents(dir_), std::vector<std::string>{"Nibblox.ini"});
}

TEST_F(SaveFailure, UnwritableFileInAWritableFolder) {
    fs::permissions(ScoreFilePath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    }
    const std::string shown = DestroyInChild(DropRootPrivileges);
    EXPECT_EQ(shown.rfind("Error|Nibblox|Cannot create file \"" + ScoreFilePath().string(), 0), 0u)
        << shown;
    EXPECT_NE(shown.find("is not writable.\n"), std::string::npos) << shown;
    ExpectFormerFileKept();
}

// A write that stops part way, as on a full disk: a file size limit below the file's size.
TEST_F(SaveFailure, WriteStoppingPartWay) {
    const std::string shown = DestroyInChild([] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(shown, "Error|Nibblox|Cannot write file \"" + ScoreFilePath().string() +
                         "\". File too large.\n");
    ExpectFormerFileKept();
}

// A file that cannot be read is moved aside before the save, and the write then fails: the file
// is put back where the next run looks for it, not left under a name nobody was told.
TEST_F(SaveFailure, AnUnreadableFileMovedAsideIsPutBackWhenTheWriteFails) {
    const std::string unreadable(1024 * 1024 + 1, '#');  // larger than any score file
    WriteBytes(ScoreFilePath(), unreadable);
    const std::string shown = DestroyInChild([] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(shown.rfind("Error|Nibblox|Cannot write file \"" + ScoreFilePath().string() +
                              "\". File too large",
                          0),
              0u)
        << shown;
    EXPECT_TRUE(ReadBytes(ScoreFilePath()) == unreadable) << "put back byte for byte";
    EXPECT_EQ(NamesBesideTheLock(dir_), std::vector<std::string>{"Nibblox.ini"});
}

TEST_F(SaveFailure, TheNextRunLoadsTheFormerFile) {
    const std::string loaded = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{10, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        DestroyForm();
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        CreateForm();
        return Form().LabelHscore.Caption() + "|" + Places()[0];
    });
    EXPECT_EQ(loaded, "412|0398  ACE");
}

}  // namespace
