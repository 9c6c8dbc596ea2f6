// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionEnd.h"

#include <QGuiApplication>
#include <cstdlib>

#include "QtDialogs.h"
#include "platform/Form.h"

namespace nbx::qt {

namespace {

SessionEnd* instance = nullptr;

}  // namespace

SessionEnd::SessionEnd(Application& app, QtDialogs& dialogs) : app_(app), dialogs_(dialogs) {
    // Logging out: the session manager asks for the data to be saved, and may end the program
    // or the display right after, so the game closes now.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { Request(); });
    static const bool registered = std::atexit(&SessionEnd::AtExit) == 0;
    (void)registered;
    instance = this;
}

SessionEnd::~SessionEnd() {
    if (instance == this)
        instance = nullptr;
}

void SessionEnd::Request() {
    dialogs_.AcceptOpenInputBox();
    if (Form* mainForm = app_.MainForm())
        app_.Guard([mainForm] { mainForm->Close(); });
}

void SessionEnd::RequestWithoutPlayer() {
    dialogs_.ReportOnStandardError(app_.GetSettings());
    Request();
}

void SessionEnd::AtExit() {
    if (instance != nullptr && instance->loopRunning_)
        instance->RunDestructionBeforeExit();
}

void SessionEnd::RunDestructionBeforeExit() {
    loopRunning_ = false;
    Form* mainForm = app_.MainForm();
    if (mainForm == nullptr || !mainForm->OnDestroy)
        return;
    dialogs_.ReportOnStandardError(app_.GetSettings());
    // Taken out first, so that the handler runs once whatever happens after.
    const NotifyEvent onDestroy = std::exchange(mainForm->OnDestroy, nullptr);
    app_.Guard([&] { onDestroy(*mainForm); });
}

}  // namespace nbx::qt
