// SPDX-License-Identifier: GPL-3.0-or-later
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

// The handler is replaced by one that throws and is run through the window's QAction instead of a
// direct call to OnClick, so the exception has to pass the guard between Qt and the form. It must
// end as an error message in the scripted dialogs and not escape trigger().
TEST_F(Shell, AnExceptionFromAMenuCommandIsShownAndTheGameGoesOn) {
    Form().mnStart.Click();
    Form().mnAbout.OnClick = [](nbx::Component&) { throw std::runtime_error("Disk on fire"); };
    Window().MenuAction(Form().mnAbout)->trigger();
    ASSERT_FALSE(dialogs_.History().empty());
    const auto& shown = dialogs_.History().back();
    EXPECT_EQ(shown.kind, nbx::ScriptedDialogs::Kind::Error);
    EXPECT_EQ(shown.title, "Nibblox");
    // Thrown as "Disk on fire"; the full stop is added on the way to the dialog.
    EXPECT_EQ(shown.text, "Disk on fire.");

    // With 8 in the first column, typing 8 is a hit and takes the score from 0 to 1, which it
    // could not do if the failed command had ended the game.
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
    // The second tick is the proof: it comes only if the first exception left both the timer and
    // the event loop running. The 5000 ms is just the limit of the wait, as ticks are due every 5
    // ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    EXPECT_GE(dialogs_.History().size(), 2u);
    EXPECT_EQ(dialogs_.History().front().text, "tick failed.");
}

TEST_F(Shell, TerminationSignalsCloseTheWindowLikeQuit) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        nbx::qt::TerminationSignals termination([this] { Form().Close(); });
        // The round before closed the window. Unless it is shown again, the wait below would be
        // met at once, whatever the signal did.
        Window().show();
        // The signal goes to the test process itself, and its default action would end it, so the
        // TerminationSignals object must exist before this line.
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
    // The viewer returns only false and hands out no pointer to its message box, so the box is
    // looked for among the application's visible top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            report = box;
    }
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowModality(), Qt::NonModal);
    EXPECT_TRUE(report->text().contains("Nibblox.hlp"));
    report->close();

    // The file is written after the same viewer has failed once: a failure must not be remembered,
    // and the next call has to look at the folder again.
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

// A help file in the test's folder.
void WriteFile(const QString& path, const QByteArray& contents) {
    // A failed ASSERT_TRUE leaves only this function; the calling test goes on with the failure
    // recorded. The file is closed, and its contents flushed, when the QFile goes at the end.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST_F(Shell, HelpOpensBesideTheWindowOffTheColumnsWithTheKeyboardInItsText) {
    const QString folder = QString::fromStdString(dir_.string()) + "/";
    WriteFile(folder + "Nibblox.hlp", "# Nibblox\n\nType the hex digit.\n");
    nbx::qt::QtHelpViewer viewer(folder.toStdString(), nbx::TextEdition::Original);
    // The columns are passed as a function, not as a rectangle, so their place can be asked for
    // when the help opens.
    viewer.SetOwner(&Window(), [this] { return Window().ListBoxesOnScreen(); });
    Form().mnStart.Click();

    ASSERT_TRUE(viewer.ShowContents("Nibblox.hlp"));
    QTest::qWait(50);
    const QRect columns = Window().ListBoxesOnScreen();
    // 3 * 48 + 1 is 145 pixels. This also gives the next check its meaning, since an empty
    // rectangle intersects nothing and would pass it.
    EXPECT_EQ(columns.width(), 3 * 48 + 1);
    EXPECT_FALSE(viewer.Window()->frameGeometry().intersects(columns));
    // Active with the keyboard in its text, so that a screen reader reads it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(viewer.Window()));
    EXPECT_EQ(QApplication::focusWidget(), viewer.Window());
}

TEST_F(Shell, HelpComesInTheDesktopsEditionWithTheColourLegendInserted) {
    const QString folder = QString::fromStdString(dir_.string()) + "/";
    WriteFile(folder + "Nibblox.hlp", "# Original\n\n<!-- colour legend -->\n\nEnd\n");
    struct Case {
        nbx::TextEdition edition;
        const char* editionsPresent;  // codes of the edition files beside the original
        const char* heading;
    };
    // The edition's own file comes first, then the English one, then the original. German with "en
    // fr" beside it shows en, and with only "fr" the original. Codes must match the edition:
    // Brazilian Portuguese does not take "pt" and falls back to en.
    const Case cases[] = {
        {nbx::TextEdition::Original, "en de", "Original"},
        {nbx::TextEdition::English, "en de", "en"},
        {nbx::TextEdition::English, "de", "Original"},
        {nbx::TextEdition::German, "en de", "de"},
        {nbx::TextEdition::German, "en fr", "en"},
        {nbx::TextEdition::German, "fr", "Original"},
        {nbx::TextEdition::SimplifiedChinese, "en zh_CN", "zh_CN"},
        {nbx::TextEdition::BrazilianPortuguese, "en pt", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + " from " + c.editionsPresent);
        // All five edition files are removed before the present ones are written, so a file from
        // an earlier case cannot be picked up. The original without a code stays throughout.
        for (const QString code : {"en", "de", "fr", "pt", "zh_CN"}) {
            const QString file = folder + "Nibblox." + code + ".hlp";
            QFile::remove(file);
            if (QString(c.editionsPresent).split(' ').contains(code))
                WriteFile(file, "# " + code.toUtf8() + "\n\n<!-- colour legend -->\n");
        }
        nbx::qt::QtHelpViewer viewer(folder.toStdString(), c.edition);
        viewer.SetInserts(app_->HelpInsertTexts);
        ASSERT_TRUE(viewer.ShowContents("Nibblox.hlp"));
        const QString shown = viewer.Window()->toPlainText();
        // The heading is the first line of each file, so the start of the text tells which file
        // was chosen.
        EXPECT_TRUE(shown.startsWith(c.heading)) << shown.toStdString();
        EXPECT_EQ(viewer.Window()->windowTitle(), "Nibblox.hlp - ヘルプ");
        // The legend: every value's digits, on its colour.
        for (const char* digits : {"0000", "0110", "1010", "1111"})
            EXPECT_TRUE(shown.contains(digits)) << digits;
        EXPECT_FALSE(shown.contains("colour legend"));
        // Plain text carries no colours, so this one is looked for in the HTML.
        EXPECT_TRUE(viewer.Window()->toHtml().contains("#0000ff")) << "blue for 6";
    }
}

}  // namespace
