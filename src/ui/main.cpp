// The program entry: the Nibblox window on the desktop.
#include <QIcon>
#include <exception>
#include <memory>

#include "NibbloxUnit.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char* argv[]) {
    nbx::qt::QtPlatform platform(argc, argv);
    nbx::Application& Application = platform.App();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Nibblox.xpm")));

    std::unique_ptr<TNibbloxForm> NibbloxForm;
    try {
        Application.Title = "Nibblox";
        Application.HelpFile = kHelpFileName;
        Application.CreateForm(NibbloxForm);
        Application.Run();
    } catch (const std::exception& e) {
        Application.ShowException(e);
    }
    // Destroying the window runs FormDestroy, which saves the score file while Qt is still
    // there to report a failure.
    NibbloxForm.reset();
    return 0;
}
