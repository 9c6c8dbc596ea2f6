// The program entry: the Nibblox window on the desktop.
#include <QIcon>
#include <exception>
#include <memory>

#include "NibbloxUnit.h"
#include "learning/qt/StatisticsAttachment.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char* argv[]) {
    nbx::qt::QtPlatform platform(argc, argv);
    nbx::Application& Application = platform.App();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Nibblox.xpm")));

    std::unique_ptr<TNibbloxForm> NibbloxForm;
    std::unique_ptr<learning::qt::StatisticsAttachment> statistics;
    try {
        Application.Title = "Nibblox";
        Application.HelpFile = kHelpFileName;
        Application.CreateForm(NibbloxForm);
        // The statistics database lives beside the score file.
        statistics = std::make_unique<learning::qt::StatisticsAttachment>(
            *NibbloxForm,
            nbx::ExtractFilePath(NibbloxForm->ScoreFilePath()) + learning::kDatabaseFileName);
        NibbloxForm->ShowStatistics = [&statistics] { statistics->ShowWindow(); };
        Application.Run();
    } catch (const std::exception& e) {
        Application.ShowException(e);
    }
    // Destroying the window runs FormDestroy, which saves the score file while Qt is still
    // there to report a failure; then the statistics write a game the close cut short.
    NibbloxForm.reset();
    statistics.reset();
    return 0;
}
