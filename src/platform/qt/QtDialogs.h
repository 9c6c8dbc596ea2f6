// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "platform/Dialogs.h"

class QDialog;
class QWidget;

namespace nbx::qt {

// Modal dialogs on Qt: each runs a nested event loop, so timers keep ticking behind it. Every
// text is plain text, never markup; line feeds break lines and tabs expand to tab stops of eight
// average character widths. Boxes open centred on the screen, above the active window, and fit
// on it: a text too long for the screen scrolls inside its box.
class QtDialogs : public Dialogs {
  public:
    void ShowMessage(const std::string& title, const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void ShowError(const std::string& title, const std::string& message) override;

    std::optional<std::string> OpenInputText() const override;

    // Closes an open input box as its OK button would; nothing when none is open.
    void AcceptOpenInputBox();
    // From now on no box opens: messages are written to standard error and an input box gives
    // its default text. For when the display is gone.
    void ReportOnStandardError() { onStandardError_ = true; }

  private:
    QPointer<QDialog> openInputBox_;
    bool onStandardError_ = false;
};

// Object names of the dialogs' parts, for whoever needs to find them (tests, automation).
inline constexpr const char* kDialogTextName = "DialogText";
inline constexpr const char* kDialogEditName = "DialogEdit";

}  // namespace nbx::qt
