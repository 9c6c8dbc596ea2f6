// A save that fails leaves the former file byte for byte and no temporary file behind, and the
// failure is shown by the window's destruction. Tests run as root in CI, where permissions stop
// nothing: the permission cases run in a child process that drops to an unprivileged user.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "support/Files.h"
#include "support/FormFixture.h"

namespace {

namespace fs = std::filesystem;
using Kind = nbx::ScriptedDialogs::Kind;

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process and returns what it returned; the child's state (dropped
// privileges, resource limits) never reaches this process.
std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string result = body();
        const ssize_t ignored = write(fds[1], result.data(), result.size());
        (void)ignored;
        _exit(0);
    }
    close(fds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed";
    return result;
}

// In a child: gives up root, so that file permissions apply.
void DropRootPrivileges() {
    if (geteuid() != 0)
        return;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
        _exit(3);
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
        EXPECT_EQ(FolderContents(dir_), std::vector<std::string>{"Nibblox.ini"});
    }

    const std::string kFormer = TestData("example.ini");
};

TEST_F(SaveFailure, ReadOnlyFolderWithAWritableFile) {
    if (geteuid() == 0) {
        ASSERT_EQ(chown(ScoreFilePath().c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    const std::string shown = DestroyInChild(DropRootPrivileges);
    EXPECT_EQ(shown, "Error|Nibblox|Cannot create file \"" + ScoreFilePath().string() +
                         "\". Permission denied.\n");
    ExpectFormerFileKept();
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

TEST_F(SaveFailure, FolderInThePlaceOfTheFile) {
    fs::remove(ScoreFilePath());
    fs::create_directory(ScoreFilePath());
    DestroyForm();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, Kind::Error);
    EXPECT_EQ(Shown()[0].title, "Nibblox");
    EXPECT_EQ(Shown()[0].text, "Cannot create file \"" + ScoreFilePath().string() +
                                   "\". Filename refers to a directory.");
    EXPECT_TRUE(fs::is_directory(ScoreFilePath()));
    EXPECT_EQ(FolderContents(dir_), std::vector<std::string>{"Nibblox.ini"});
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
