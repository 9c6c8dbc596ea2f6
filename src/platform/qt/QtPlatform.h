// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "QtDialogs.h"
#include "QtHelpViewer.h"
#include "QtTimerService.h"
#include "SessionEnd.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "platform/Application.h"
#include "platform/SystemClock.h"

namespace nbx::qt {

// Everything the game needs from the desktop, on Qt: the Qt application, dialogs, the help
// viewer, timers, the clock and the application object, whose Run shows the main form in a
// FormWindow and runs Qt's event loop until the window closes. Create it first in main and let it
// go last, after the main form.
class QtPlatform {
  public:
    QtPlatform(int& argc, char** argv);
    ~QtPlatform();

    Application& App() { return app_; }

  private:
    void RunMessageLoop(Form& mainForm);

    QApplication qtApp_;
    // As root: where Qt keeps the settings of its own dialogs for this run.
    std::unique_ptr<QTemporaryDir> qtSettings_;
    Translations translations_;
    QtDialogs dialogs_;
    QtHelpViewer help_;
    QtTimerService timers_;
    SystemClock clock_;
    Application app_;
    SessionEnd sessionEnd_;
    TerminationSignals signals_;
};

}  // namespace nbx::qt
