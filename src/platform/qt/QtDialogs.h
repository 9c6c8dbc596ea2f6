#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace nbx::qt {

// Modal dialogs on Qt: each runs a nested event loop, so timers keep ticking behind it. Every
// text is plain text, never markup; line feeds break lines and tabs expand to tab stops of eight
// average character widths. Boxes open centred on the screen, above the active window.
class QtDialogs : public Dialogs {
  public:
    void ShowMessage(const std::string& title, const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void ShowError(const std::string& title, const std::string& message) override;
};

// Object names of the dialogs' parts, for whoever needs to find them (tests, automation).
inline constexpr const char* kDialogTextName = "DialogText";
inline constexpr const char* kDialogEditName = "DialogEdit";

}  // namespace nbx::qt
