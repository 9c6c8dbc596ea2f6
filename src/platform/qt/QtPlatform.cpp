// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPlatform.h"

#include <unistd.h>

#include <QSettings>

#include "EventRouting.h"
#include "FontSubstitutes.h"
#include "FormWindow.h"
#include "platform/Form.h"

namespace nbx::qt {

QtPlatform::QtPlatform(int& argc, char** argv)
    : qtApp_(argc, argv),
      help_(ExtractFilePath(ParamStr0())),
      app_(ApplicationServices{dialogs_, help_, timers_, clock_, ParamStr0()}),
      sessionEnd_(app_, dialogs_),
      signals_([this] { sessionEnd_.RequestWithoutPlayer(); }) {
    // Qt's own dialogs (the export's file dialog) keep their history in the user's configuration
    // folder, ~/.config/QtProject.conf. Run as root with a player's HOME, Qt would make that file
    // and the folder root's: as root, it goes to a private folder of this run instead.
    if (geteuid() == 0) {
        qtSettings_ = std::make_unique<QTemporaryDir>();
        if (qtSettings_->isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtSettings_->path());
    }
    // The main window's close ends the loop itself; other windows (help) never do.
    QApplication::setQuitOnLastWindowClosed(false);
    UseFontsOf(DesktopEdition());
    timers_.SetApplication(&app_);
    app_.MessageLoop = [this](Form& mainForm) { RunMessageLoop(mainForm); };
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::RunMessageLoop(Form& mainForm) {
    FormWindow window(mainForm, app_);
    // The help opens beside the window and leaves its columns in sight.
    help_.SetOwner(&window, [&window] { return window.ListBoxesOnScreen(); });
    window.ShowCentred();
    sessionEnd_.SetLoopRunning(true);
    QApplication::exec();
    sessionEnd_.SetLoopRunning(false);
    help_.SetOwner(nullptr, {});
    timers_.Halt();
}

}  // namespace nbx::qt
