// What surrounds the handlers: the guard around routed events, termination signals, help.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <csignal>
#include <stdexcept>

#include "WindowFixture.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtTimerService.h"
#include "platform/qt/TerminationSignals.h"

namespace {

using Shell = WindowFixture;

TEST_F(Shell, AnExceptionFromAMenuCommandIsShownAndTheGameGoesOn) {
    Form().mnStart.Click();
    Form().mnAbout.OnClick = [](nbx::Component&) { throw std::runtime_error("Disk on fire"); };
    Window().MenuAction(Form().mnAbout)->trigger();
    ASSERT_FALSE(dialogs_.History().empty());
    const auto& shown = dialogs_.History().back();
    EXPECT_EQ(shown.kind, nbx::ScriptedDialogs::Kind::Error);
    EXPECT_EQ(shown.title, "Nibblox");
    EXPECT_EQ(shown.text, "Disk on fire.");

    Fill(Form().LBox1, {8});
    Type('8');
    EXPECT_EQ(Form().State.Score, 1);
}

TEST_F(Shell, AFailingTickIsShownAndTheTimerGoesOn) {
    nbx::qt::QtTimerService timers;
    timers.SetApplication(app_.get());
    nbx::Timer timer("Timer1", timers);
    int ticks = 0;
    timer.OnTimer = [&](nbx::Component&) {
        ++ticks;
        throw std::runtime_error("tick failed");
    };
    timer.SetInterval(5);
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    EXPECT_GE(dialogs_.History().size(), 2u);
    EXPECT_EQ(dialogs_.History().front().text, "tick failed.");
}

TEST_F(Shell, TerminationSignalsCloseTheWindowLikeQuit) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        nbx::qt::TerminationSignals termination([this] { Form().Close(); });
        Window().show();
        std::raise(signal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Window().isVisible(); }, 5000));
        EXPECT_TRUE(Form().CloseRequested());
    }
}

TEST_F(Shell, HelpViewerOpensBesideTheGameAndReportsAMissingFile) {
    const QString folder = QString::fromStdString(dir_.string()) + "/";
    nbx::qt::QtHelpViewer viewer(folder.toStdString());

    EXPECT_FALSE(viewer.ShowContents("Nibblox.hlp"));
    QMessageBox* report = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            report = box;
    }
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowModality(), Qt::NonModal);
    EXPECT_TRUE(report->text().contains("Nibblox.hlp"));
    report->close();

    QFile file(folder + "Nibblox.hlp");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Nibblox\n\nType the hex digit.\n");
    file.close();
    EXPECT_TRUE(viewer.ShowContents("Nibblox.hlp"));
    ASSERT_NE(viewer.Window(), nullptr);
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_EQ(viewer.Window()->windowModality(), Qt::NonModal);
    EXPECT_TRUE(viewer.Window()->toPlainText().contains("Type the hex digit."));
}

}  // namespace
