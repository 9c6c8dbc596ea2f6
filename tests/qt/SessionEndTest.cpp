// SPDX-License-Identifier: GPL-3.0-or-later
// The session ending without the player: signals, the session manager's save request before a
// logout, a file-size limit, and the display going away. Each ends with the ranking saved.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>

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

}  // namespace
