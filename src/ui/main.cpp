// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the Nibblox window on the desktop.
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "LastRunMessages.h"
#include "NibbloxUnit.h"
#include "learning/qt/StatisticsAttachment.h"
#include "platform/DataFolders.h"
#include "platform/SessionBus.h"
#include "platform/Settings.h"
#include "platform/qt/PulseSounds.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char* argv[]) {
    // Before anything that takes time: a termination signal from now on runs the close.
    nbx::qt::CatchTerminationSignals();
    QCoreApplication::setApplicationName(QString::fromLatin1(nbx::kApplicationName));
    QCoreApplication::setApplicationVersion(QStringLiteral(NIBBLOX_VERSION));
    // The desktop entry's name, so that the desktop matches the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(NIBBLOX_APP_ID));

    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    if (const auto missing = MissingDisplay(commandLine.platform)) {
        std::fprintf(stderr, "%s\n", qPrintable(*missing));
        return 1;
    }

    nbx::KeepBusLaunchOutOfPlayersHome();
    auto displayGuard =
        std::make_unique<DisplayStartGuard>(commandLine.platform, commandLine.display);
    nbx::qt::QtPlatform platform(argc, argv);
    displayGuard.reset();
    nbx::Application& Application = platform.App();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Nibblox.xpm")));

    // The options and window places the player chose in earlier runs; the window reads them as
    // it is created, so the file outlives it.
    nbx::ConfigFile settings;
    Application.SetSettings(settings);
    // The sounds, heard only when the player turns them on.
    nbx::qt::PulseSoundOutput sounds;
    Application.SetSounds(sounds);

    std::unique_ptr<TNibbloxForm> NibbloxForm;
    std::unique_ptr<learning::qt::StatisticsAttachment> statistics;
    try {
        Application.Title = "Nibblox";
        Application.HelpFile = kHelpFileName;
        Application.CreateForm(NibbloxForm);
        // The statistics database lives in the player's own folder: beside the score file
        // unless that is shared with other players. It is written during play, so its folder
        // (the player's data folder on a first run) is made now; where that fails, the
        // statistics report their own failure.
        const std::string dataFolder = PlayersOwnFolder(NibbloxForm->ScoreFile());
        try {
            nbx::MakeFolder(dataFolder);
        } catch (const std::exception&) {
        }
        statistics = std::make_unique<learning::qt::StatisticsAttachment>(
            Application.GetClock(), dataFolder + learning::kDatabaseFileName);
        NibbloxForm->SetObserver(&statistics->Observer());
        NibbloxForm->ShowStatistics = [&statistics] { statistics->ShowWindow(); };
        NibbloxForm->FlushStatistics = [&statistics] { statistics->Flush(); };
        statistics->KeepTargetIn(settings);
        NibbloxForm->PracticeDrill = [&statistics] { return statistics->PracticeDrill(); };
        // What an earlier run could only write to standard error, once the window shows.
        QTimer::singleShot(0, [&Application] { ShowMessagesFromLastRun(Application); });
        Application.Run();
    } catch (const std::exception& e) {
        Application.ShowException(e);
    }
    // Destroying the window runs FormDestroy, which has the statistics write what they hold
    // (a game the close cut short too) and saves the score file while Qt is still there to
    // report a failure; only then may the statistics go.
    NibbloxForm.reset();
    statistics.reset();
    return 0;
}
