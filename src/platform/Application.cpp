// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <unistd.h>

#include <array>

#include "FileAccess.h"
#include "Form.h"
#include "Translate.h"

namespace nbx {

// Passes the application's messages, help requests and main loop on to the services and the loop
// callback it was given. Guard wraps event handlers, and a standard exception leaving one goes
// through ShowException to the error dialog. The path functions at the end use no application
// state.
void Application::ShowMessage(const std::string& text) const {
    services_.dialogs.ShowMessage(Title, text);
}

void Application::ShowException(const std::exception& e) const {
    std::string message = e.what();
    // The empty test must come first, since back() needs a character; an empty message is shown as
    // ".".
    if (message.empty() || message.back() != '.')
        message += '.';
    services_.dialogs.ShowError(Title, message);
}

bool Application::HelpCommand(int command, long /*data*/) const {
    if (command != HELP_CONTENTS)
        return false;
    services_.help.SetInserts(HelpInsertTexts);
    return services_.help.ShowContents(HelpFile);
}

void Application::Guard(const std::function<void()>& handler) const {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        services_.dialogs.ShowError(Title, Tr("Application", "Unknown exception."));
    }
}

void Application::Run() const {
    if (mainForm_ != nullptr && MessageLoop)
        MessageLoop(*mainForm_);
}

std::string ParamStr0() {
    std::array<char, 4096> buffer{};
    // readlink adds no terminating NUL, so the text's length comes from n; -1 on failure gives an
    // empty path.
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return {};
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string ExtractFilePath(const std::string& path) {
    return FolderPart(path);
}

}  // namespace nbx
