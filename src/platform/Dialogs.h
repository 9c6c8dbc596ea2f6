// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>

namespace nbx {

// Modal dialogs. A real dialog runs a nested event loop, so timers go on ticking while it is open.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message box titled `title` without an icon and with one OK button; line feeds break lines
    // and tabs expand to standard tab stops. Returns when closed.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // A one-line input box holding `defaultText` with OK and Cancel; the text holds at most
    // kInputBoxMaxLength characters (code points, not bytes).
    // Returns the edited text on OK, `defaultText` on Cancel or close.
    virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) = 0;
    // An error box titled `title` with an error icon.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
    // The text of the input box open now, as typed so far; none when no input box is open.
    // For a close that comes while the box waits and ends the process before it returns.
    virtual std::optional<std::string> OpenInputText() const { return std::nullopt; }
};

// Texts that a help viewer shows in place of the help file's lines "<!-- name -->", by name:
// content the program draws from its own tables, as HTML.
using HelpInserts = std::map<std::string, std::string>;

// The help viewer: opens a help file on its contents, in a window that does not block the game.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Returns false when the viewer could not open the file; it reports that itself.
    virtual bool ShowContents(const std::string& helpFile) = 0;
    // The inserts for the files opened from now on; a viewer that shows none ignores them.
    virtual void SetInserts(const HelpInserts& /*inserts*/) {}
};

// Longest text the input box accepts.
constexpr int kInputBoxMaxLength = 255;

}  // namespace nbx
