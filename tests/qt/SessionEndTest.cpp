// SPDX-License-Identifier: GPL-3.0-or-later
// The session ending without the player: signals, the session manager's save request before a
// logout, a file-size limit, and the display going away. Each ends with the ranking saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include "OpenDialog.h"
#include "platform/FileAccess.h"
#include "platform/VirtualClock.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/SessionEnd.h"
#include "platform/qt/TerminationSignals.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "testing/FormRig.h"
#include "ui/NibbloxUnit.h"

namespace {

// A child that ends by exit(), as the window system's binding does when the display goes, leaves
// Qt and the font library allocated: the leak check of that exit would report them, and they
// are no fault of the game.
bool leakCheckOffAtExit = false;

}  // namespace

// LeakSanitizer's hook: no leak check at the exit of such a child.
extern "C" int __lsan_is_turned_off() {
    return leakCheckOffAtExit ? 1 : 0;
}

namespace {

namespace fs = std::filesystem;

// Nested event loops that QCoreApplication::exit() ended leave it set to end every loop to come;
// a loop of the application's own, quit at once, clears that for the tests that follow.
void ClearApplicationExit() {
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

// The window with the real Qt dialogs, the way the game runs it, on the virtual clock.
class SessionEndTest : public ::testing::Test {
  protected:
    SessionEndTest()
        : app_(nbx::ApplicationServices{dialogs_, help_, clock_, clock_,
                                        (dir_ / "nibblox").string()}) {
        app_.Title = "Nibblox";
        app_.CreateForm(form_);
        window_ = std::make_unique<nbx::qt::FormWindow>(*form_, app_);
        window_->ShowCentred();
    }
    ~SessionEndTest() override {
        window_.reset();
        form_.reset();
    }

    PrivateFolder folder_;
    const fs::path dir_ = folder_.Path();
    nbx::qt::QtDialogs dialogs_;
    nbx::RecordingHelpViewer help_;
    nbx::VirtualClock clock_{1'700'000'000};
    nbx::Application app_;
    std::unique_ptr<TNibbloxForm> form_;
    std::unique_ptr<nbx::qt::FormWindow> window_;
};

// A logout or kill while the name prompt holds a typed name keeps the name, as OK would, and
// then closes the window as Quit does; the close saves the entry.
TEST_F(SessionEndTest, ASignalWhileTheNamePromptIsOpenKeepsTheTypedName) {
    nbx::qt::SessionEnd sessionEnd(app_, dialogs_);
    nbx::qt::TerminationSignals termination([&] { sessionEnd.Request(); });
    WhenDialogOpens([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(nbx::qt::kDialogEditName);
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "Ann");
        std::raise(SIGTERM);  // the prompt stays open until the signal reaches the event loop
    });
    form_->mnStart.Click();
    form_->State.Score = 5;
    while (form_->GameRunning() && clock_.FireNext()) {
    }
    EXPECT_EQ(form_->RankList.Entries().at(0), "0005  Ann");
    EXPECT_TRUE(form_->CloseRequested());
    EXPECT_FALSE(window_->isVisible());
    ClearApplicationExit();

    window_.reset();
    form_.reset();
    EXPECT_NE(ReadBytes(dir_ / "Nibblox.ini").find("Rank1Value=0005\r\nRank1Name=Ann\r\n"),
              std::string::npos);
}

// The display goes away while the name prompt of a finished game is open: Qt's window-system
// binding ends the process from inside the prompt. The entry is saved on the way out, with the
// name typed so far, or as a game cut short when nothing was typed. In a child process, since
// the process ends.
TEST_F(SessionEndTest, TheDisplayGoingAwayUnderTheNamePromptSavesTheEntry) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    for (const Case& c : {Case{"Ann", "Rank1Value=0005\r\nRank1Name=Ann\r\n"},
                          Case{"", "Rank1Value=0005\r\nRank1Name=????\r\n"}}) {
        SCOPED_TRACE(c.saved);
        fs::remove(dir_ / "Nibblox.ini");
        AwaitChild(StartChild([&] {
            nbx::qt::SessionEnd sessionEnd(app_, dialogs_);
            sessionEnd.SetLoopRunning(true);
            WhenDialogOpens([&](QDialog& dialog) {
                auto* edit = dialog.findChild<QLineEdit*>(nbx::qt::kDialogEditName);
                if (edit != nullptr)
                    QTest::keyClicks(edit, c.typed);
                leakCheckOffAtExit = true;
                std::exit(0);  // as the binding does when the connection breaks
            });
            form_->mnStart.Click();
            form_->State.Score = 5;
            while (form_->GameRunning() && clock_.FireNext()) {
            }
            _exit(2);  // the prompt never opened
        }));
        EXPECT_NE(ReadBytes(dir_ / "Nibblox.ini").find(c.saved), std::string::npos)
            << ReadBytes(dir_ / "Nibblox.ini");
    }
}

// The session manager asks for the data to be saved before a logout: the game closes as Quit
// does, recording the running game.
TEST_F(SessionEndTest, TheSessionManagersSaveRequestClosesTheGameLikeQuit) {
    nbx::qt::SessionEnd sessionEnd(app_, dialogs_);
    form_->mnStart.Click();
    form_->State.Score = 6;
    const QMetaMethod request = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
    void* arguments[] = {nullptr, nullptr};  // the session manager is not looked at
    QMetaObject::activate(qApp, &QGuiApplication::staticMetaObject,
                          request.methodIndex() - QGuiApplication::staticMetaObject.methodOffset(),
                          arguments);
    EXPECT_TRUE(form_->CloseRequested());
    window_.reset();
    form_.reset();
    EXPECT_NE(ReadBytes(dir_ / "Nibblox.ini").find("Rank1Value=0006\r\nRank1Name=????\r\n"),
              std::string::npos);
}

// While the game runs, a write beyond a file-size limit (or into a closed pipe) is an error the
// save reports, not a signal that ends the program.
TEST(TerminationSignals, WriteFailureSignalsAreIgnoredSoTheSaveReportsTheError) {
    struct sigaction before = {};
    sigaction(SIGXFSZ, nullptr, &before);
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    std::string reported;
    {
        nbx::qt::TerminationSignals termination([] {});
        for (int signal : {SIGXFSZ, SIGPIPE}) {
            struct sigaction now = {};
            sigaction(signal, nullptr, &now);
            EXPECT_EQ(now.sa_handler, SIG_IGN) << signal;
        }
        // The child inherits the dispositions that the game set up.
        reported = InChild([&] {
            const rlimit limit{100, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                nbx::WriteFileAtomically((dir / "Nibblox.ini").string(), std::string(1000, 'x'));
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
            return std::string("written");
        });
    }
    EXPECT_EQ(reported,
              "Cannot write file \"" + (dir / "Nibblox.ini").string() + "\". File too large");
    struct sigaction after = {};
    sigaction(SIGXFSZ, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "given back when the game ends";
}

// The built game copied into `dir`, run there with the given display settings, its standard
// error going to `dir`/stderr.txt. The start is seen by the game removing a stale temporary
// file of the score file.
class GameProcess {
  public:
    GameProcess(const fs::path& dir, std::vector<std::string> environment) : dir_(dir) {
        const fs::path game = dir / "Nibblox";
        fs::copy_file(NIBBLOX_EXECUTABLE, game, fs::copy_options::overwrite_existing);
        const fs::path started = dir / "Nibblox.ini.tmp-Zz9Yy8";
        WriteBytes(started, "stale");
        fs::last_write_time(started, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        for (const char* common :
             {"NO_AT_BRIDGE=1", "ASAN_OPTIONS=detect_leaks=0", "PATH=/usr/bin:/bin"})
            environment.emplace_back(common);
        environment.push_back("XDG_DATA_HOME=" + dir.string());
        environment.push_back("HOME=" + dir.string());
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        const std::string errors = (dir / "stderr.txt").string();
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, STDERR_FILENO);
            execle(game.c_str(), "Nibblox", static_cast<char*>(nullptr), envp.data());
            _exit(127);
        }
        for (int i = 0; i < 300 && fs::exists(started); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(fs::exists(started)) << "the game did not start";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window shows
    }
    ~GameProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // Waits up to `limit` for the game to end; its wait status, or nothing when it still runs
    // (it is then killed).
    std::optional<int> AwaitEnd(std::chrono::milliseconds limit) {
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= giveUp)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        pid_ = -1;
        return status;
    }
    std::string StandardError() const { return ReadBytes(dir_ / "stderr.txt"); }

  private:
    fs::path dir_;
    pid_t pid_ = -1;
};

// A termination signal ends the game within five seconds even when its save has something to
// say (here: a score file it cannot read, moved aside): nobody may be at the screen, so the
// message goes to standard error instead of a box that waits for a click.
TEST(TerminationSignal, TheGameEndsWithoutWaitingForAClickAndSaysWhyOnStandardError) {
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    // Larger than any score file: it cannot be read, so the save moves it aside and says so.
    WriteBytes(dir / "Nibblox.ini", std::string(1024 * 1024 + 1, '#'));
    GameProcess game(dir, {"QT_QPA_PLATFORM=offscreen"});
    kill(game.Pid(), SIGTERM);
    const std::optional<int> status = game.AwaitEnd(std::chrono::seconds(5));
    ASSERT_TRUE(status.has_value()) << "still running 5 s after SIGTERM";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_NE(game.StandardError().find("could not be read"), std::string::npos)
        << game.StandardError();
    EXPECT_NE(ReadBytes(dir / "Nibblox.ini").find("HighScore=0\r\n"), std::string::npos);
}

// The X server killed under a running game: the game still runs its close and saves. A real
// game on a private Xvfb; the start is seen by the game removing a stale temporary file.
TEST(DisplayLoss, TheGameSavesWhenTheXServerGoesAway) {
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "needs Xvfb";
    const PrivateFolder folder;
    const fs::path& dir = folder.Path();
    const fs::path game = dir / "Nibblox";
    fs::copy_file(NIBBLOX_EXECUTABLE, game);
    WriteBytes(dir / "Nibblox.ini", "HighScore=7\n");
    const fs::path started = dir / "Nibblox.ini.tmp-Zz9Yy8";
    WriteBytes(started, "stale");
    fs::last_write_time(started, fs::file_time_type::clock::now() - std::chrono::minutes(2));

    int displayPipe[2];
    ASSERT_EQ(pipe(displayPipe), 0);
    const std::string displayFd = std::to_string(displayPipe[1]);
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        close(displayPipe[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp",
              "-screen", "0", "800x600x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(displayPipe[1]);
    std::string display;
    for (char c; read(displayPipe[0], &c, 1) == 1 && c != '\n';) display += c;
    close(displayPipe[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    const std::string environment[] = {
        "DISPLAY=:" + display,  "QT_QPA_PLATFORM=xcb", "XDG_DATA_HOME=" + dir.string(),
        "HOME=" + dir.string(), "NO_AT_BRIDGE=1",      "ASAN_OPTIONS=detect_leaks=0",
        "PATH=/usr/bin:/bin",
    };
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const pid_t player = fork();
    if (player == 0) {
        execle(game.c_str(), "Nibblox", static_cast<char*>(nullptr), envp.data());
        _exit(127);
    }
    for (int i = 0; i < 300 && fs::exists(started); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(started)) << "the game did not start";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window shows

    kill(xvfb, SIGKILL);
    waitpid(xvfb, nullptr, 0);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 300 && ended == 0; ++i) {
        ended = waitpid(player, &status, WNOHANG);
        if (ended == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (ended == 0) {
        kill(player, SIGKILL);
        waitpid(player, &status, 0);
        ADD_FAILURE() << "the game did not end";
    }
    EXPECT_TRUE(WIFEXITED(status));
    const std::string saved = ReadBytes(dir / "Nibblox.ini");
    EXPECT_EQ(saved.rfind("// Nibblox ini\r\n\r\nHighScore=7\r\nRank1Value=0000\r\n", 0), 0u)
        << saved;
}

}  // namespace
