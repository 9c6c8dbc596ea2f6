// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStyle>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/KeptMessages.h"
#include "platform/Settings.h"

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
    // From now on no box opens: messages are written to standard error, and kept in `keep` to be
    // shown at the next start, and an input box gives its default text. For when nobody may be
    // at the screen or the display is gone.
    // A message box already open is closed, its message reported so too.
    void ReportOnStandardError(Settings& keep);

  private:
    void Report(const std::string& title, const std::string& text);

    QPointer<QDialog> openInputBox_;
    // A message box with what it says, while it is open; nested ones after the box they opened
    // from.
    struct OpenBox {
        QPointer<QDialog> box;
        KeptMessage message;
    };
    void ShowOpenBox(const std::string& title, const std::string& text, QStyle::StandardPixmap icon,
                     bool withIcon);

    std::vector<OpenBox> openBoxes_;
    Settings* keptFor_ = nullptr;  // set when messages go to standard error
};

// Object names of the dialogs' parts, for whoever needs to find them (tests, automation).
inline constexpr const char* kDialogTextName = "DialogText";
inline constexpr const char* kDialogEditName = "DialogEdit";

}  // namespace nbx::qt
